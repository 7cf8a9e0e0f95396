#pragma once
// The shared movement vocabulary of objects: switching an animation action,
// the riding-action test of the zodud mounts, head turns, fading toward a
// target opacity, homing toward a point, moving by a rotated offset and the
// packing of a target tile offset into one byte.
//
// Angles are degrees, positions world units. Steps that depend on time are
// scaled by the frame-rate factor (FPS_ANIMATION_FACTOR). Main thread only.

#include <cstdint>

struct OBJECT;
struct CHARACTER;

/// Switches `object` to `action`: nothing when the action is the current one
/// or not below its model's action count; otherwise the old action and
/// frame become the prior ones (the prior frame 0 without `blend`) and the
/// frame restarts at 0.
void SetAction(OBJECT* object, int action, bool blend = true);

/// Riding actions of the zodud mounts.
[[nodiscard]] bool IsZodudRideAction_UniDino(std::uint16_t action);
[[nodiscard]] bool IsZodudRideAction_Vozuve(std::uint16_t action);

/// Moves Alpha one step toward AlphaTarget (10% of the difference, or 0.05
/// clamped to 0..1 with AlphaEnable), then lowers BlendMeshLight to Alpha.
void Alpha(OBJECT* object);

/// Head target toward `target`'s body when it lies within 90 degrees of the
/// heading, else straight ahead; nothing without a target.
void LookAtTarget(OBJECT* object, const CHARACTER* target);

/// Eases the two head angles toward their targets with power `power`
/// (20% of the rest per 25-fps frame); nothing when power <= 0.
void SmoothHeadAngles(float* head, const float* target, float power);

/// Turns heading and pitch toward `target` by at most `turn` degrees (times
/// the frame-rate factor with `scaleByFrameRate`); returns the 3D distance.
float MoveHumming(float* position, float* angle, const float* target, float turn, bool scaleByFrameRate = true);

/// Adds `offset`, rotated by `angle` and scaled by the frame-rate factor.
void MovePosition(float* position, const float* angle, const float* offset);

/// The tile offset from (x, y) to (targetX, targetY), world units, as one
/// byte: x in the low 4 bits, y above (offsets -8..7 fit).
[[nodiscard]] std::uint8_t CalcTargetPos(float x, float y, int targetX, int targetY);
