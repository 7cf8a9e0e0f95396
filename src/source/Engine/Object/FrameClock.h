#pragma once
// The frame clock: once per updated frame the scene update hands it the
// frame's time, and it measures the frame rate and sets the frame-rate factor
// by which the legacy world scales its per-frame steps (the globals of
// Core/Shell/FrameTiming.h, which nothing else writes).
//
// Main thread only. The clock starts at the first call and is never reset
// while the client runs.

/// Advances the frame clock to a frame at `timeMs` (milliseconds on the world
/// timer): WorldTime, FPS, FPS_ANIMATION_FACTOR, FRAME_REFERENCE_FRAMES,
/// REFERENCE_FRAME_STEP, RENDERED_FRAME and, about every two seconds or 25
/// frames, FPS_AVG. Two frames with the same time count as a frame of
/// 0.001 ms. In the world scene the frame's whole milliseconds go to the
/// hero's skill-delay countdown.
void CalcFPSAt(double timeMs);

namespace Engine::Object {

/// Counts the hero's skill delays down by whole milliseconds.
using SkillDelayCountdown = void (*)(int elapsedMs);

/// Sets the countdown the world-scene frames feed (null for none). The
/// skill manager registers it at start-up.
void SetSkillDelayCountdown(SkillDelayCountdown countdown);

/// Puts the clock and its globals back to their start values: for tests.
void ResetFrameClockForTests();

}  // namespace Engine::Object
