#include "UI/EventEntry/EventChips.h"

std::int32_t g_shEventChipCount = 0;
std::int32_t g_bEventChipDialogEnable = 0;
std::array<std::int16_t, 3> g_shVaartoNumber = {-1, -1, -1};
