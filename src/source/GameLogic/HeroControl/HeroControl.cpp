#include "GameLogic/HeroControl/HeroControl.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Paths/LegacyPaths.h"
#include "GameLogic/HeroControl/Arrows.h"
#include "GameLogic/HeroControl/AttackRequests.h"
#include "GameLogic/HeroControl/AttackRules.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroFacts.h"
#include "GameLogic/HeroControl/HeroLook.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "GameLogic/HeroControl/MapGates.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/CharacterStats/StrifeMaps.h"
#include "Gameplay/Hero/HeroActions.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Scenes/SceneServices.h"
#include "World/MapManager/MapManager.h"

int HeroTile = 0;
float LButtonPressTime = 0.0f;
float LButtonPopTime = 0.0f;

namespace GameLogic::HeroControl {

namespace {

constexpr int kHeldForGate = 9'999'999;
constexpr int kMapChangeHold = 30;
constexpr int kShiftKey = 16;

// An attack click whose ammunition check failed ends the whole frame.
bool g_frameEnded = false;
constexpr int kNoClickAction = 230;

// Actions during which a click is taken while the hero is fully there, and
// the ones during which it is taken while the hero fades in or out.
bool ClickAllowedDuring(int action, bool fullyThere)
{
    const bool interruptible = (action >= 76 && action <= 79) || (action >= 110 && action <= 129) ||
                               (action >= 142 && action <= 144);
    if (!fullyThere)
        return interruptible || (action >= 266 && action <= 277);
    if (action >= 38 && action <= 155 && !interruptible)
        return false;
    return !((action >= 156 && action <= 185) || (action >= 246 && action <= 256) ||
             (action >= 289 && action <= 302));
}

void StopHero()
{
    if (const auto& stop = GetHeroControlServices().stopHero)
        stop(*Hero);
}

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < kMaxCharactersClient && CharactersClient != nullptr;
}

int TileOf(float coordinate)
{
    return static_cast<int>(coordinate / 100.0f);
}

bool FindHeroPath(int x, int y)
{
    return PathFinding2(Hero->PositionX, Hero->PositionY, x, y, &Hero->Path, 0.0f, 2);
}

bool Ask(const std::function<bool()>& f)
{
    return f && f();
}

int BowType()
{
    const auto& f = GetHeroControlServices().heroBowType;
    return f ? f() : 0;
}

void ClickCharacter()
{
    const auto& services = GetHeroControlServices();
    if (Hero->Walking != 0 && Hero->WalkPurpose == 0 && HeroBaseClass() == 2 && BowType() != 0 &&
        services.sendInstantMove)
        services.sendInstantMove(static_cast<std::uint8_t>(Hero->PositionX), static_cast<std::uint8_t>(Hero->PositionY));
    Hero->WalkPurpose = 3;
    Attacking = 1;
    ActionTarget = SelectedCharacter;
    const CHARACTER& target = CharactersClient[SelectedCharacter];
    TargetX = TileOf(target.Object.Position[0]);
    TargetY = TileOf(target.Object.Position[1]);
    if (!CheckWall(Hero->PositionX, Hero->PositionY, TargetX, TargetY))
        return;
    if (FindHeroPath(TargetX, TargetY) && BowType() == 0 && Hero->MonsterIndex != 9)
        SendMove(Hero, &Hero->Object);
    else if (CheckArrow())
        Action(Hero, &Hero->Object, true);
    else
        g_frameEnded = true;
}

void ClickOperate()
{
    const OBJECT* o = Operates[static_cast<std::size_t>(SelectedOperate)].Owner;
    if (o == nullptr)
        return;
    TargetX = TileOf(o->Position[0]);
    TargetY = TileOf(o->Position[1]);
    if (TargetX < 0 || TargetY < 0 || TargetX > 255 || TargetY > 255)
        return;
    const std::uint16_t word = TerrainWall[static_cast<std::size_t>(TargetY * 256 + TargetX)];
    if (!(word == 0 || word == 1 || word == 64) || Hero->Walking != 0)
        return;
    Hero->WalkPurpose = 4;
    TargetType = o->Type;
    TargetAngle = o->Angle[2];
    if (FindHeroPath(TargetX, TargetY))
        SendMove(Hero, &Hero->Object);
    else
        Action(Hero, &Hero->Object, true);
}

void ClickGround()
{
    const auto& keyHeld = GetHeroControlServices().keyHeld;
    if (keyHeld && keyHeld(kShiftKey))
        return;
    const auto& pick = GetHeroControlServices().pickGround;
    int x = 0;
    int y = 0;
    if (!pick || !pick(x, y) || Hero->Object.Live == 0)
        return;
    TargetX = static_cast<std::uint8_t>(x);
    TargetY = static_cast<std::uint8_t>(y);
    const std::uint16_t word = TerrainWall[static_cast<std::size_t>((TargetY << 8) | TargetX)];
    DontMove = word > 7 && (word & 0x60) == 0;
    if (Hero->Walking != 0) {
        const int drawnX = TileOf(Hero->Object.Position[0]);
        const int drawnY = TileOf(Hero->Object.Position[1]);
        if (std::abs(Hero->PositionX - drawnX) > 1 || std::abs(Hero->PositionY - drawnY) > 1)
            return;
    }
    if (TargetX == Hero->PositionX && TargetY == Hero->PositionY) {
        MouseUpdateTime = 0;
        return;
    }
    if (FindHeroPath(TargetX, TargetY)) {
        Hero->WalkPurpose = 0;
        SendMove(Hero, &Hero->Object);
        if (const auto& marker = GetHeroControlServices().renewGroundMarker)
            marker(TargetX, TargetY);
    } else {
        MouseUpdateTime = 0;
    }
}

void HandleClick()
{
    if (const auto& swap = GetHeroControlServices().swapWeaponIntoMainHand)
        swap();
    MouseUpdateTime = 0;
    if (Hero->SafeZone == 0 && ValidSlot(SelectedCharacter) && CheckAttack()) {
        ClickCharacter();
    } else if (SelectedOperate >= 0 && SelectedOperate < static_cast<int>(Operates.size())) {
        ClickOperate();
    } else if (SelectedNpc != -1) {
        if (!Ask(GetHeroControlServices().npcWindowsOpen))
            WalkToNpc(SelectedNpc);
    } else if (SelectedItem != -1) {
        WalkToGroundItem(SelectedItem);
    } else {
        ClickGround();
    }
}

void FollowStep()
{
    if (!ValidSlot(g_iFollowCharacter))
        return;
    const CHARACTER& followed = CharactersClient[g_iFollowCharacter];
    if (followed.Object.Live == 0) {
        g_iFollowCharacter = -1;
        return;
    }
    Hero->WalkPurpose = 0;
    ActionTarget = g_iFollowCharacter;
    TargetX = TileOf(followed.Object.Position[0]);
    TargetY = TileOf(followed.Object.Position[1]);
    if (FindHeroPath(TargetX, TargetY))
        SendMove(Hero, &Hero->Object);
}

void Walk()
{
    if (Hero->Object.Buff.isBuff({eBuffState{57}, eBuffState{65}})) {
        StopHero();
        return;
    }
    if (!WalkPathFrame(Hero, FRAME_REFERENCE_FRAMES)) {
        Hero->Object.Buff.UnRegisterBuff(eBuffState{26});
        return;
    }
    Hero->Walking = 0;
    StopHero();
    StandTime = 0;
    if (Hero->WalkPurpose == 4 || CheckArrow())
        Action(Hero, &Hero->Object, true);
    else if (HeroBaseClass() != 2)
        Action(Hero, &Hero->Object, true);
}

}  // namespace

bool ClickTaken()
{
    return MouseUpdateTime >= MouseUpdateTimeMax && !s_bIgnoreHeldClickAfterNpcTalk &&
           !WalkRequestTooRecent(std::chrono::steady_clock::now());
}

}  // namespace GameLogic::HeroControl

void MoveHero()
{
    using namespace GameLogic::HeroControl;
    if (!MouseLButton)
        s_bIgnoreHeldClickAfterNpcTalk = false;
    if (Hero == nullptr)
        return;
    const auto& services = GetHeroControlServices();
    if ((services.controlSuspended && services.controlSuspended(*Hero)) || Hero->Object.CurrentAction == 245)
        return;
    if (SelectedCharacter != -1 && Hero->Object.Buff.isBuff(eBuffState{26}))
        return;
    if (Hero->DeathTime > 0.0f) {
        if (services.cancelGoTo)
            services.cancelGoTo();
        return;
    }
    if (Hero->Object.Buff.isBuff({eBuffState{61}, eBuffState{72}}) || Hero->Object.Live == 0)
        return;
    if (Hero->PushTime > 0.0f) {
        if (Ask(services.autoAttack) && Attacking != -1 && SelectedCharacter != -1)
            Attack(Hero);
        return;
    }

    if (LoadingWorld > 0) {
        const int before = LoadingWorld--;
        if (before == kHeldForGate || before == kMapChangeHold)
            StopHero();
        if (LoadingWorld > kMapChangeHold)
            return;
    }

    if (g_serverWalkWatch.active != 0 && Hero->Walking == 0) {
        g_serverWalkWatch.active = 0;
        if (Hero->PositionX != g_serverWalkWatch.X || Hero->PositionY != g_serverWalkWatch.Y)
            LetHeroStop(nullptr, 0);
    }

    if (services.goToTick)
        services.goToTick();
    if (MouseRButtonPush && ValidSlot(SelectedCharacter) && services.offerFriendName &&
        !Gameplay::CharacterStats::IsStrifeMap(gMapManager.WorldActive))
        services.offerFriendName(CharactersClient[SelectedCharacter].Name);

    const bool lookAtCursor = UpdateHeadLook(*Hero);
    if (Hero->Walking != 0) {
        ClearCursorTurn();
        Walk();
    } else {
        TurnTowardCursor(*Hero, lookAtCursor);
    }

    CheckGate();

    const bool overInterface = MouseOnWindow || (services.mouseOverInterface && services.mouseOverInterface());
    if (!overInterface) {
        if (ClickTaken()) {
            const bool pushed = MouseLButtonPush;
            MouseLButtonPush = false;
            const bool autoTarget = Ask(services.autoAttack) && gMapManager.WorldActive != 6 &&
                                    !(gMapManager.WorldActive >= 0 && gMapManager.InVuzavUduroz()) &&
                                    Attacking == 1 && SelectedCharacter != -1;
            if (!MouseLButton && !pushed && !autoTarget) {
                LButtonPopTime = static_cast<float>(WorldTime);
                LButtonPressTime = 0.0f;
                FollowStep();
            } else {
                g_iFollowCharacter = -1;
                LButtonPressTime = (static_cast<float>(WorldTime) - LButtonPopTime) / 1'000'000.0f;
                const OBJECT& o = Hero->Object;
                const bool fullyThere = o.TeleportState != 1 && o.TeleportState != 2 && o.Alpha >= 0.7f;
                if (LButtonPressTime >= 3600.0f) {
                    MouseLButtonPush = MouseLButton = false;
                } else if (o.CurrentAction != kNoClickAction && ClickAllowedDuring(o.CurrentAction, fullyThere)) {
                    g_frameEnded = false;
                    HandleClick();
                    if (g_frameEnded)
                        return;
                }
            }
        } else {
            FollowStep();
        }
        ++MouseUpdateTime;
    }

    Attack(Hero);
    const int cell = std::clamp(static_cast<int>(Hero->Object.Position[1]) / 100 * 256 +
                                    static_cast<int>(Hero->Object.Position[0]) / 100,
                                0, 65535);
    HeroTile = TerrainMappingLayer1[cell];
}
