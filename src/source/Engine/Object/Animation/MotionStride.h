#pragma once
// The stride of walking actions and the foot placement after an evaluation.
// MeasureStride evaluates an action of the player body key by key, follows
// its two feet and keeps, per action, the ground distance a planted foot
// covers per key (0 for actions that do not walk) and where in the cycle
// the first foot is farthest forward; the stepping turns the walking speed
// into a play speed with it and the crossfade starts a new walk cycle in
// step. PlaceFeet stands the feet of a model-space pose on uneven ground:
// the body sinks to the lower foot and the other leg bends to its higher
// ground. Only while EnhancedMovement is on.
// MeasureStride and StepPerKey run on the main thread; PlaceFeet runs on
// any thread (it reads the model and writes only the bones it is given).

#include "Render/Models/ZzzBMD.h"

class CHARACTER;
struct OBJECT;

namespace Engine::Characters {

struct Stride {
    float stepPerKey = 0.0f;  ///< ground distance per key, 0 when the action does not walk
    float phase = 0.0f;       ///< where in the cycle the first foot is farthest forward, 0..1
};

/// Terrain rises under a foot count up to this many units either way.
inline constexpr float kMaxFootRise = 40.0f;
/// A bent leg reaches at most this share of its full length.
inline constexpr float kLegStretch = 0.995f;
/// Feet that move less than this per key do not walk.
inline constexpr float kMinStepPerKey = 10.0f;

/// The indices of a leg's bones in a model.
struct LegBones {
    int thigh = -1;
    int calf = -1;
    int foot = -1;
};

/// Measures (once) and answers the stride of `action` of the player body
/// `model`; (0, 0) for other models, actions out of range, models without
/// both foot bones and actions of one key.
[[nodiscard]] Stride MeasureStride(const BMD& model, int action);
[[nodiscard]] float StepPerKey(const BMD& model, int action);
/// Forgets every measured stride and bone lookup (for a new player body).
void ResetStrides();

/// Places the feet of a character's model-space pose on the ground.
void PlaceFeet(const OBJECT* object, const BMD& model, BoneMatrix34* bones);

/// Turns the wings of a player body with its upper body: while the
/// character rides a flying companion (items 13/2, 13/3) the wing matrix
/// takes the rotation of link bone `bone` from its parent's current matrix
/// and the bone's stored base rotation (its translation stays); with
/// EnhancedMovement on, the matrix also turns about the vertical axis through
/// the spine by the upper body's twist (a share of the head turn plus the
/// turn lag). `bones` is the body's model-space pose; nothing happens
/// without one. Main thread.
void PlaceWingsOnBack(const CHARACTER* c, int bone, const BoneMatrix34* bones, float wing[3][4]);

/// The two-bone leg solve in model space: raises the leg's foot by `raise`
/// (units of the model), reaching at most kLegStretch of the leg's length;
/// the foot and the bones below it move with the foot.
void BendLeg(const BMD& model, BoneMatrix34* bones, const LegBones& leg, float raise);

}  // namespace Engine::Characters
