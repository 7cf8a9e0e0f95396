#pragma once
// The stride of walking actions and the foot placement after an evaluation,
// as the pose cache and the stepping use them. In least form: no action has
// a measured stride (a step per key of 0) and the feet stay where the pose
// puts them. Any thread (pure reads).

#include "Render/Models/ZzzBMD.h"

struct OBJECT;

namespace Engine::Characters {

struct Stride {
    float stepPerKey = 0.0f;  ///< ground distance per key, 0 when not measured
    float phase = 0.0f;       ///< where in the cycle the first foot lands, 0..1
};

[[nodiscard]] Stride MeasureStride(const BMD& model, int action);
[[nodiscard]] float StepPerKey(const BMD& model, int action);
/// Places the feet of a character's model-space pose on the ground.
void PlaceFeet(const OBJECT* object, const BMD& model, BoneMatrix34* bones);

}  // namespace Engine::Characters
