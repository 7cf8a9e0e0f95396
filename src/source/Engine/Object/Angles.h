#pragma once
// The angle functions all movement code shares, and the frame-rate helpers.
//
// Angles are degrees; functions that return an angle return it in [0, 360).
// Headings: 0 points toward negative y, 90 toward positive x, 180 toward
// positive y, 270 toward negative x. Pure single-precision functions (but
// rand_fps_check, which draws a random number): main thread or any thread,
// no allocation, no failure.

/// Heading from (x1, y1) to (x2, y2); 0 when the points (almost) coincide.
[[nodiscard]] float CreateAngle(float x1, float y1, float x2, float y2);

/// CreateAngle of the x and y of two positions (at least two floats each).
[[nodiscard]] float CreateAngle2D(const float* from, const float* to);

/// CreateAngle rounded to the nearest whole degree (halves away from zero),
/// 0..359.
[[nodiscard]] int CalcAngle(float x1, float y1, float x2, float y2);

/// `angle` turned toward `target` the short way round by at most `step`
/// degrees; the normalised angle when step <= 0.
[[nodiscard]] float TurnAngle2(float angle, float target, float step);

/// b - a of the normalised angles, wrapped into -180..180; its absolute value
/// (0..180) when `absolute` is set.
[[nodiscard]] float FarAngle(float a, float b, bool absolute);

/// One eased step of a turn toward `target`: the turn rate (degrees per
/// second, updated) accelerates by at most `acceleration` per second toward
/// the highest rate from which the turn can still stop at the target, capped
/// at `maxRate`; the step never overshoots. `dt` in seconds; dt <= 0 returns
/// the normalised current angle and keeps the rate.
[[nodiscard]] float StepEasedTurn(float current, float target, float& rate, float dt, float maxRate,
                                  float acceleration);

/// Advances a damped spring that pulls `value` toward 0 by `dt` seconds, in
/// sub-steps of at most 1/240 s (semi-implicit Euler). Nothing when dt <= 0.
void StepSpring(float& value, float& velocity, float dt, float frequencyHz, float damping);

/// Adds `increment` to the accumulator and returns the whole steps reached,
/// keeping the fraction in the accumulator.
[[nodiscard]] int TakeReferenceFrameSteps(float& accumulator, float increment);

/// One chance in `n` per 25-fps reference frame, the same rate per second at
/// any frame rate: true with probability min(1, FPS_ANIMATION_FACTOR) / n;
/// false when n <= 0.
[[nodiscard]] bool rand_fps_check(int n);
