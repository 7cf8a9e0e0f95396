#include "Core/Input/LegacyMouse.h"

int MouseX = 0;
int MouseY = 0;
bool MouseLButton = false;
bool MouseLButtonPush = false;
bool MouseLButtonPop = false;
bool MouseRButton = false;
bool MouseRButtonPush = false;
bool MouseRButtonPop = false;
bool MouseMButton = false;
bool MouseMButtonPush = false;
int MouseRButtonPress = 0;
int MouseWheel = 0;
bool MouseOnWindow = false;
int MouseUpdateTime = 0;
int MouseUpdateTimeMax = 0;
float g_fWindowMouseX = 0.0f;
float g_fWindowMouseY = 0.0f;
