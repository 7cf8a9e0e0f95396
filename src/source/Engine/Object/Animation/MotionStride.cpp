#include "Engine/Object/Animation/MotionStride.h"

namespace Engine::Characters {

Stride MeasureStride(const BMD&, int)
{
    return {};
}

float StepPerKey(const BMD& model, int action)
{
    return MeasureStride(model, action).stepPerKey;
}

void PlaceFeet(const OBJECT*, const BMD&, BoneMatrix34*) {}

}  // namespace Engine::Characters
