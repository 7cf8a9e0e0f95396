#pragma once
// Two small shared routines of the frame: the interval gate that event
// scripts poll, and the flag the input routing raises when Enter is pressed.
// Main thread only.

#include <cstdint>

/// True once per interval: the call after a true answer starts an interval of
/// `intervalMs` milliseconds on the process tick clock; calls within it
/// answer false; the first call at or after its end answers true. Before the
/// first true answer the interval counts from the tick epoch. One gate for
/// the whole process.
[[nodiscard]] bool GetTimeCheck(int intervalMs);

void SetEnterPressed(bool pressed);
[[nodiscard]] bool IsEnterPressed();

namespace Scenes {

/// GetTimeCheck at `nowMs` (tick milliseconds).
[[nodiscard]] bool GetTimeCheckAt(int intervalMs, std::int64_t nowMs);

/// Puts the gate and the Enter flag back to their start: for tests.
void ResetTimeGateForTests();

}  // namespace Scenes
