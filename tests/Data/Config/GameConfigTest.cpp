#include "Data/Config/GameConfig.h"
