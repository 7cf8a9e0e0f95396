#pragma once
// The terrain as the cameras ask it: the grid's globals and queries.

#include "Render/Terrain/ZzzLodTerrain.h"
