#include "GameLogic/HeroControl/HeroControl.h"

#include <algorithm>
#include <chrono>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Paths/LegacyPaths.h"
#include "GameLogic/HeroControl/AttackRequests.h"
#include "GameLogic/HeroControl/AttackRules.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "GameLogic/HeroControl/MapGates.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroActions.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Scenes/SceneServices.h"

int HeroTile = 0;

namespace GameLogic::HeroControl {

namespace {

constexpr int kHeldForGate = 9'999'999;
constexpr int kMapChangeHold = 30;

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

void ClickCharacter()
{
    Hero->WalkPurpose = 3;
    Attacking = 1;
    ActionTarget = SelectedCharacter;
    const CHARACTER& target = CharactersClient[SelectedCharacter];
    TargetX = TileOf(target.Object.Position[0]);
    TargetY = TileOf(target.Object.Position[1]);
    if (!CheckWall(Hero->PositionX, Hero->PositionY, TargetX, TargetY))
        return;
    if (FindHeroPath(TargetX, TargetY) && Hero->MonsterIndex != 9)
        SendMove(Hero, &Hero->Object);
    else
        Action(Hero, &Hero->Object, true);
}

void ClickGround()
{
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
    } else {
        MouseUpdateTime = 0;
    }
}

void HandleClick()
{
    MouseUpdateTime = 0;
    if (Hero->SafeZone == 0 && ValidSlot(SelectedCharacter) && CheckAttack()) {
        ClickCharacter();
    } else if (SelectedNpc != -1) {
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
    if (Hero == nullptr || Hero->Object.Live == 0 || Hero->DeathTime > 0.0f)
        return;
    if (Hero->Object.Buff.isBuff({eBuffState{61}, eBuffState{72}}))
        return;
    if (Hero->PushTime > 0.0f)
        return;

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

    if (Hero->Walking != 0)
        Walk();
    else
        ++StandTime;

    CheckGate();

    const auto& services = GetHeroControlServices();
    const bool overInterface = MouseOnWindow || (services.mouseOverInterface && services.mouseOverInterface());
    if (!overInterface) {
        if (ClickTaken()) {
            const bool pushed = MouseLButtonPush;
            MouseLButtonPush = false;
            if (MouseLButton || pushed) {
                g_iFollowCharacter = -1;
                HandleClick();
            } else {
                FollowStep();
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
