#pragma once
// What the event chip windows read: the chip count, the window state and
// the three parts of the lucky number.

#include <array>

extern short g_shEventChipCount;
extern bool g_bEventChipDialogEnable;
/// -1 in every part while no lucky number is known.
extern std::array<short, 3> g_shVaartoNumber;
