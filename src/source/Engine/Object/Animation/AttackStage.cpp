#include "Engine/Object/Animation/AttackStage.h"

#include <algorithm>
#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Animation/PlayerActionRules.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

using Engine::Object::GetAnimationServices;
using Engine::Object::MotionStateOf;
using Engine::Object::RandFpsCheck;

constexpr float kRelease = 15.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;

int R(int n)
{
    return Random::Rand() % n;
}

bool OneOf(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool IsPlayer(const OBJECT& o)
{
    return o.Type == kPlayerModelType;
}

bool InAttackActions(const OBJECT& o)
{
    const std::uint16_t a = o.CurrentAction;
    return static_cast<std::uint16_t>(a - 38) <= 117 || static_cast<std::uint16_t>(a - 289) <= 13;
}

bool MonsterAttacking(const OBJECT& o)
{
    return o.Type >= 680 && o.Type <= 1079 && (o.CurrentAction == 3 || o.CurrentAction == 4);
}

// True once per attack while the clock's integer part is n.
bool AtAttackFrame(CHARACTER* c, int n)
{
    return static_cast<int>(c->AttackTime) == n && c->LastAttackEffectFrame != n;
}

int HandOf(const OBJECT& o)
{
    return o.CurrentAction == 41 || o.CurrentAction == 42 ? 1 : 0;
}

BMD* ModelOf(const OBJECT& o)
{
    if (Models == nullptr || o.Type < 0 || o.Type >= kModelSlotCount)
        return nullptr;
    return &Models[o.Type];
}

// World position of `bone` at a local offset; the object's position without a pose.
void BonePosition(const OBJECT& o, int bone, const float offset[3], float out[3])
{
    const BMD* model = ModelOf(o);
    if (model == nullptr || o.BoneTransform == nullptr || bone < 0 || bone >= model->NumBones) {
        for (int i = 0; i < 3; ++i)
            out[i] = o.Position[i];
        return;
    }
    model->TransformPosition(o.BoneTransform[bone], offset, out, true);
}

void Effect(OBJECT& o, int type, const float* at, const float* light, int subType, OBJECT* owner)
{
    GetAnimationServices().createEffect(type, at, o.Angle, light, subType, owner);
}

void SpearCharge(CHARACTER* c, OBJECT* o)
{
    auto& services = GetAnimationServices();
    const BMD* model = ModelOf(*o);
    const int bone = c->Weapons[HandOf(*o)].LinkBone;
    if (model == nullptr || bone >= model->NumBones || (model->Bones != nullptr && model->Bones[bone].Dummy))
        return;
    const float t = o->Angle[2] * kDegrees;
    const float clock = c->AttackTime;
    if (AtAttackFrame(c, 8) && SceneFlag != 2)
        services.playSound(113, o);
    if (clock >= 2.0f && clock <= 8.0f && RandFpsCheck(1)) {
        for (int i = 0; i < 3; ++i) {
            float p[3] = {o->Position[0] - 1400.0f * std::sin(t), o->Position[1] + 1400.0f * std::cos(t),
                          o->Position[2] + 120.0f};
            for (float& v : p)
                v += static_cast<float>(R(601) - 300);
            services.createJoint(323, p, p, o->Angle, 2, o, 40.0f);
        }
    }
    const float zero[3] = {};
    if (clock <= 8.0f && RandFpsCheck(1)) {
        float at[3];
        BonePosition(*o, bone, zero, at);
        auto& strike = MotionStateOf(*c).strikePoint;
        strike[0] = at[0] + 300.0f * std::sin(t);
        strike[1] = at[1] - 300.0f * std::cos(t);
        strike[2] = at[2];
    }
    if (clock >= 6.0f && clock <= 12.0f && RandFpsCheck(1)) {
        const float d = (clock - 8.0f) * 10.0f + 100.0f;
        float at[3];
        BonePosition(*o, bone, zero, at);
        at[0] += d * std::sin(t);
        at[1] -= d * std::cos(t);
        const float white[3] = {1.0f, 1.0f, 1.0f};
        Effect(*o, 2742, at, white, 1, o);
        Effect(*o, 2742, at, white, 1, o);
    }
    if (c->TargetIndex >= 0 && c->TargetIndex < kMaxCharactersClient && clock >= 10.0f &&
        CharactersClient[c->TargetIndex].Object.Live)
        MotionStateOf(CharactersClient[c->TargetIndex]).shockTime = 35.0f;
    if (c->AttackTime >= 12.0f)
        c->AttackTime = static_cast<float>(g_iLimitAttackTime);
}

void Sparks(OBJECT* o)
{
    if (!RandFpsCheck(1))
        return;
    auto& services = GetAnimationServices();
    float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 20.0f};
    p[0] += static_cast<float>(R(30) - 15);
    p[1] += static_cast<float>(R(30) - 15);
    for (int i = 0; i < 4; ++i) {
        const float angle[3] = {static_cast<float>(150 + R(60)), 0.0f, o->Angle[2]};
        services.createJoint(32222, p, p, angle, 0, nullptr, 10.0f);
        services.createParticle(32071, p, angle, o->Light, 18, 1.5f, o);
    }
}

void RidingSpear(CHARACTER* c, OBJECT* o)
{
    auto& services = GetAnimationServices();
    const int h = HandOf(*o);
    const float t = o->Angle[2] * kDegrees;
    const float zero[3] = {};
    if (AtAttackFrame(c, 10))
        services.playSound(125, o);
    if (AtAttackFrame(c, 4)) {
        float at[3];
        BonePosition(*o, c->Weapons[h].LinkBone, zero, at);
        const float light[3] = {1.0f, 1.0f, 0.5f};
        Effect(*o, 2743, at, light, c->Weapons[h].Type, o);
    }
    if (AtAttackFrame(c, 8)) {
        const float at[3] = {o->Position[0] + 50.0f * std::sin(t), o->Position[1] - 50.0f * std::cos(t),
                             o->Position[2] + 110.0f};
        const float white[3] = {1.0f, 1.0f, 1.0f};
        Effect(*o, 2742, at, white, 0, o);
        Effect(*o, 2742, at, white, 0, o);
    }
    if (c->AttackTime >= 13.0f && c->AttackTime <= 14.0f && RandFpsCheck(1)) {
        const float dim[3] = {0.3f, 0.3f, 0.3f};
        for (int i = 0; i < 3; ++i) {
            float at[3] = {o->Position[0] + 145.0f * std::sin(t), o->Position[1] - 145.0f * std::cos(t),
                           o->Position[2] + 110.0f};
            for (float& v : at)
                v += static_cast<float>(R(60) - 30);
            Effect(*o, 323, at, dim, c->Weapons[h].Type, o);
        }
    }
}

void HoldPose(CHARACTER* c, OBJECT* o)
{
    if (IsPlayer(*o) && InAttackActions(*o) && o->AnimationFrame >= 5.0f) {
        o->AnimationFrame = 5.0f;
        o->PriorAnimationFrame = 4.0f;
    }
    if (AtAttackFrame(c, 3)) {
        Effect(*o, 32217, o->Position, o->Light, 0, o);
        GetAnimationServices().playSound(129, o);
    }
    g_iLimitAttackTime = 5;
}

float SwordForceSpeed()
{
    const float v = CharacterAttribute != nullptr ? CharacterAttribute->AttackSpeed : 0.0f;
    if (v < 200.0f)
        return 0.54f + 0.004f * v;
    if (v == 200.0f)
        return 1.34f;
    return 1.34f * std::min(1.0f + (v - 200.0f) / 100.0f, 2.1f);
}

void SwordForce(CHARACTER* c, OBJECT* o)
{
    if (!IsPlayer(*o))
        return;
    auto& services = GetAnimationServices();
    SetAction(o, 65, true);
    if (AtAttackFrame(c, 1) || AtAttackFrame(c, 2))
        Effect(*o, 32217, o->Position, o->Light, 1, o);
    if (o->AnimationFrame >= 3.0f && RandFpsCheck(1)) {
        MotionStateOf(*c).attackTargetKey = static_cast<float>(services.targetCharacterKey(*c));
        services.playSound(114, o);
        Effect(*o, 32039, o->Position, o->Light, c->Skill == 490 ? 1 : 0, o);
        if (BMD* body = Engine::Object::ActionRules::PlayerBody(); body != nullptr && body->NumActions > 65)
            body->Actions[65].PlaySpeed = SwordForceSpeed();
        c->AttackTime = kRelease;
    }
}

void Flash(CHARACTER* c, OBJECT* o)
{
    auto& services = GetAnimationServices();
    const float frame = o->AnimationFrame;
    if (frame > 5.0f) {
        if (RandFpsCheck(1)) {
            for (int i = 0; i < 3; ++i)
                services.createJoint(32131, o->Position, o->Position, o->Angle, 23, nullptr, 40.0f);
            c->AttackTime = kRelease;
            services.playSound(687, o);
        }
    } else if (frame > 2.3f && frame < 2.6f && RandFpsCheck(1)) {
        for (int i = 0; i < 2; ++i)
            services.createJoint(32131, o->Position, o->Position, o->Angle, 23, nullptr, 40.0f);
        services.playSound(687, o);
    }
}

void Release(CHARACTER* c, bool when)
{
    if (when)
        c->AttackTime = kRelease;
}

void DefaultRule(CHARACTER* c, OBJECT* o)
{
    const float frame = o->AnimationFrame;
    if (frame >= 1.0f && IsPlayer(*o) && o->CurrentAction == 66) {
        c->AttackTime = kRelease;
        return;
    }
    if (frame < 5.0f)
        return;
    if (IsPlayer(*o) && InAttackActions(*o)) {
        if (c == Hero && CharacterMachine != nullptr &&
            CharacterMachine->Equipment[EQUIPMENT_WEAPON_LEFT].Type == 4 * 512 + 21 && c->AttackTime >= 1.0f &&
            RandFpsCheck(1)) {
            for (int i = 0; i < 20; ++i)
                GetAnimationServices().createParticle(32049, o->Position, o->Angle, o->Light, 12, 2.0f, o);
        }
        c->AttackTime = kRelease;
    } else if (MonsterAttacking(*o)) {
        c->AttackTime = kRelease;
    }
}

}  // namespace

bool AttackStage(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return true;
    g_iLimitAttackTime = 15;
    auto& services = GetAnimationServices();
    if (services.stageSkillHit(*c, *o))
        return true;
    const int skill = c->Skill;
    const float frame = o->AnimationFrame;
    const int action = o->CurrentAction;
    const int attackFrame = static_cast<int>(c->AttackTime);
    const bool player = IsPlayer(*o);
    const int before = attackFrame;
    if (skill == 40) {
        Release(c, frame >= 14.0f && player && action == 73);
    } else if (skill == 43 || skill == 336) {
        SpearCharge(c, o);
    } else if (skill == 44 || skill == 269) {
        Release(c, frame > 5.0f);
        Sparks(o);
    } else if (skill == 47) {
        RidingSpear(c, o);
    } else if (OneOf(skill, {48, 356, 360})) {
        Release(c, attackFrame >= 10 && player && action == 67);
    } else if (skill == 49) {
        Release(c, frame >= 5.0f && player && (action == 68 || action == 69));
    } else if (skill == 52 || skill == 416) {
        HoldPose(c, o);
    } else if (skill == 53) {
        Release(c, frame >= 5.0f && ((player && InAttackActions(*o)) || MonsterAttacking(*o)));
    } else if (skill == 55 || skill == 490) {
        SwordForce(c, o);
    } else if (skill == 56 || skill == 482) {
        if (player && action == 145 && RandFpsCheck(1)) {
            for (int k = 0; k < 5; ++k) {
                const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2] - 40.0f + 20.0f * static_cast<float>(k)};
                services.createEffect(242, o->Position, angle, o->Light, 2, o);
            }
            services.playSound(114, o);
            c->AttackTime = kRelease;
        }
    } else if (skill == 57) {
        Flash(c, o);
    } else if (OneOf(skill, {60, 61, 66, 74, 508, 509, 514})) {
        Release(c, frame >= 3.0f && player && (action == 80 || action == 82 || action == 92));
    } else if (OneOf(skill, {62, 512, 516})) {
        Release(c, frame >= 5.0f && player && action == 87);
    } else if (skill == 63) {
        Release(c, attackFrame >= 6 && player && (action == 81 || action == 83 || action == 94));
    } else if (skill == 65) {
        if (frame >= 5.5f && player && (action == 85 || action == 95 || action == 152))
            c->AttackTime = kRelease;
        else
            c->AttackTime = 10.0f;
    } else if (skill == 67 || skill == 69) {
        // The attack runs its whole clock.
    } else if (OneOf(skill, {68, 70, 71, 230, 232, 236, 266, 267, 268, 337, 456, 569, 572, 573})) {
        c->AttackTime = kRelease;
    } else if (skill == 72) {
        Release(c, frame >= 3.5f);
    } else if (skill == 73) {
        Release(c, frame >= 3.0f && player && action == 138);
    } else if (skill == 237) {
        Release(c, frame > 7.0f);
    } else if (OneOf(skill, {261, 262, 552, 555, 558})) {
        MotionStateOf(*c).skillTargetIndex = c->TargetIndex;
    } else if (skill == 265) {
        c->AttackTime = 1.0f;
    } else {
        DefaultRule(c, o);
    }
    if (c->LastAttackEffectFrame != before && OneOf(skill, {43, 336, 47, 52, 416, 55, 490}))
        c->LastAttackEffectFrame = before;
    return true;
}
