#include "GameLogic/HeroControl/AttackRequests.h"

#include <cstdlib>
#include <functional>

#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/WindowsCompat.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "GameLogic/HeroControl/ArrivalActions.h"
#include "GameLogic/HeroControl/AttackRules.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroFacts.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroSession.h"
#include "World/MapManager/MapManager.h"

int g_dwLatestMagicTick = 0;
std::uint16_t g_byLastSkillSerialNumber = 0;
int CurrentSkill = 0;

namespace GameLogic::HeroControl {

namespace {

constexpr int kMagicSpacingMs = 300;
SiegeRunning g_siegeRunning = nullptr;

}  // namespace

void SetSiegeRunning(SiegeRunning check)
{
    g_siegeRunning = check;
}

bool TargetedSkillDue(int skill, std::uint32_t nowMs)
{
    if (skill == 40 || skill == 261 || skill == 263)
        return true;
    const auto elapsed = static_cast<std::int64_t>(nowMs) - static_cast<std::int64_t>(g_dwLatestMagicTick);
    return std::llabs(elapsed) > kMagicSpacingMs;
}

}  // namespace GameLogic::HeroControl

using namespace GameLogic::HeroControl;

bool IsCanBCSkill(int skill)
{
    switch (skill) {
    case 44: case 45: case 46: case 57: case 73: case 74: case 269:
        return g_siegeRunning != nullptr && g_siegeRunning();
    default:
        return true;
    }
}

void SendRequestMagic(int skill, int target)
{
    if (!IsCanBCSkill(skill))
        return;
    const std::uint32_t now = GetTickCount();
    if (!TargetedSkillDue(skill, now))
        return;
    g_dwLatestMagicTick = static_cast<int>(now);
    if (const auto& send = GetHeroControlServices().sendTargetedSkill)
        send(static_cast<std::uint16_t>(skill), static_cast<std::uint16_t>(target));
}

void SendRequestMagicContinue(int skill, int x, int y, int direction, std::uint8_t, std::uint8_t,
                              std::uint16_t target, std::uint8_t* serial)
{
    CurrentSkill = skill;
    std::uint8_t sent = 0;
    if (serial != nullptr) {
        ++g_byLastSkillSerialNumber;
        if (g_byLastSkillSerialNumber > 50)
            g_byLastSkillSerialNumber = 1;
        sent = static_cast<std::uint8_t>(g_byLastSkillSerialNumber);
        *serial = sent;
    }
    if (const auto& send = GetHeroControlServices().sendAreaSkill)
        send(static_cast<std::uint16_t>(skill), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
             static_cast<std::uint8_t>(direction), target, sent);
}

void SendRequestAction(OBJECT& o, std::uint8_t code)
{
    if (const auto& send = GetHeroControlServices().sendAnimation)
        send(static_cast<std::uint8_t>(HeadingOctant(o.Angle[2])), code);
}

namespace {

// Skills that still need a right press while the automatic attack holds a
// target the rules do not let the hero attack.
bool NeedsPressWithoutAttack(int skill)
{
    switch (skill) {
    case 8: case 9: case 10: case 12: case 14: case 24: case 41: case 42: case 52: case 54: case 55: case 56:
    case 62: case 65: case 78: case 230: case 381: case 385: case 388: case 414: case 416: case 418: case 456:
    case 481: case 482: case 486: case 487: case 490: case 512: case 516: case 518:
        return true;
    default:
        return (skill >= 235 && skill <= 238) || (skill >= 330 && skill <= 333);
    }
}

void ClearRightButton()
{
    MouseRButtonPop = MouseRButtonPush = MouseRButton = false;
    MouseRButtonPress = 0;
}

bool Ask(const std::function<bool()>& f)
{
    return f && f();
}

}  // namespace

float RButtonPressTime = 0.0f;
float RButtonPopTime = 0.0f;

void Attack(CHARACTER* hero)
{
    if (hero == nullptr)
        return;
    const auto& services = GetHeroControlServices();
    if (MouseLButtonPush && (MouseOnWindow || Ask(services.mouseOverInterface))) {
        ClearRightButton();
        return;
    }
    OBJECT& o = hero->Object;
    if (o.Buff.isBuff({eBuffState{61}, eBuffState{72}, eBuffState{98}}))
        return;
    if (o.TeleportState == 1) {
        o.Alpha -= 0.1f * FPS_ANIMATION_FACTOR;
        if (o.Alpha < 0.1f)
            o.TeleportState = 2;
    }
    if (o.TeleportState == 2)
        return;

    int skill = HeroSlotSkill();
    const float distance = services.skillDistance ? services.skillDistance(skill) : 0.0f;
    skill = NormaliseMasterSkill(skill);

    bool pressed = false;
    if (MouseRButtonPress != 0) {
        if (MouseRButtonPop || (skill == 40 && SkillKeyPush(skill))) {
            ClearRightButton();
            pressed = true;
        } else {
            ++MouseRButtonPress;
        }
    } else if ((MouseRButtonPush || MouseRButton) && !MouseLButton && !MouseLButtonPush && hero->Walking == 0) {
        if (skill == 40) {
            if (!(o.TeleportState == 0 || o.TeleportState == 3))
                return;
            if (services.teleportEnergyReached && !services.teleportEnergyReached())
                return;
            MouseRButtonPress = 1;
            skill = 58;
        }
        if (services.restorePickedItem)
            services.restorePickedItem();
        MouseRButtonPush = false;
        pressed = true;
    }

    const int world = gMapManager.WorldActive;
    if (world != 6 && SelectedCharacter >= 0 && SelectedCharacter < kMaxCharactersClient &&
        Ask(services.autoAttack) && Attacking == 2 && !(world >= 0 && gMapManager.InVuzavUduroz())) {
        if (CheckAttack() || !NeedsPressWithoutAttack(skill))
            pressed = true;
    }

    if (!pressed) {
        RButtonPopTime = static_cast<float>(WorldTime);
        RButtonPressTime = 0.0f;
        return;
    }
    RButtonPressTime = (static_cast<float>(WorldTime) - RButtonPopTime) / 1'000'000.0f;
    if (RButtonPressTime >= 3600.0f) {
        MouseRButtonPop = MouseRButtonPush = MouseRButton = false;
        return;
    }
    g_iFollowCharacter = -1;
    if (!o.Buff.isBuff(eBuffState{18}) && services.petTakesCommand && services.petTakesCommand(*hero))
        return;
    // The skill execution reports whether a skill went out; until it is
    // installed nothing is sent.
    if (services.executeSkill)
        static_cast<void>(services.executeSkill(*hero, skill, distance));
}

bool SkillKeyPush(int skill)
{
    return skill == 40 && MouseLButtonPush;
}

int FindHotKey(int skill)
{
    if (CharacterAttribute == nullptr)
        return 0;
    for (int slot = 0; slot < 64; ++slot)
        if (CharacterAttribute->Skill[slot] == skill)
            return slot;
    return 0;
}

void SetActionClass(CHARACTER* c, OBJECT* o, int action, int code)
{
    if (c == nullptr || o == nullptr || Hero == nullptr)
        return;
    const int current = o->CurrentAction;
    const bool idle = (current >= 1 && current <= 14) || current == 142 || current == 261 ||
                      (current >= 283 && current <= 286);
    if (!idle)
        return;
    const int base = HeroBaseClass();
    if ((base == 2 || base == 5 || base == 7) && !(action >= 217 && action <= 228))
        ++action;
    SetAction(o, action, true);
    SendRequestAction(Hero->Object, static_cast<std::uint8_t>(code));
}
