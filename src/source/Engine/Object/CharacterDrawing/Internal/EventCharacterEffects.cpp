#include "Engine/Object/CharacterDrawing/Internal/EventCharacterEffects.h"

#include <cmath>
#include <string>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/Object.h"
#include "Render/Models/BoneManager.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace Engine::Object {
namespace {

constexpr int kLunarRabbit = 807;
constexpr int kBlossomSpirit = 1165;
constexpr int kLight = 32002;
constexpr int kSpark1 = 32049;

void Sprite(OBJECT& o, const float* at, float scale, float r, float g, float b)
{
    const float light[3] = {r, g, b};
    GetCharacterEffectServices().createSprite(kLight, at, scale, light, 0.0f, &o);
}

void LunarRabbit(OBJECT& o)
{
    auto& effects = GetAnimationServices();
    auto& services = GetCharacterEffectServices();
    const float frame = o.AnimationFrame;
    if (o.CurrentAction == 2) {
        o.StateValue += REFERENCE_FRAME_STEP;
        if (RandFpsCheck(20))
            effects.playSound(748, &o);
    }
    if (o.CurrentAction == 5 && frame > 2.0f && frame <= 3.0f && RandFpsCheck(1))
        effects.playSound(749, &o);
    if (o.CurrentAction != 6) {
        static const wchar_t* const kBones[] = {L"Rabbit_1", L"Rabbit_2", L"Rabbit_4"};
        static constexpr float kScales[] = {3.0f, 2.0f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            float p[3] = {o.Position[0], o.Position[1], o.Position[2]};
            BoneManager::GetBonePosition(&o, kBones[i], p);
            Sprite(o, p, kScales[i], 0.4f, 0.4f, 0.9f);
        }
        return;
    }
    if (frame > 1.0f && frame <= 2.0f && RandFpsCheck(1))
        effects.playSound(750, &o);
    if (frame <= 9.0f)
        return;
    float p[3] = {o.Position[0], o.Position[1], o.Position[2]};
    BoneManager::GetBonePosition(&o, L"Rabbit_1", p);
    if (o.SubType != -1) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        const float moon[3] = {0.7f, 1.0f, 0.6f};
        const float above[3] = {p[0], p[1], p[2] + 28.0f};
        services.createScaledEffect(216, above, o.Angle, moon, 0, &o, 0.5f);
        const float flash[3] = {0.4f, 0.4f, 0.8f};
        effects.createParticle(32356, p, o.Angle, flash, 10, 1.0f, &o);
        for (int i = 0; i < 200; ++i)
            effects.createParticle(kSpark1, p, o.Angle, white, 21, 1.0f, &o);
        for (int i = 0; i < 150; ++i)
            effects.createParticle(kSpark1, p, o.Angle, white, 22, 1.0f, &o);
        if (o.SubType == 1) {
            for (int i = 0; i < 5; ++i) {
                effects.createEffect(214, p, o.Angle, white, 0, &o);
                effects.createEffect(215, p, o.Angle, white, 0, &o);
            }
        } else if (o.SubType == 2) {
            for (int i = 0; i < 10; ++i)
                effects.createEffect(206, p, o.Angle, white, 0, &o);
        } else if (o.SubType == 0) {
            for (int i = 0; i < 10; ++i)
                effects.createEffect(213, p, o.Angle, white, 0, &o);
        }
        o.SubType = -1;
    }
    if (frame <= 10.0f)
        Sprite(o, p, 8.0f, 1.0f, 0.0f, 0.0f);
}

// The blossom spirit's bones are read from its pose in the shared scratch
// array, posed afresh before each read.
void BlossomBone(OBJECT& o, BMD& model, int bone, float* out)
{
    model.Animation(BoneTransform, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadAngle);
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    model.TransformPosition(BoneTransform[bone], zero, out, true);
}

void BlossomSpirit(OBJECT& o)
{
    if (Models == nullptr || Models[kBlossomSpirit].NumBones <= 62)
        return;
    BMD& model = Models[kBlossomSpirit];
    auto& effects = GetAnimationServices();
    const float s = 0.2f * std::fabs(std::sin(0.002f * static_cast<float>(WorldTime)));
    float p[3];
    BlossomBone(o, model, 43, p);
    p[2] += 20.0f;
    if (RandFpsCheck(2)) {
        const bool dim = Random::Rand() % 3 != 0;
        const float light[3] = {dim ? 0.3f : 1.0f, dim ? 0.3f : 0.6f, dim ? 0.3f : 0.8f};
        effects.createParticle(32353, p, o.Angle, light, 1, 0.3f, &o);
    }
    if (RandFpsCheck(1)) {
        const bool dim = Random::Rand() % 3 != 0;
        const float first[3] = {dim ? 0.3f : 1.0f, dim ? 0.3f : 1.0f, dim ? 0.3f : 1.0f};
        effects.createParticle(kSpark1, p, o.Angle, first, 25, 0.2f + s, &o);
        const bool odd = Random::Rand() % 2 != 0;
        const float second[3] = {odd ? 0.3f : 1.0f, odd ? 0.3f : 1.0f, odd ? 0.3f : 1.0f};
        effects.createParticle(kSpark1, p, o.Angle, second, 25, 0.3f + s, &o);
    }
    Sprite(o, p, 2.0f, 0.7f, 0.5f, 0.2f);
    float q[3];
    BlossomBone(o, model, 3, q);
    Sprite(o, q, 5.0f, 0.7f, 0.2f, 0.6f);
    for (int bone : {53, 56, 59, 62}) {
        BlossomBone(o, model, bone, q);
        Sprite(o, q, 1.5f, 0.9f, 0.4f, 0.8f);
        if (RandFpsCheck(3)) {
            const float shift = static_cast<float>(Random::Rand() % 30 + 5);
            const float at[3] = {q[0] + (Random::Rand() % 2 == 0 ? shift : -shift), q[1], q[2]};
            const float light[3] = {1.0f, 0.8f, 0.4f};
            effects.createParticle(kSpark1, at, o.Angle, light, 15, 0.4f + s, &o);
        }
    }
}

}  // namespace

void SpawnEventModelEffects(OBJECT& o)
{
    if (o.Type == kLunarRabbit)
        LunarRabbit(o);
    else if (o.Type == kBlossomSpirit)
        BlossomSpirit(o);
}

}  // namespace Engine::Object
