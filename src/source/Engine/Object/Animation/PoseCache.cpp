#include "Engine/Object/Animation/PoseCache.h"

#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/MotionStride.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Render/Models/ModelTable.h"

namespace {

bool Enhanced()
{
    return Engine::Characters::Detail::s_enhancedMovement;
}

bool Same3(const float* a, const float* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

bool IsFadeExcluded(int action)
{
    return action == 229 || action == 231 || action == 232 || (action >= 241 && action <= 245);
}

}  // namespace

namespace Engine::Characters {

float FadeDurationFor(int action)
{
    const auto in = [action](int lo, int hi) { return action >= lo && action <= hi; };
    if (in(1, 37) || in(74, 79) || action == 88 || action == 89 || in(110, 129) || in(187, 227) || in(233, 240))
        return 0.25f;
    return 0.08f;
}

const BMD::PoseBlend* CharacterPoseFade(const CHARACTER* c, BMD::PoseBlend* blend)
{
    if (c == nullptr || blend == nullptr || !(c->FadeWeight > 0.0f) || c->FadeAction < 0)
        return nullptr;
    const float w = c->FadeWeight;
    blend->Action = static_cast<std::uint16_t>(c->FadeAction);
    blend->Frame = c->FadeFrame;
    blend->Weight = (3.0f - 2.0f * w) * w * w;
    return blend;
}

MovementPoseKey CurrentMovementPoseKey(const OBJECT* object)
{
    MovementPoseKey key{};
    key[0] = Enhanced() ? 1.0f : 0.0f;
    const CHARACTER* c = CharacterOfObject(object);
    if (c == nullptr)
        return key;
    key[1] = c->SnapTurnOffset;
    key[2] = c->TurnLag;
    BMD::PoseBlend blend;
    if (CharacterPoseFade(c, &blend) != nullptr) {
        key[3] = static_cast<float>(blend.Action);
        key[4] = blend.Frame;
        key[5] = blend.Weight;
    }
    key[6] = object->Position[0];
    key[7] = object->Position[1];
    key[8] = object->Position[2];
    return key;
}

void AnimateBones(const OBJECT* object, BMD& model, BoneMatrix34* out, float frame, bool world, short action)
{
    const CHARACTER* c = CharacterOfObject(object);
    float angles[3] = {object->Angle[0], object->Angle[1], object->Angle[2]};
    float lean = 0.0f;
    if (c != nullptr) {
        angles[2] += c->SnapTurnOffset;
        lean = c->TurnLag;
    }
    BMD::PoseBlend storage;
    const BMD::PoseBlend* fade = CharacterPoseFade(c, &storage);
    model.Animation(out, frame, object->PriorAnimationFrame, object->PriorAction, angles, object->HeadAngle, false,
                    world, nullptr, action, Engine::Object::Pose::kPoseBones, lean, 0.0f, 0.0f, fade);
    if (c != nullptr && !world)
        PlaceFeet(object, model, out);
}

void UpdatePoseFade(CHARACTER* c, OBJECT* o, float playSpeed)
{
    if (c == nullptr || o == nullptr)
        return;
    if (!Enhanced() || c->AnimatedAction < 0) {
        c->FadeWeight = 0.0f;
        return;
    }
    if (o->Type < 0 || Models == nullptr)
        return;
    BMD& model = Models[o->Type];
    const int a = c->AnimatedAction;
    const int current = o->CurrentAction;
    const auto keysOf = [&model](int action) {
        return action >= 0 && action < model.NumActions && model.Actions != nullptr ? model.Actions[action].NumKeys : 0;
    };
    if (a == current) {
        if (!(c->FadeWeight > 0.0f) || c->FadeAction < 0 || !(c->FadeDuration > 0.0f))
            return;
        c->FadeWeight = std::fmax(c->FadeWeight - FPS_ANIMATION_FACTOR / 25.0f / c->FadeDuration, 0.0f);
        const int kC = keysOf(current);
        const int kF = keysOf(c->FadeAction);
        if (kC <= 0 || kF <= 0)
            return;
        float step = model.Actions[c->FadeAction].PlaySpeed;
        if (StepPerKey(model, current) > 0.0f && StepPerKey(model, c->FadeAction) > 0.0f)
            step = playSpeed * static_cast<float>(kF) / static_cast<float>(kC);
        c->FadeFrame += step * FPS_ANIMATION_FACTOR;
        if (model.Actions[c->FadeAction].HoldsLastKey)
            c->FadeFrame = std::fmin(c->FadeFrame, static_cast<float>(kF) - 0.01f);
        else
            c->FadeFrame = std::fmod(c->FadeFrame, static_cast<float>(kF));
        return;
    }
    if (o->Type != kPlayerModelType || a >= model.NumActions || IsFadeExcluded(a) || IsFadeExcluded(current)) {
        c->FadeWeight = 0.0f;
        return;
    }
    c->FadeDuration = FadeDurationFor(current);
    c->FadeWeight = 1.0f;
    c->FadeAction = a;
    c->FadeFrame = c->AnimatedFrame;
    const int kA = keysOf(a);
    const int kC = keysOf(current);
    const Stride from = MeasureStride(model, a);
    const Stride to = MeasureStride(model, current);
    if (from.stepPerKey > 0.0f && to.stepPerKey > 0.0f && kA > 0 && kC > 0) {
        float u = c->AnimatedFrame / static_cast<float>(kA) - from.phase;
        u = (u - std::floor(u)) + to.phase;
        o->AnimationFrame = (u - std::floor(u)) * static_cast<float>(kC);
    }
    o->PriorAction = static_cast<std::uint16_t>(current);
    o->PriorAnimationFrame = std::trunc(o->AnimationFrame);
}

}  // namespace Engine::Characters

namespace Engine::Object::Pose {

bool IsCurrent(const OBJECT* object, const BMD* model, bool world)
{
    if (object == nullptr || model == nullptr || object->BoneTransform == nullptr)
        return false;
    const ObjectPoseCache& key = object->PoseCache;
    if (key.Type != object->Type || key.WorldSpace != world || key.HeightOffset != model->HeightOffset)
        return false;
    if (world && (!Same3(key.BodyOrigin, model->Origin) || key.BodyScale != model->Scale))
        return false;
    if (key.CurrentAction != object->CurrentAction || key.PriorAction != object->PriorAction)
        return false;
    if (key.AnimationFrame != object->AnimationFrame || key.PriorAnimationFrame != object->PriorAnimationFrame)
        return false;
    if (!Same3(key.Angle, object->Angle) || !Same3(key.HeadAngle, object->HeadAngle))
        return false;
    const auto movement = Engine::Characters::CurrentMovementPoseKey(object);
    for (std::size_t i = 0; i < movement.size(); ++i)
        if (movement[i] != key.MoveKey[i])
            return false;
    return true;
}

void Record(OBJECT* object, const BMD* model, bool world)
{
    if (object == nullptr || model == nullptr)
        return;
    ObjectPoseCache& key = object->PoseCache;
    key.Type = object->Type;
    key.WorldSpace = world;
    key.HeightOffset = model->HeightOffset;
    for (int i = 0; i < 3; ++i) {
        key.BodyOrigin[i] = model->Origin[i];
        key.Angle[i] = object->Angle[i];
        key.HeadAngle[i] = object->HeadAngle[i];
    }
    key.BodyScale = model->Scale;
    key.CurrentAction = object->CurrentAction;
    key.PriorAction = object->PriorAction;
    key.AnimationFrame = object->AnimationFrame;
    key.PriorAnimationFrame = object->PriorAnimationFrame;
    const auto movement = Engine::Characters::CurrentMovementPoseKey(object);
    for (std::size_t i = 0; i < movement.size(); ++i)
        key.MoveKey[i] = movement[i];
}

void Build(OBJECT* object, BMD* model)
{
    if (object == nullptr || model == nullptr || object->BoneTransform == nullptr)
        return;
    Engine::Characters::AnimateBones(object, *model, object->BoneTransform, object->AnimationFrame, false,
                                     static_cast<short>(object->CurrentAction));
    Record(object, model, false);
}

float (*World(OBJECT* object, BMD* model))[3][4]
{
    if (object == nullptr || model == nullptr)
        return nullptr;
    if (object->BoneTransform == nullptr) {
        object->BoneTransform = new float[kPoseBones][3][4]();
        object->OwnsBoneBuffer = true;
        Invalidate(object);
    }
    object->PoseInUse = true;
    if (!IsCurrent(object, model, true)) {
        Engine::Characters::AnimateBones(object, *model, object->BoneTransform, object->AnimationFrame, true,
                                         static_cast<short>(object->CurrentAction));
        Record(object, model, true);
    }
    return object->BoneTransform;
}

void Invalidate(OBJECT* object)
{
    if (object != nullptr)
        object->PoseCache.Type = -1;
}

void Release(OBJECT* object)
{
    if (object == nullptr || !object->OwnsBoneBuffer)
        return;
    delete[] object->BoneTransform;
    object->BoneTransform = nullptr;
    object->OwnsBoneBuffer = false;
    Invalidate(object);
}

}  // namespace Engine::Object::Pose
