#include "Core/Shell/SceneState.h"

int SceneFlag = 0;
