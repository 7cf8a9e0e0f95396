#pragma once
// What the event chip windows read: the chip count, the window state and
// the three parts of the lucky number.

#include <array>
#include <cstdint>

extern std::int32_t g_shEventChipCount;
/// The chip window being opened: its kind + 1, 0 once it is shown.
extern std::int32_t g_bEventChipDialogEnable;
/// -1 in every part while no lucky number is known.
extern std::array<std::int16_t, 3> g_shVaartoNumber;
