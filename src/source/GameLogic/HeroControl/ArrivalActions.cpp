#include "GameLogic/HeroControl/ArrivalActions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "Core/Input/LegacyMouse.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/Paths/LegacyPaths.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "GameLogic/HeroControl/AttackRequests.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroFacts.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroActions.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/World/ItemMoves.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

MovementSkill g_MovementSkill;

namespace GameLogic::HeroControl {

namespace {

constexpr int kMoneyItemType = 7183;

constexpr std::array<SkillReplacement, 23> kReplacements = {{
    {339, 336}, {340, 337}, {342, 339}, {343, 340}, {363, 360}, {390, 2},   {391, 39},  {392, 40},
    {393, 391}, {394, 390}, {406, 404}, {459, 221}, {460, 222}, {472, 470}, {519, 65},  {520, 518},
    {522, 517}, {523, 238}, {561, 560}, {562, 558}, {563, 559}, {564, 265}, {566, 564},
}};

bool In(int skill, std::initializer_list<int> list)
{
    for (const int s : list)
        if (s == skill)
            return true;
    return false;
}

void SystemLog(std::wstring_view text, int type)
{
    if (const auto& log = GetHeroControlServices().systemLog)
        log(text, type);
}

int BaseClass()
{
    return HeroBaseClass();
}

void PickUp()
{
    if (Items == nullptr || ItemKey < 0 || ItemKey >= kMaxGroundItems)
        return;
    ITEM_t& item = Items[ItemKey];
    const auto& services = GetHeroControlServices();
    const auto send = [&] {
        SendGetItem = ItemKey;
        if (services.sendPickUp)
            services.sendPickUp(static_cast<std::uint16_t>(ItemKey));
    };
    if (item.Item.Type == kMoneyItemType && SendGetItem == -1) {
        send();
        return;
    }
    if (!(services.inventoryHasFreePlace && services.inventoryHasFreePlace())) {
        SystemLog(L"Inventory is full.", 3);
        item.Object.Gravity = 50.0f;
        item.Object.Position[2] = RequestTerrainHeight(item.Object.Position[0], item.Object.Position[1]) + 3.0f;
        return;
    }
    if (SendGetItem == -1)
        send();
}

void Hit(CHARACTER& c, OBJECT& o)
{
    if (CharactersClient == nullptr || ActionTarget < 0 || ActionTarget >= kMaxCharactersClient)
        return;
    CHARACTER& target = CharactersClient[ActionTarget];
    TargetX = static_cast<int>(target.Object.Position[0] / 100.0f);
    TargetY = static_cast<int>(target.Object.Position[1] / 100.0f);
    if (c.SafeZone != 0)
        return;
    const float reach = GetHeroControlServices().hitReach ? GetHeroControlServices().hitReach() : 1.8f;
    if (CheckTile(&c, &o, reach)) {
        MouseUpdateTime = MouseUpdateTimeMax;
        c.AttackTime = 1.0f;
        o.Angle[2] = CreateAngle2D(o.Position, target.Object.Position);
        LetHeroStop(nullptr, 0);
        c.Walking = 0;
        c.TargetIndex = static_cast<std::int16_t>(ActionTarget);
        if (const auto& send = GetHeroControlServices().sendHit)
            send(static_cast<std::uint16_t>(target.Key), 120, static_cast<std::uint8_t>(HeadingOctant(o.Angle[2])));
    } else if (BaseClass() == 2 &&
               PathFinding2(c.PositionX, c.PositionY, TargetX, TargetY, &c.Path, reach, 2)) {
        c.Walking = 1;
    }
}

bool Ask(const std::function<bool()>& f)
{
    return f && f();
}

bool SitsHigher(int baseClass)
{
    return baseClass == 2 || baseClass == 5 || baseClass == 7;
}

void UseWorldObject(CHARACTER& c, OBJECT& o)
{
    if (std::abs(c.PositionX - TargetX) > 1 || std::abs(c.PositionY - TargetY) > 1)
        return;
    const auto& services = GetHeroControlServices();
    const ObjectUse use = UseOfWorldObject(gMapManager.WorldActive, TargetType, Ask(services.inSiegeMap),
                                           Ask(services.castleGuildMaster), Ask(services.revuzuzSecondStage));
    const bool higher = SitsHigher(BaseClass());
    if (use == ObjectUse::Special) {
        o.Angle[2] = TargetAngle;
        SetAction(&o, higher ? 238 : 237);
        SendRequestAction(o, 130);
        return;
    }
    if (use == ObjectUse::SeatWithAngle || use == ObjectUse::PoseWithAngle)
        o.Angle[2] = TargetAngle;
    const auto x = static_cast<std::uint8_t>(TargetX);
    const auto y = static_cast<std::uint8_t>(TargetY);
    SendCharacterMove(static_cast<std::uint16_t>(c.Key), o.Angle[2], 1, &x, &y, x, y);
    c.Path.PathNum = 0;
    if (use == ObjectUse::Pose || use == ObjectUse::PoseWithAngle) {
        SetAction(&o, higher ? 240 : 239);
        SendRequestAction(o, 129);
    } else if (use == ObjectUse::Seat || use == ObjectUse::SeatWithAngle) {
        if (Ask(services.ridesMount) && c.SafeZone == 0)
            return;
        SetAction(&o, higher ? 235 : 233);
        SendRequestAction(o, 128);
    }
    if (services.playSound)
        services.playSound(30, o);
}

void CastMovementSkill(CHARACTER& c, OBJECT& o)
{
    const auto& services = GetHeroControlServices();
    int original = g_MovementSkill.skill;
    if (g_MovementSkill.fromList != 0) {
        if (CharacterAttribute == nullptr || g_MovementSkill.skill < 0 || g_MovementSkill.skill >= kMaxHeroSkills)
            return;
        original = CharacterAttribute->Skill[g_MovementSkill.skill];
    }
    const int skill = NormaliseMasterSkill(original);
    if (services.continueDezeVidaraCast && services.continueDezeVidaraCast(c, o, skill))
        return;
    const float range = services.skillDistance ? services.skillDistance(original) : 0.0f;
    const MovementSkillRoutine routine = RoutineOfMovementSkill(skill, c.Companion.Type);
    if (routine == MovementSkillRoutine::None)
        return;
    if (CharactersClient == nullptr || g_MovementSkill.target < 0 || g_MovementSkill.target >= kMaxCharactersClient)
        return;
    const CHARACTER& target = CharactersClient[g_MovementSkill.target];
    if (target.DeathTime > 0.0f)
        return;
    TargetX = static_cast<int>(target.Object.Position[0] / 100.0f);
    TargetY = static_cast<int>(target.Object.Position[1] / 100.0f);
    const auto cast = [&](float usedRange) {
        if (services.castClassSkill)
            services.castClassSkill(static_cast<int>(routine), c, o, skill, usedRange);
    };
    const auto approach = [&](float reach) {
        if (PathFinding2(c.PositionX, c.PositionY, TargetX, TargetY, &c.Path, reach, 2))
            c.Walking = 1;
    };
    const bool safe = c.SafeZone != 0;
    switch (routine) {
    case MovementSkillRoutine::Knight:
        cast(range);
        break;
    case MovementSkillRoutine::Wizard:
    case MovementSkillRoutine::Elf:
        if (CheckTile(&c, &o, range) && !safe) {
            if (CheckWall(c.PositionX, c.PositionY, TargetX, TargetY))
                cast(range);
        } else {
            approach(range);
        }
        break;
    default:
        if (CheckTile(&c, &o, range * 1.2f) && !safe)
            cast(range);
        else
            approach(range * 1.2f);
        break;
    }
}

}  // namespace

std::span<const SkillReplacement> AbsentMasterNodeReplacements()
{
    return kReplacements;
}

int NormaliseMasterSkill(int skill)
{
    for (int guard = 0; guard < static_cast<int>(kReplacements.size()) + 1; ++guard) {
        const int key = skill == 470 ? 469 : skill;
        bool replaced = false;
        for (const auto& r : kReplacements) {
            if (r.from == key) {
                skill = r.to;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            return key;
    }
    return skill;
}

ObjectUse UseOfWorldObject(int world, int type, bool siegeMap, bool castleGuildMaster, bool revuzuzSecondStage)
{
    switch (world) {
    case 0:
        if (type == 6 || type == 146)
            return ObjectUse::Seat;
        if (type == 145)
            return ObjectUse::SeatWithAngle;
        return type == 133 ? ObjectUse::PoseWithAngle : ObjectUse::Nothing;
    case 1:
        if (type == 59)
            return ObjectUse::Seat;
        return type == 60 ? ObjectUse::PoseWithAngle : ObjectUse::Nothing;
    case 2:
        if (type == 22 || type == 25 || type == 40 || type == 55)
            return ObjectUse::SeatWithAngle;
        if (type == 45 || type == 73)
            return ObjectUse::Seat;
        return type == 91 ? ObjectUse::PoseWithAngle : ObjectUse::Nothing;
    case 3:
        if (type == 8)
            return ObjectUse::Seat;
        return type == 38 ? ObjectUse::Special : ObjectUse::Nothing;
    case 7:
        return type == 39 ? ObjectUse::PoseWithAngle : ObjectUse::Nothing;
    case 8:
        return type == 78 ? ObjectUse::Seat : ObjectUse::Nothing;
    default:
        break;
    }
    if (siegeMap && ((type == 77 && castleGuildMaster) || type == 84))
        return ObjectUse::SeatWithAngle;
    if (revuzuzSecondStage && type == 3)
        return ObjectUse::Seat;
    if (world == 51 && type == 103)
        return ObjectUse::SeatWithAngle;
    if (world == 79 && type == 67)
        return ObjectUse::PoseWithAngle;
    return ObjectUse::Nothing;
}

MovementSkillRoutine RoutineOfMovementSkill(int skill, int companionType)
{
    if (In(skill, {1, 2, 3, 4, 7, 11, 17, 45, 73, 379, 384, 389, 480, 489}))
        return MovementSkillRoutine::Wizard;
    if ((skill >= 19 && skill <= 23) || (skill >= 326 && skill <= 329) ||
        In(skill, {43, 44, 49, 57, 60, 61, 66, 74, 336, 479, 508, 509, 514}) ||
        (skill == 47 && companionType == 7864))
        return MovementSkillRoutine::Warrior;
    if (In(skill, {26, 27, 28, 46, 51, 413, 417, 420, 422, 423, 424}))
        return MovementSkillRoutine::Elf;
    if (In(skill, {41, 55, 330, 332, 481, 490}))
        return MovementSkillRoutine::Knight;
    if (In(skill, {260, 261, 262, 264, 265, 269, 270, 551, 552, 554, 555, 558, 560}))
        return MovementSkillRoutine::Zevazuvazar;
    return MovementSkillRoutine::None;
}

void PerformArrival(CHARACTER* c, OBJECT* o, bool /*now*/)
{
    if (c == nullptr || o == nullptr)
        return;
    const auto& services = GetHeroControlServices();
    switch (c->WalkPurpose) {
    case 1:
        if (!g_bAutoGetItem) {
            if (!CheckTile(c, o, 1.5f))
                return;
            MouseUpdateTimeMax = 6;
        }
        PickUp();
        break;
    case 2:
        MouseUpdateTimeMax = 12;
        if (services.stopHero)
            services.stopHero(*c);
        c->Walking = 0;
        if (TargetNpc != -1 && services.talkToNpc && services.talkToNpc(TargetNpc))
            TargetNpc = -1;
        break;
    case 3:
        Hit(*c, *o);
        break;
    case 4:
        UseWorldObject(*c, *o);
        break;
    case 5:
        CastMovementSkill(*c, *o);
        break;
    default:
        break;
    }
}

void InstallArrivalActions()
{
    Gameplay::Hero::SetActionPerformer(&PerformArrival);
}

}  // namespace GameLogic::HeroControl
