#include "GameLogic/HeroControl/AttackRequests.h"

#include <cstdlib>

#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/WindowsCompat.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/HeroControl/AttackRules.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroSession.h"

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

void Attack(CHARACTER* hero)
{
    if (hero == nullptr)
        return;
    const auto& services = GetHeroControlServices();
    if (MouseLButtonPush && (MouseOnWindow || (services.mouseOverInterface && services.mouseOverInterface()))) {
        MouseRButtonPop = MouseRButtonPush = MouseRButton = false;
        MouseRButtonPress = 0;
        return;
    }
    if (hero->Object.Buff.isBuff({eBuffState{61}, eBuffState{72}, eBuffState{98}}))
        return;
    bool pressed = false;
    if (MouseRButtonPress != 0) {
        if (MouseRButtonPop) {
            MouseRButtonPop = MouseRButtonPush = MouseRButton = false;
            MouseRButtonPress = 0;
            pressed = true;
        } else {
            ++MouseRButtonPress;
        }
    } else if ((MouseRButtonPush || MouseRButton) && !MouseLButton && !MouseLButtonPush && hero->Walking == 0) {
        MouseRButtonPress = 1;
        MouseRButtonPush = false;
        pressed = true;
    }
    if (!pressed)
        return;
    g_iFollowCharacter = -1;
    const int skill = hero->Skill;
    const float distance = services.skillDistance ? services.skillDistance(skill) : 0.0f;
    // Hands the skill to the skill execution; until it is installed nothing
    // is sent.
    if (services.executeSkill)
        static_cast<void>(services.executeSkill(*hero, skill, distance));
}
