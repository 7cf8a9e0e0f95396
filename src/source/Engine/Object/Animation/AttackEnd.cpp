#include "Engine/Object/Animation/AttackEnd.h"

#include <algorithm>
#include <cmath>

#include "Audio/DSPlaySound.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::AnimationServices;
using Engine::Object::GetAnimationServices;
using Engine::Object::MotionStateOf;

int R(int n)
{
    return Random::Rand() % n;
}

bool OneOf(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool IsArcherAction(int action)
{
    return OneOf(action, {50, 51, 52, 53, 58, 59, 98, 101});
}

struct AttackContext {
    CHARACTER& c;
    OBJECT& o;
    AnimationServices& services;
    int target = -1;
    bool area = false;
};

void EffectAt(AttackContext& a, int type, const float* position, int subType = 0, OBJECT* owner = nullptr)
{
    a.services.createEffect(type, position, a.o.Angle, a.o.Light, subType, owner);
}

void SkillTile(const CHARACTER& c, float out[3])
{
    out[0] = (static_cast<float>(c.SkillTargetX) + 0.5f) * 100.0f;
    out[1] = (static_cast<float>(c.SkillTargetY) + 0.5f) * 100.0f;
    out[2] = RequestTerrainHeight(out[0], out[1]);
}

void WeaponIntoObject(AttackContext& a)
{
    auto& m = MotionStateOf(a.c);
    m.skillWeaponType = a.c.Weapons[0].Type >= 0 ? a.c.Weapons[0].Type - 1206 : -1;
    m.skillWeaponLevel = a.c.Weapons[0].Level;
}

void Ring(AttackContext& a, int jointSub, int effectSub)
{
    float at[3] = {a.o.Position[0], a.o.Position[1], a.o.Position[2] + 100.0f};
    for (int i = 0; i < 36; ++i) {
        const float angle[3] = {-10.0f, 0.0f, 10.0f * static_cast<float>(i)};
        a.services.createJoint(32220, at, at, angle, jointSub, &a.o, 60.0f);
        if (i == 0 || i == 20)
            a.services.createEffect(32141, a.o.Position, angle, a.o.Light, effectSub, &a.o);
    }
}

// The attacker-side rows; returns the sound (0 none).
int AttackerEffects(AttackContext& a)
{
    const int skill = a.c.Skill;
    auto& s = a.services;
    float tile[3];
    SkillTile(a.c, tile);
    const bool login = gMapManager.WorldActive < 0;
    if (OneOf(skill, {5, 378, 483})) {
        EffectAt(a, 32077, tile);
        a.area = true;
        return login ? 0 : 121;
    }
    switch (skill) {
    case 8:
        EffectAt(a, 243, a.o.Position);
        return 116;
    case 12: {
        float at[3];
        float matrix[3][4];
        AngleMatrix(a.o.Angle, matrix);
        const float offset[3] = {-20.0f, -90.0f, 100.0f};
        VectorRotate(offset, matrix, at);
        for (int i = 0; i < 3; ++i)
            at[i] += a.o.Position[i];
        EffectAt(a, 32089, at);
        return 122;
    }
    case 40:
        EffectAt(a, 239, a.o.Position, 1);
        return 147;
    case 44:
        EffectAt(a, 367, a.o.Position, 0);
        return 683;
    case 49:
        EffectAt(a, 32264, a.o.Position, 0);
        return 114;
    case 63:
        EffectAt(a, 239, a.o.Position, 2);
        EffectAt(a, 240, a.o.Position, 3);
        return 459;
    case 69:
        Ring(a, 21, 10);
        return 679;
    case 236:
        EffectAt(a, 507, a.o.Position);
        return 831;
    case 269:
        EffectAt(a, 367, a.o.Position, 2);
        return 683;
    default:
        break;
    }
    if (OneOf(skill, {9, 385, 487})) {
        const float at[3] = {a.o.Position[0], a.o.Position[1], a.o.Position[2] + 100.0f};
        for (int i = 0; i < 4; ++i) {
            const float angle[3] = {0.0f, 0.0f, 90.0f * static_cast<float>(i)};
            s.createJoint(32220, at, at, angle, 0, &a.o, 80.0f);
            s.createJoint(32220, at, at, angle, 0, &a.o, 20.0f);
        }
        a.area = true;
        return 117;
    }
    if (OneOf(skill, {10, 388})) {
        EffectAt(a, 239, a.o.Position);
        EffectAt(a, 240, a.o.Position);
        if (gMapManager.InRuzivu())
            s.addWaterWave(a.c.PositionX, a.c.PositionY);
        return 119;
    }
    if (OneOf(skill, {13, 382, 484})) {
        EffectAt(a, 293, tile);
        EffectAt(a, 293, tile);
        a.area = true;
        return 0;
    }
    if (OneOf(skill, {14, 381, 486})) {
        s.createInferno(a.o);
        EffectAt(a, 294, a.o.Position);
        a.area = true;
        return 0;
    }
    if (skill >= 30 && skill <= 36) {
        EffectAt(a, 32141, a.o.Position, 3);
        return 0;
    }
    if (OneOf(skill, {38, 387})) {
        EffectAt(a, 230, tile, 6);
        EffectAt(a, 230, tile, 6);
        a.area = true;
        return 142;
    }
    if (OneOf(skill, {41, 330, 332, 481})) {
        WeaponIntoObject(a);
        EffectAt(a, 291, a.o.Position);
        return login ? 0 : 115;
    }
    if (OneOf(skill, {42, 331, 333})) {
        WeaponIntoObject(a);
        EffectAt(a, 302, a.o.Position);
        return 149;
    }
    if (OneOf(skill, {48, 356, 360})) {
        Ring(a, 2, 4);
        return 127;
    }
    if (OneOf(skill, {55, 56, 482, 490})) {
        WeaponIntoObject(a);
        return 0;
    }
    if (OneOf(skill, {68, 71})) {
        if (a.target < 0 || a.target >= kMaxCharactersClient) {
            a.target = -1;
        } else if (&CharactersClient[a.target] != &a.c) {
            OBJECT& t = CharactersClient[a.target].Object;
            const float at[3] = {t.Position[0], t.Position[1], t.Position[2] + 1200.0f};
            s.createJoint(32236, at, t.Position, t.Angle, skill == 68 ? 0 : 1, &t, 120.0f);
        }
        return 678;
    }
    if (skill == 70) {
        if (a.target < 0 || a.target >= kMaxCharactersClient) {
            a.target = -1;
        } else {
            OBJECT& t = CharactersClient[a.target].Object;
            s.deleteJoint(323, t, 4);
            s.deleteJoint(323, t, 9);
            s.createEffect(32141, t.Position, t.Angle, t.Light, 6, &t);
        }
        return 680;
    }
    if (skill == 72) {
        for (eBuffState buff : {55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25})
            while (a.o.Buff.isBuff(buff))
                a.o.Buff.UnRegisterBuff(buff);
        static constexpr float kHeadings[6] = {45.0f, 135.0f, 225.0f, 90.0f, 180.0f, 270.0f};
        static constexpr float kHeights[6] = {100.0f, 90.0f, 80.0f, 80.0f, 70.0f, 60.0f};
        for (int i = 0; i < 6; ++i) {
            const float at[3] = {a.o.Position[0], a.o.Position[1], a.o.Position[2] + kHeights[i]};
            const float angle[3] = {0.0f, 0.0f, kHeadings[i]};
            s.createJoint(323, at, at, angle, 5 + i % 3, &a.o, 170.0f);
        }
        return 682;
    }
    if (OneOf(skill, {218, 469})) {
        EffectAt(a, 32141, a.o.Position, 11);
        EffectAt(a, 219, a.o.Position);
        EffectAt(a, 220, a.o.Position);
        return 808;
    }
    if (OneOf(skill, {230, 456})) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        s.createEffect(224, a.o.Position, a.o.Angle, white, 0, &a.o);
        return 833;
    }
    if (OneOf(skill, {260, 551, 554})) {
        const float dx = a.c.SkillTargetPosition[0] - a.o.Position[0];
        const float dy = a.c.SkillTargetPosition[1] - a.o.Position[1];
        if (dx != 0.0f || dy != 0.0f)
            a.o.Angle[2] = CreateAngle2D(a.o.Position, a.c.SkillTargetPosition);
        MotionStateOf(a.c).skillTargetIndex = a.target;
        return 0;
    }
    if (OneOf(skill, {261, 552, 555})) {
        MotionStateOf(a.c).skillTargetIndex = a.target;
        return 0;
    }
    return 0;
}

// The target-side rows; returns the sound (0 none).
int TargetEffects(AttackContext& a, CHARACTER& tc, float heading)
{
    const int skill = a.c.Skill;
    auto& s = a.services;
    OBJECT& t = tc.Object;
    const bool attackFlag = a.c.ControlFlags[1] != 0;
    const float aimed[3] = {a.o.Angle[0], a.o.Angle[1], heading};
    if (OneOf(skill, {1, 384})) {
        if (a.o.Type == kPlayerModelType)
            EffectAt(a, 231, t.Position);
        for (int i = 0; i < 10; ++i)
            s.createParticle(32101, t.Position, a.o.Angle, a.o.Light, 0, 1.0f, nullptr);
        if (attackFlag)
            t.Buff.RegisterBuff(55);
        return 34;
    }
    if (skill == 2) {
        s.createEffect(230, t.Position, t.Angle, a.o.Light, 0, nullptr);
        return 66;
    }
    if (skill == 4) {
        s.createEffect(230, a.o.Position, aimed, a.o.Light, 1, &t);
        return 66;
    }
    if (OneOf(skill, {7, 389, 489})) {
        EffectAt(a, 229, t.Position);
        for (int i = 0; i < 5; ++i)
            EffectAt(a, 238, t.Position);
        if (attackFlag && !t.Buff.isBuff(56))
            t.Buff.RegisterBuff(56);
        return 120;
    }
    if (skill == 11) {
        s.createEffect(242, a.o.Position, aimed, a.o.Light, 0, nullptr);
        return 118;
    }
    if (OneOf(skill, {16, 403, 404})) {
        if (a.o.Type == 735) {
            a.o.Buff.RegisterBuff(4);
        } else if (!t.Buff.isBuff(18)) {
            t.Buff.RegisterBuff(4);
            s.deleteJoint(323, t, 0);
            for (int i = 0; i < 5; ++i)
                s.createJoint(323, t.Position, t.Position, t.Angle, 0, &t, 20.0f);
        }
        return 132;
    }
    if (OneOf(skill, {24, 414, 418})) {
        s.createArrows(a.c, nullptr, 0, true);
        return 0;
    }
    if (OneOf(skill, {51, 52, 416, 424})) {
        s.createArrows(a.c, nullptr, skill, false);
        return 0;
    }
    if (OneOf(skill, {26, 413})) {
        s.createEffect(32141, t.Position, t.Angle, t.Light, 1, &t);
        return 0;
    }
    if (OneOf(skill, {27, 417, 423})) {
        if (attackFlag && !a.o.Buff.isBuff(18)) {
            s.createEffect(32141, t.Position, t.Angle, t.Light, 2, &t);
            if (!t.Buff.isBuff(2))
                t.Buff.RegisterBuff(2);
            s.spawnDefenseAura(t, static_cast<int>(&tc - CharactersClient));
        }
        return 0;
    }
    if (OneOf(skill, {28, 420, 422})) {
        if (!a.o.Buff.isBuff(18)) {
            s.createEffect(32141, t.Position, t.Angle, t.Light, 3, &t);
            if (attackFlag)
                t.Buff.RegisterBuff(1);
        }
        return 0;
    }
    if (skill == 45) {
        for (int sub = 0; sub < 3; ++sub)
            EffectAt(a, 365, a.o.Position, sub, &t);
        return 684;
    }
    if (skill == 46) {
        s.createArrows(a.c, &t, 46, false);
        return 685;
    }
    if (OneOf(skill, {60, 66, 509})) {
        EffectAt(a, 328, a.o.Position, 1);
        EffectAt(a, 328, a.o.Position, 1);
        EffectAt(a, 329, a.o.Position);
        return 456;
    }
    if (skill == 73) {
        const float at[3] = {a.o.Position[0], a.o.Position[1], a.o.Position[2] + 130.0f};
        const float angle[3] = {0.0f, 0.0f, a.o.Angle[2]};
        s.createJoint(32215, at, at, angle, 4, nullptr, 40.0f);
        return 686;
    }
    if (skill == 74) {
        EffectAt(a, 330, a.o.Position, 2, &t);
        return 688;
    }
    if (OneOf(skill, {215, 455}))
        return 804;
    if (skill == 216) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        s.createEffect(217, a.o.Position, a.o.Angle, white, 0, &t);
        return 800;
    }
    if (OneOf(skill, {217, 219, 454, 220})) {
        EffectAt(a, 32141, a.o.Position, skill == 220 ? 12 : 11, &a.o);
        const int sub = skill == 217 ? 2 : (skill == 220 ? 1 : 0);
        s.createEffect(219, t.Position, t.Angle, a.o.Light, sub, &t);
        s.createEffect(220, t.Position, t.Angle, a.o.Light, sub, &t);
        return 0;
    }
    return 0;
}

void Blood(AttackContext& a, CHARACTER& tc)
{
    OBJECT& t = tc.Object;
    if (tc.HitCount <= 0 || t.Type == 182)
        return;
    for (int i = 0; i < 10; ++i) {
        float at[3];
        at[0] = t.Position[0] + static_cast<float>(R(64) - 32);
        at[1] = t.Position[1] + static_cast<float>(R(64) - 32);
        at[2] = t.Position[2] + static_cast<float>(R(64) + 90);
        a.services.createParticle(32084, at, t.Angle, t.Light, 0, 1.0f, &t);
    }
    if (t.Type == 740) {
        for (int i = 0; i < 5; ++i) {
            if (!Engine::Object::RandFpsCheck(2))
                continue;
            const float at[3] = {t.Position[0], t.Position[1], t.Position[2] + static_cast<float>(50 + R(30))};
            a.services.createEffect(319, at, t.Angle, t.Light, 0, &t);
        }
        a.services.playSound(136, &t);
    }
    a.services.castleHitEffect(t);
}

}  // namespace

namespace Engine::Object {

bool IsSilentSkill(int skill)
{
    if (skill >= 30 && skill <= 37)
        return true;
    return OneOf(skill, {16, 26, 27, 28, 40, 43, 47, 48, 53, 63, 64, 67, 68, 69, 70, 72, 75, 336, 356, 360, 403, 404,
                         413, 417, 420, 422, 423, 511, 515, 517});
}

}  // namespace Engine::Object

void AttackEnd(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    auto& services = GetAnimationServices();
    c->AttackTime = 0.0f;
    c->LastAttackEffectFrame = -1;
    MotionStateOf(*c).attackTargetKey = static_cast<float>(services.targetCharacterKey(*c));
    AttackContext a{*c, *o, services, c->TargetIndex};
    const int attackerSound = AttackerEffects(a);
    if (attackerSound != 0) {
        if (c->Skill == 40)
            StopBuffer(static_cast<ESound>(146), 0);
        services.playSound(attackerSound, o);
    }
    if (a.area && c == Hero)
        services.countAreaSkill();
    bool swing = true;
    const bool hasTarget = a.target >= 0 && a.target < kMaxCharactersClient;
    if (!hasTarget) {
        const bool archer = (o->Type == kPlayerModelType && IsArcherAction(o->CurrentAction)) ||
                            (o->Type != kPlayerModelType && o->Kind == 1);
        if (archer && c->Skill != 235)
            services.createArrows(*c, nullptr, c->Skill, OneOf(c->Skill, {24, 414, 418}));
        if (OneOf(o->Type, {702, 715, 720, 726}))
            services.createArrows(*c, nullptr, 0, false);
        swing = c->NoTargetAttack != 0 && c->Skill == 0;
    } else {
        CHARACTER& tc = CharactersClient[a.target];
        OBJECT& t = tc.Object;
        if (o->Type == kPlayerModelType && IsArcherAction(o->CurrentAction) && c->Skill != 235)
            services.createArrows(*c, &t, c->Skill, false);
        if (OneOf(o->Type, {702, 715, 720}))
            services.createArrows(*c, &t, 0, false);
        Blood(a, tc);
        if (o->CurrentAction >= 60 && o->CurrentAction <= 64)
            services.createSpark(t);
        const float heading = CreateAngle2D(o->Position, t.Position);
        const int targetSound = TargetEffects(a, tc, heading);
        if (targetSound != 0)
            services.playSound(targetSound, o);
        if (c->SkillHitStyle == 2) {
            services.createJoint(32223, t.Position, t.Position, t.Angle, 0, o, 20.0f);
            services.createJoint(32223, t.Position, t.Position, t.Angle, 1, o, 20.0f);
        }
    }
    if (swing && !Engine::Object::IsSilentSkill(c->Skill) && !(c->MonsterIndex >= 68 && c->MonsterIndex <= 75)) {
        const int base = gCharacterManager.GetEquipedBowType(c) != 0 ? 75 : 70;
        services.playSound(base + R(4), o);
    }
    const int ended = c->Skill;
    c->Skill = 0;
    c->AttackValue = 0;
    c->SkillHitStyle = 0;
    c->NoTargetAttack = 0;
    services.afterSkillHit(ended);
}
