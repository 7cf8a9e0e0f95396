#pragma once
// A duration in words with the game's unit texts ("1 Day 2 Hour 3 Minute
// 4 Second"), for item periods and event timers. Pure; any thread.

#include <cstdint>
#include <string>

/// Writes `duration` in words into `output` (at most 99 characters).
/// Detailed: `duration` is seconds; under a minute it reads "Less than 1
/// minutes". Otherwise `duration` is minutes; 0 leaves `output` unchanged.
void GetTime(std::uint32_t duration, std::wstring& output, bool detailed);
