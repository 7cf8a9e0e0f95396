#pragma once
// Screenshots as the scene update drives them, in least form: the Print
// Screen key's request flag and the pump of a pending capture. Writing the
// JPEG files joins here later; until then requests are only counted.
//
// Main thread only.

/// Raised by a Print Screen press; an interactive screenshot is then
/// requested and the flag cleared.
extern bool GrabEnable;

namespace Scenes::Screenshots {

/// Consumes the read-back frame of a pending capture; nothing pending yet.
void PumpPendingCapture();

/// Asks for a screenshot of the next frame.
void RequestInteractive();

/// Interactive requests since start.
[[nodiscard]] int InteractiveRequests();

/// Counts and flag back to 0: for tests.
void ResetForTests();

}  // namespace Scenes::Screenshots
