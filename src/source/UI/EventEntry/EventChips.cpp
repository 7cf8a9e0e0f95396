#include "UI/EventEntry/EventChips.h"

short g_shEventChipCount = 0;
bool g_bEventChipDialogEnable = false;
std::array<short, 3> g_shVaartoNumber = {-1, -1, -1};
