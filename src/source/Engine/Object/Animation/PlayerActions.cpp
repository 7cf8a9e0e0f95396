#include "Engine/Object/Animation/PlayerActions.h"

#include <algorithm>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/PlayerActionRules.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

using namespace Engine::Object::ActionRules;

namespace Engine::Object {

int ItemGroupOf(int modelType)
{
    if (modelType < ItemModel(0, 0) || modelType >= ItemModel(16, 0))
        return -1;
    return (modelType - ItemModel(0, 0)) / 512;
}

PlayerActionQuery ActionQueryOf(const CHARACTER* c)
{
    PlayerActionQuery q;
    if (c == nullptr)
        return q;
    q.baseClass = gCharacterManager.GetBaseClass(c->Class);
    q.rightWeapon = c->Weapons[0].Type;
    q.leftWeapon = c->Weapons[1].Type;
    q.ridingKind = RidingKind(*c);
    q.inVuzavUduroz = gMapManager.InVuzavUduroz();
    q.extendedActions = HasExtendedActions();
    return q;
}

}  // namespace Engine::Object

namespace {

using Engine::Object::GetAnimationServices;
using Engine::Object::ItemGroupOf;
using Engine::Object::ItemModel;
using Engine::Object::RandFpsCheck;

int R(int n)
{
    return Random::Rand() % n;
}

bool IsSpecialSword(int model)
{
    return model == ItemModel(0, 21) || model == ItemModel(0, 23) || model == ItemModel(0, 25) ||
           model == ItemModel(0, 31);
}

bool IsBlade(int model)
{
    const int group = ItemGroupOf(model);
    return group >= 0 && group <= 2;
}

bool IsHero(const CHARACTER* c)
{
    return c == Hero;
}

void SetSpeeds(int first, int last, float speed)
{
    BMD* body = PlayerBody();
    if (body == nullptr || body->Actions == nullptr)
        return;
    for (int a = first; a <= last && a < body->NumActions; ++a)
        body->Actions[a].PlaySpeed = speed;
}

void SetSpeed(int action, float speed)
{
    SetSpeeds(action, action, speed);
}

float BuffWalkFactor(const OBJECT& o)
{
    if (o.Buff.isBuff(56))
        return 0.5f;
    if (o.Buff.isBuff(86))
        return 0.33f;
    return 1.0f;
}

int HeroEquipmentLevel(int slot)
{
    if (CharacterMachine == nullptr)
        return 0;
    const tagITEM& item = CharacterMachine->Equipment[slot];
    return item.Type == -1 ? 0 : item.Level;
}

void UpdateRunTime(CHARACTER* c, int baseClass)
{
    if (c->SafeZone != 0 || (c->MonsterIndex >= 534 && c->MonsterIndex <= 539)) {
        c->RunTime = 0.0f;
        return;
    }
    if (c->RunTime >= 40.0f)
        return;
    bool runs = baseClass == 3 || baseClass == 4 || baseClass == 6;
    if (!runs) {
        const int world = gMapManager.WorldActive;
        if (world == 7 || world == 67 || gMapManager.InRuzivu())
            runs = c->BodyParts[BODYPART_GLOVES].Level > 4 || HeroEquipmentLevel(EQUIPMENT_GLOVES) > 4;
        else
            runs = c->BodyParts[BODYPART_BOOTS].Level > 4 || HeroEquipmentLevel(EQUIPMENT_BOOTS) > 4;
        runs = runs || c->Companion.Type == ItemModel(13, 37) || c->Object.SubType == 257 ||
               c->Object.SubType == 258;
    }
    if (runs)
        c->RunTime += FPS_ANIMATION_FACTOR;
}

void WriteWalkSpeeds(const CHARACTER* c, int baseClass)
{
    const OBJECT& o = c->Object;
    const float b = BuffWalkFactor(o);
    SetSpeeds(15, 22, (baseClass == 6 ? 0.32f : 0.33f) * b);
    SetSpeeds(25, 37, (baseClass == 6 ? 0.28f : 0.34f) * b);
    SetSpeeds(259, 260, 0.34f);
    if (HasExtendedActions()) {
        const float mounted = o.Buff.isBuff(56) ? 0.15f : (o.Buff.isBuff(86) ? 0.099f : 0.3f);
        SetSpeeds(287, 288, mounted);
    }
    SetSpeed(245, 0.049f);
    SetSpeed(77, 0.33f * b);
    SetSpeed(79, 0.33f * b);
    SetSpeed(23, 0.44f);
    SetSpeed(32, 0.76f);
}

int UnarmedWalk(const CHARACTER* c, int baseClass)
{
    if (c->RunTime >= 40.0f)
        return 25;
    const bool hides = GetAnimationServices().mapHidesPlayerIdentity();
    if (baseClass == 2 || ((baseClass == 5 || baseClass == 7) && !hides))
        return 16;
    return 15;
}

bool TwoHanded(int model)
{
    return Engine::Object::ActionRules::IsTwoHanded(model);
}

// The walk action of a player body; -1 keeps the current action.
int PlayerWalkAction(CHARACTER* c, const Engine::Object::PlayerActionQuery& q)
{
    OBJECT& o = c->Object;
    auto& services = GetAnimationServices();
    const bool safe = c->SafeZone != 0;
    const int mount = c->Companion.Type;
    const int base = q.baseClass;
    const int right = q.rightWeapon;
    const int left = q.leftWeapon;
    const int bow = gCharacterManager.GetEquipedBowType(c);
    const int world = gMapManager.WorldActive;
    if (!safe && mount == ItemModel(13, 37)) {
        if (c->RunTime < 20.0f)
            services.setVozuveWalk(*c, o);
        else
            services.setVozuveRun(*c, o);
        return -1;
    }
    if (!safe && mount == ItemModel(13, 4))
        return 79;
    if (!safe && mount == ItemModel(13, 3) && (world == 8 || world == 10 || services.isRezoScene()))
        return -1;
    if (!safe && (mount == ItemModel(13, 2) || mount == ItemModel(13, 3))) {
        const bool armed = right != -1 || left != -1;
        if (base == 6)
            return armed ? 260 : 259;
        return armed ? 37 : 36;
    }
    if (!safe && c->Wing.Type != -1 && o.SubType != 257 && o.SubType != 258)
        return bow == 2 ? 35 : 34;
    if (!safe && (world == 7 || world == 67 || gMapManager.InRuzivu()))
        return c->RunTime >= 40.0f ? 33 : 24;
    if (safe && c->PetInfo[0].PetType == 0)
        return 77;
    const bool unarmedZone = safe && !gMapManager.InDederUvover();
    if (base == 7 && q.extendedActions && ItemGroupOf(right) == 3 && q.ridingKind == 0 && !unarmedZone)
        return c->RunTime < 40.0f ? 287 : 288;
    if ((right == -1 && left == -1) || unarmedZone || right == -1)
        return UnarmedWalk(c, base);
    const int group = ItemGroupOf(right);
    if (c->RunTime < 40.0f) {
        if (group >= 0 && group <= 2) {
            if (TwoHanded(right))
                return IsSpecialSword(right) ? 143 : 18;
            return 17;
        }
        if (services.isSummonerStick(right))
            return 23;
        if (group == 5)
            return TwoHanded(right) ? 20 : 17;
        if (right == ItemModel(3, 1) || right == ItemModel(3, 2))
            return 19;
        if (group == 3)
            return 20;
        if (bow == 1)
            return 21;
        if (bow == 2)
            return 22;
        return UnarmedWalk(c, base);
    }
    if (group >= 0 && group <= 2) {
        if (IsBlade(left))
            return base == 6 ? 25 : 27;
        if (TwoHanded(right))
            return IsSpecialSword(right) ? 144 : 28;
        return 26;
    }
    if (services.isSummonerStick(right))
        return 32;
    if (group == 5)
        return TwoHanded(right) ? 29 : 26;
    if (group == 3)
        return 29;
    if (bow == 1)
        return 30;
    if (bow == 2)
        return 31;
    return 25;
}

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

bool IsDisguised(const OBJECT& o)
{
    return InRange(o.SubType, 245, 247);
}

void PlayWalkSounds(CHARACTER* c, int baseClass)
{
    auto& services = GetAnimationServices();
    OBJECT& o = c->Object;
    services.playMonsterSound(*c);
    const bool safe = c->SafeZone != 0;
    if (o.Type == 707) {
        services.playSound(124, &o);
        return;
    }
    if (baseClass == 4 && !safe && c->Companion.Type == ItemModel(13, 4) && o.Type == kPlayerModelType) {
        services.playSound(451 + R(3), &o);
        return;
    }
    if (!safe && c->Companion.Type == ItemModel(13, 37)) {
        const int a = o.CurrentAction;
        if (InRange(a, 110, 121) || InRange(a, 270, 273)) {
            services.playSound(690 + R(3), &o);
            return;
        }
        if (InRange(a, 126, 129) || InRange(a, 266, 269)) {
            services.playSound(690 + R(2), &o);
            return;
        }
    }
    if (IsHero(c)) {
        if (RandFpsCheck(64)) {
            if (IsDisguised(o))
                services.playSound(123, &o);
            services.playSoundMoment(*c, 4, true);
        }
        return;
    }
    if (o.Type == kPlayerModelType && IsDisguised(o) && RandFpsCheck(16))
        services.playSound(123, &o);
    services.playSoundMoment(*c, 4, false);
}

int FlyingStand(const CHARACTER* c, const Engine::Object::PlayerActionQuery& q, int bow)
{
    if (c->Object.Buff.isBuff(26))
        return 238;
    if (q.baseClass == 7 && q.extendedActions && ItemGroupOf(q.rightWeapon) == 3 && q.ridingKind == 0)
        return 286;
    return bow == 2 ? 12 : 11;
}

int UnarmedStand(int baseClass)
{
    if (baseClass == 2)
        return 2;
    if (baseClass == 5 && !GetAnimationServices().mapHidesPlayerIdentity())
        return 3;
    if (baseClass == 6)
        return 283;
    return 1;
}

int PlayerStandAction(CHARACTER* c, const Engine::Object::PlayerActionQuery& q)
{
    auto& services = GetAnimationServices();
    const OBJECT& o = c->Object;
    const bool safe = c->SafeZone != 0;
    const int mount = c->Companion.Type;
    const int base = q.baseClass;
    const int right = q.rightWeapon;
    const int left = q.leftWeapon;
    const int bow = gCharacterManager.GetEquipedBowType(c);
    const int world = gMapManager.WorldActive;
    if (!safe && mount == ItemModel(13, 37)) {
        const int pick = (right != -1 ? 2 : 0) + (left != -1 ? 1 : 0);  // none, left, right, both
        static constexpr int kClass6[4] = {274, 277, 276, 275};
        static constexpr int kOthers[4] = {122, 125, 124, 123};
        return base == 6 ? kClass6[pick] : kOthers[pick];
    }
    if (!safe && mount == ItemModel(13, 4))
        return 78;
    if (!safe && (mount == ItemModel(13, 2) || mount == ItemModel(13, 3))) {
        if (right == -1 && left == -1)
            return 13;
        return base == 6 ? 261 : 14;
    }
    if (safe && c->PetInfo[0].PetType == 0 && !services.mapHidesPlayerIdentity())
        return 76;
    const bool flyingWorld = services.inWorldScene() && (world == 7 || world == 67 || gMapManager.InRuzivu()) &&
                             (TileAttribute(c->PositionX, c->PositionY) & kSafeZoneTile) == 0;
    const bool winged = !safe && c->Wing.Type != -1 && o.SubType != 257 && o.SubType != 258;
    if (flyingWorld || c->MonsterIndex == 257 || winged)
        return FlyingStand(c, q, bow);
    if (o.Buff.isBuff(26))
        return 238;
    const bool unarmedZone = safe && !gMapManager.InDederUvover();
    if (base == 7 && q.extendedActions && q.ridingKind == 0) {
        if (right == -1 && (left == -1 || ItemGroupOf(left) == 6)) {
            if (!q.inVuzavUduroz)
                return 284;
        } else if (unarmedZone) {
            if (!q.inVuzavUduroz)
                return 284;
        } else if (ItemGroupOf(right) == 3) {
            return 285;
        }
    }
    if ((right != -1 || left != -1) && !unarmedZone) {
        const int group = ItemGroupOf(right);
        if (group >= 0 && group <= 2) {
            if (IsSpecialSword(right))
                return 142;
            return TwoHanded(right) ? 5 : 4;
        }
        if (right == ItemModel(3, 1) || right == ItemModel(3, 2))
            return 6;
        if (group == 3)
            return TwoHanded(right) ? 7 : 4;
        if (right != -1 && services.isSummonerStick(right))
            return 10;
        if (group == 5)
            return TwoHanded(right) ? 7 : 4;
        if (bow == 1)
            return 8;
        if (bow == 2)
            return 9;
    }
    return UnarmedStand(base);
}

void SetActionOf(CHARACTER* c, int action)
{
    SetAction(&c->Object, action);
}

bool RestartFrame(const OBJECT& o)
{
    return o.AnimationFrame == 0.0f;
}

int PlayerAttackAction(CHARACTER* c, const Engine::Object::PlayerActionQuery& q)
{
    const bool safe = c->SafeZone != 0;
    const int mount = c->Companion.Type;
    const int base = q.baseClass;
    const int right = q.rightWeapon;
    const int left = q.leftWeapon;
    const int bow = gCharacterManager.GetEquipedBowType(c);
    const bool wings = c->Wing.Type != -1;
    const bool shieldOrNone = left == -1 || ItemGroupOf(left) == 6;
    if (base == 7 && q.extendedActions && q.ridingKind == 0 && right == -1 && shieldOrNone)
        return 289;
    if (base == 7 && q.extendedActions && ItemGroupOf(right) == 3 && q.ridingKind >= 0 && q.ridingKind <= 2)
        return 290 + q.ridingKind;
    const int group = ItemGroupOf(right);
    const bool staffOfFive = right >= ItemModel(3, 0) && right <= ItemModel(3, 4);
    if (!safe && mount == ItemModel(13, 37)) {
        int action = 90;
        if (staffOfFive)
            action = 99;
        else if (bow == 1)
            action = 101;
        else if (bow == 2)
            action = 98;
        else if (right != -1)
            action = left == -1 ? 100 : 96;
        else if (left != -1)
            action = base == 6 ? 282 : 100;
        if (base == 4)
            action = 93;
        return action;
    }
    if (!safe && mount == ItemModel(13, 4))
        return 84;
    if (!safe && (mount == ItemModel(13, 2) || mount == ItemModel(13, 3))) {
        if (staffOfFive)
            return 56;
        if (group == 3)
            return 57;
        if (bow == 1)
            return 58;
        if (bow == 2)
            return 59;
        if (right == -1)
            return base == 6 ? 257 : 54;
        if (TwoHanded(right))
            return base == 6 ? 258 : 55;
        return base == 6 ? 257 : 54;
    }
    auto bowRow = [&] {
        if (bow == 1)
            return 50 + (wings ? 2 : 0);
        if (bow == 2)
            return 51 + (wings ? 2 : 0);
        return 38;
    };
    if (right == -1) {
        if (left == -1)
            return 38;
        if (IsBlade(left))
            return 41 + R(2);
        return bowRow();
    }
    if (IsBlade(right)) {
        if (TwoHanded(right))
            return IsSpecialSword(right) ? 145 : 43 + c->AttackCount % 3;
        if (!IsBlade(left))
            return 39 + c->AttackCount % 2;
        static constexpr int kDual[4] = {39, 41, 40, 42};
        return kDual[c->AttackCount % 4];
    }
    if (IsBlade(left))
        return 41 + R(2);
    if (group == 5)
        return TwoHanded(right) ? 148 + R(2) : 39 + R(2);
    if (right == ItemModel(3, 1) || right == ItemModel(3, 2))
        return 46;
    if (group == 3)
        return 47 + c->AttackCount % 3;
    return bowRow();
}

}  // namespace

void SetPlayerStop(CHARACTER* c, bool withSound)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    auto& services = GetAnimationServices();
    c->RunTime = 0.0f;
    int action = 0;
    if (o.Type == kPlayerModelType) {
        action = PlayerStandAction(c, Engine::Object::ActionQueryOf(c));
    } else if (o.Type == 712 && (TileAttribute(c->PositionX, c->PositionY) & kSafeZoneTile) != 0) {
        action = 7;
    }
    const int before = o.CurrentAction;
    SetActionOf(c, action);
    if (action == 238 && before != 238 && o.CurrentAction == 238)
        services.sendRequestAction(o, 130);
    c->TurnStandAction = action;
    if (!withSound)
        return;
    services.playSoundMoment(*c, 3, IsHero(c));
    if (o.Type == kPlayerModelType && c->Companion.Type == ItemModel(13, 37) && !IsDisguised(o) &&
        RandFpsCheck(16) && R(3) == 0)
        services.playSound(696 + R(2), &o);
}

void SetPlayerWalk(CHARACTER* c, bool withSound)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    const int base = gCharacterManager.GetBaseClass(c->Class);
    UpdateRunTime(c, base);
    WriteWalkSpeeds(c, base);
    if (o.Type == kPlayerModelType) {
        const int action = PlayerWalkAction(c, Engine::Object::ActionQueryOf(c));
        if (action >= 0)
            SetActionOf(c, action);
    } else {
        SetActionOf(c, 2);
    }
    if (withSound)
        PlayWalkSounds(c, base);
}

void SetAttackSpeed()
{
    const float s = CharacterAttribute != nullptr ? CharacterAttribute->AttackSpeed : 0.0f;
    const float m = CharacterAttribute != nullptr ? CharacterAttribute->MagicSpeed : 0.0f;
    const float A = 0.004f * std::min(s, 200.0f);
    const float o = s <= 200.0f ? 1.0f : std::min(1.0f + (s - 200.0f) / 100.0f, 2.1f);
    const float M = 0.002f * std::min(m, 200.0f);
    const float W = 0.004f * std::min(m, 200.0f);
    const float t = m <= 200.0f ? 1.0f : std::min(1.0f + (m - 200.0f) / 100.0f, 3.4999998f);
    const float g = s < 200.0f ? 0.002f * s + 0.25f : 0.65f * o;
    const float h = s < 200.0f ? 0.002f * s + 0.4f : 0.8f * o;
    const float l = s < 200.0f ? 0.002f * s + 0.3f : 0.70000005f * o;
    const bool extended = HasExtendedActions();

    SetSpeed(38, (A + 0.6f) * o);
    SetSpeeds(39, 59, (A + 0.25f) * o);
    for (int a : {71, 80, 84, 90, 93, 96, 99, 100, 145})
        SetSpeed(a, (A + 0.25f) * o);
    for (int a : {60, 61, 63, 68, 69, 70, 98, 101, 137})
        SetSpeed(a, (A + 0.3f) * o);
    SetSpeeds(130, 135, (A + 0.3f) * o);
    SetSpeed(62, (A + 0.27f) * o);
    SetSpeeds(64, 65, (A + 0.24f) * o);
    for (int a : {82, 92, 138})
        SetSpeed(a, (A + 0.2f) * o);
    SetSpeed(136, (A + 0.4f) * o);
    SetSpeed(153, (M + 0.6f) * t);
    SetSpeed(72, (M + 0.5f) * t);
    SetSpeed(154, (M + 0.5f) * t);
    for (int a : {85, 95, 152, 164})
        SetSpeed(a, (M + 0.4f) * t);
    SetSpeed(97, (M + 0.37f) * t);
    SetSpeed(185, (M + 0.35f) * t);
    SetSpeed(86, (M + 0.3f) * t);
    SetSpeed(151, (M + 0.3f) * t);
    SetSpeeds(155, 159, (M + 0.3f) * t);
    SetSpeeds(146, 149, (M + 0.29f) * t);
    SetSpeed(160, (M + 0.25f) * t);
    SetSpeeds(165, 171, (M + 0.25f) * t);
    SetSpeeds(161, 163, (M + 0.15f) * t);
    SetSpeed(184, (M + 0.69f) * 1.85f * t);
    SetSpeed(150, (W + 0.25f) * t);
    SetSpeed(183, (W + 0.55f) * t);
    SetSpeed(282, g);
    for (int a : {247, 248, 249, 252})
        SetSpeed(a, h);
    for (int a : {250, 251, 253})
        SetSpeed(a, l);
    SetSpeed(66, 0.38f);
    SetSpeed(67, 0.34f);
    for (int a : {73, 83, 87, 94, 176})
        SetSpeed(a, 0.3f);
    SetSpeed(81, 0.28f);
    SetSpeed(139, 0.28f);
    SetSpeeds(172, 175, 0.25f);
    SetSpeed(177, 0.2f);
    SetSpeed(246, 0.33f);
    SetSpeeds(255, 256, 0.35f);
    if (extended) {
        SetSpeed(289, (A + 0.6f) * o);
        SetSpeeds(290, 292, (A + 0.25f) * o);
        for (int a : {293, 294, 296, 297, 298})
            SetSpeed(a, (A + 0.3f) * o);
        SetSpeed(295, 0.34f);
        SetSpeeds(299, 302, 0.34f);
    }
}

void SetPlayerAttack(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    auto& services = GetAnimationServices();
    c->NoTargetAttack = 0;
    if (o.Type == kPlayerModelType) {
        SetAttackSpeed();
        SetActionOf(c, PlayerAttackAction(c, Engine::Object::ActionQueryOf(c)));
    } else if (o.Type == 39 || o.Type == 40 || o.Type == 51) {
        services.nextGenericAttack(*c, o);
        if (o.Type == 39)
            services.createEffect(260, o.Position, o.Angle, o.Light, 0, &o);
        else if (o.Type == 51)
            services.createEffect(32072, o.Position, o.Angle, o.Light, 0, &o);
    } else if (!services.castleGuardAttack(o) && !services.revuzuz3rdAttack(*c, o) &&
               !services.mapMonsterAttack(*c, o) && !services.monsterAttackPlay(*c, o)) {
        services.nextGenericAttack(*c, o);
    }
    if (gMapManager.WorldActive != 73 && RestartFrame(o)) {
        services.playMonsterSound(*c);
        if (o.Type == kPlayerModelType) {
            if (!IsDisguised(o)) {
                if (const auto sound = services.pickAttackSwingSound(*c))
                    services.playSound(*sound, &o);
            } else {
                services.playSound(60 + R(2), &o);
            }
        }
        services.playSoundMoment(*c, 0, IsHero(c));
    }
    ++c->AttackCount;
}

void SetPlayerHighBowAttack(CHARACTER* c)
{
    if (c == nullptr)
        return;
    ++c->AttackCount;
    if (c->Object.Type != kPlayerModelType)
        return;
    SetAttackSpeed();
    const int bow = gCharacterManager.GetEquipedBowType(c);
    if (bow != 1 && bow != 2)
        return;
    const int mount = c->Companion.Type;
    if (c->SafeZone == 0 && (mount == ItemModel(13, 2) || mount == ItemModel(13, 3))) {
        SetActionOf(c, bow == 1 ? 134 : 135);
        return;
    }
    SetActionOf(c, (bow == 1 ? 130 : 131) + (c->Wing.Type != -1 ? 2 : 0));
}

void SetPlayerMagic(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    c->NoTargetAttack = 0;
    if (o.Type != kPlayerModelType) {
        GetAnimationServices().nextGenericAttack(*c, o);
        return;
    }
    SetAttackSpeed();
    const int mount = c->Companion.Type;
    const int base = gCharacterManager.GetBaseClass(c->Class);
    const bool safe = c->SafeZone != 0;
    if (!safe && (mount == ItemModel(13, 2) || mount == ItemModel(13, 3)))
        SetActionOf(c, 155);
    else if (!safe && mount == ItemModel(13, 37))
        SetActionOf(c, 97);
    else if (base == 2 || base == 5 || base == 7)
        SetActionOf(c, 150);
    else
        SetActionOf(c, 146 + R(2));
}

void SetPlayerTeleport(CHARACTER* c)
{
    if (c == nullptr)
        return;
    SetActionOf(c, c->Object.Type == kPlayerModelType ? 151 : 5);
}

void SetPlayerShock(CHARACTER* c, int damage)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    auto& services = GetAnimationServices();
    const int mount = c->Companion.Type;
    const int current = o.CurrentAction;
    if (c->DeathTime > 0.0f || mount == ItemModel(13, 2) || mount == ItemModel(13, 3) || mount == ItemModel(13, 4) ||
        current == 66 || current == 67 || current == 72)
        return;
    if (damage < 1)
        return;
    if (current == 249 || current == 253 || current == 255 || current == 256)
        return;
    const int base = gCharacterManager.GetBaseClass(c->Class);
    if (o.Type != kPlayerModelType) {
        const bool keepsAttacking = o.Kind == 2 && (current == 3 || current == 4);
        if (!keepsAttacking) {
            const bool wasAttack = services.isAttackAnimation(*c, current);
            SetActionOf(c, 5);
            if (wasAttack && o.CurrentAction != current)
                services.monsterAttackEnded(*c);
        }
    } else {
        if (mount == ItemModel(13, 37)) {
            services.setVozuveDamage(*c, o);
            if (R(3) == 0)
                services.playSound(698 + R(2), &o);
        } else {
            SetActionOf(c, 230);
        }
        c->Walking = 0;
    }
    if (RestartFrame(o)) {
        services.playMonsterSound(*c);
        if (o.Type == kPlayerModelType) {
            if (IsDisguised(o))
                services.playSound(123, &o);
            else if (base == 2 || base == 5 || base == 7)
                services.playSound(109 + R(2), &o);
            else if (base == 4 && R(5) < 4)
                services.playSound(454, &o);
            else
                services.playSound(105 + R(3), &o);
        } else if (IsDisguised(o)) {
            services.playSound(123, &o);
        }
        services.playSoundMoment(*c, 1, IsHero(c));
    }
    if (o.Type == 741) {
        for (int i = 0; i < 5; ++i) {
            if (R(2) != 0)
                continue;
            float position[3] = {o.Position[0], o.Position[1], o.Position[2]};
            position[0] += static_cast<float>(R(129) - 64);
            position[1] += static_cast<float>(R(129) - 64);
            position[2] += static_cast<float>(200 + R(50));
            services.createParticle(32102, position, o.Angle, o.Light, 0, 1.0f, &o);
        }
        services.playSound(134, nullptr);
    }
}

namespace {

void Disappear(CHARACTER* c, int burst, int pieces, int pieceCount)
{
    OBJECT& o = c->Object;
    auto& services = GetAnimationServices();
    o.Live = false;
    if (burst >= 0)
        services.createEffect(burst, o.Position, o.Angle, o.Light, 0, &o);
    for (int i = 0; i < pieceCount; ++i) {
        if (pieces == 277) {
            services.createEffect(277, o.Position, o.Angle, o.Light, 0, &o);
            services.createEffect(278, o.Position, o.Angle, o.Light, 0, &o);
        } else {
            services.createEffect(pieces, o.Position, o.Angle, o.Light, 0, &o);
        }
    }
    services.playSound(124, &o);
}

}  // namespace

void SetPlayerDie(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    auto& services = GetAnimationServices();
    if (IsHero(c) && CharacterAttribute != nullptr)
        CharacterAttribute->Life = 0;
    const int world = gMapManager.WorldActive;
    switch (o.Type) {
    case 705:
        Disappear(c, -1, 277, 8);
        return;
    case 710:
        Disappear(c, 261, 262, 10);
        return;
    case 790:
    case 795:
        if (world == 39 && services.eventDirectionState() == 2) {
            services.fallingMonster(*c, o);
            SetActionOf(c, 1);
        } else {
            SetActionOf(c, 6);
        }
        break;
    case 798:
    case 799:
        SetActionOf(c, world == 39 && services.eventDirectionStep() > 13 ? 1 : 6);
        break;
    case 871:
        if (o.CurrentAction != 7)
            SetActionOf(c, 6);
        break;
    case kPlayerModelType:
        if (IsDisguised(o)) {
            Disappear(c, 261, 262, 10);
            return;
        }
        SetActionOf(c, 231);
        break;
    default:
        SetActionOf(c, 6);
        break;
    }
    if (RestartFrame(o)) {
        services.playMonsterSound(*c);
        services.playSoundMoment(*c, 2, IsHero(c));
        if (gMapManager.InVuzavUduroz()) {
            services.playSound(94 + R(2), &o);
        } else if (o.Type == kPlayerModelType && !IsDisguised(o)) {
            const int base = gCharacterManager.GetBaseClass(c->Class);
            if (base == 2 || base == 5 || base == 7)
                services.playSound(110, &o);
            else if (base == 4)
                services.playSound(455, &o);
            else
                services.playSound(108, &o);
            if (c->Companion.Type == ItemModel(13, 37))
                services.playSound(695, &o);
        }
    }
    o.AnimationFrame = 0.001f;
}

int GetVozuveType(const CHARACTER* c)
{
    if (c == nullptr)
        return 1;
    switch (c->Companion.ExcellentFlag) {
    case 1:
        return 0;
    case 2:
        return 2;
    case 4:
        return 3;
    default:
        return 1;
    }
}
