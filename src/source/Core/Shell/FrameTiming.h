#pragma once
// The frame clock's globals: the world clock and the per-frame factors that
// keep animation speed independent of the frame rate (the game's motion was
// tuned for 25 frames a second).
//
// Written only by the frame clock (CalcFPSAt, Engine/Object/FrameClock.h),
// once per updated frame before anything moves; read everywhere after that.
// Main thread; the animation workers read FPS_ANIMATION_FACTOR while the main
// thread waits for them.

/// Milliseconds of the current frame on the world timer.
extern double WorldTime;
/// Frame rate of the last frame (1000 / frame time in ms).
extern double FPS;
/// Average frame rate over the last measuring window (about two seconds or
/// 25 frames).
extern double FPS_AVG;
/// 25 divided by FPS, between 0 and 1: per-frame steps are multiplied by it.
/// 0 before the first frame, so that nothing stepped by it moves.
extern float FPS_ANIMATION_FACTOR;
/// 25 divided by FPS without the upper limit (above 1 below 25 fps).
extern float FRAME_REFERENCE_FRAMES;
/// Whole 25-fps reference frames completed in this frame: 0 or 1.
extern int REFERENCE_FRAME_STEP;
/// Frames counted since start.
extern int RENDERED_FRAME;
