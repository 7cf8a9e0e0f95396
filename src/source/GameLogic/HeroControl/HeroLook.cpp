#include "GameLogic/HeroControl/HeroLook.h"

#include <algorithm>
#include <cmath>

#include "Core/Input/LegacyMouse.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/HeadingTurns.h"
#include "GameLogic/HeroControl/AttackRequests.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Scenes/Cameras/CameraState.h"
#include "World/MapManager/MapManager.h"

namespace GameLogic::HeroControl {

namespace {

constexpr int kLookOwnHeadingAction = 249;
constexpr int kNoLookAction = 66;
constexpr int kNoTurnAction = 61;
constexpr int kStandFramesBeforeTurn = 39;
constexpr std::uint8_t kTurnReport = 122;

bool s_turningToCursor = false;
float s_cursorAwaySeconds = 0.0f;

float CameraYaw()
{
    return g_Camera.angle[2];
}

float CursorHeading()
{
    return CreateAngle(static_cast<float>(MouseX), static_cast<float>(MouseY), kHalfScreenWidth, 180.0f);
}

// The hero's turn fields as the shared turn machine sees them; written back
// by Store.
struct HeroTurn {
    explicit HeroTurn(CHARACTER& c) : hero(c), subject{c.Object, turn}
    {
        turn.MoveHeading = c.TurnTargetAngle;
        turn.TurnPending = c.TurnPending != 0;
        turn.TurnFromHeading = c.TurnStartAngle;
        turn.TurnWalkAction = c.TurnWalkAction;
        turn.TurnRate = c.TurnSpeed;
        turn.TurnStartAction = c.TurnStandAction;
        turn.TurnDone = c.TurnFinished != 0;
        subject.enhanced = true;
        subject.dying = c.DeathTime > 0.0f;
        subject.setStop = [](OBJECT&) { SetPlayerStop(Hero); };
        subject.setWalk = [](OBJECT&) { SetPlayerWalk(Hero); };
    }
    void Store()
    {
        hero.TurnTargetAngle = turn.MoveHeading;
        hero.TurnPending = turn.TurnPending ? 1 : 0;
        hero.TurnStartAngle = turn.TurnFromHeading;
        hero.TurnWalkAction = turn.TurnWalkAction;
        hero.TurnSpeed = turn.TurnRate;
        hero.TurnStandAction = turn.TurnStartAction;
        hero.TurnFinished = turn.TurnDone ? 1 : 0;
    }
    CHARACTER& hero;
    Engine::Object::WorldObjects::StandingTurn turn;
    Engine::Object::WorldObjects::TurnSubject subject;
};

bool AutoAttackHoldsTarget()
{
    const auto& f = GetHeroControlServices().autoAttack;
    const int world = gMapManager.WorldActive;
    return f && f() && Attacking != -1 && world != 6 && !(world >= 0 && gMapManager.InVuzavUduroz());
}

}  // namespace

bool ActionAllowsTurn(int action)
{
    return action < 38 || (action >= 156 && action <= 232) || action == 234 || (action >= 236 && action <= 238) ||
           (action >= 241 && action <= 254) || (action >= 257 && action <= 288) || action >= 303;
}

bool UpdateHeadLook(CHARACTER& hero)
{
    OBJECT& o = hero.Object;
    float look = o.Angle[2];
    bool atCursor = false;
    if (o.CurrentAction != kLookOwnHeadingAction) {
        const float a = CreateAngle(kHalfScreenWidth, 180.0f, static_cast<float>(MouseX), static_cast<float>(MouseY));
        int t = (static_cast<int>(a + o.Angle[2] + CameraYaw()) + 360) % 360;
        t = std::clamp(t, 120, 240);
        look = static_cast<float>((t + 180) % 360);
        atCursor = true;
    }
    o.HeadAngle[2] = 0.0f;
    if (AutoAttackHoldsTarget() || o.CurrentAction == kLookOwnHeadingAction || o.CurrentAction == kNoLookAction)
        atCursor = false;
    if (atCursor) {
        o.HeadAngle[0] = look;
        o.HeadAngle[1] = (180.0f - static_cast<float>(std::min(MouseY, 480))) * 0.05f;
    } else {
        o.HeadAngle[0] = 0.0f;
        o.HeadAngle[1] = 0.0f;
    }
    return atCursor;
}

void ClearCursorTurn()
{
    s_turningToCursor = false;
    s_cursorAwaySeconds = 0.0f;
}

void TurnTowardCursor(CHARACTER& hero, bool lookAtCursor)
{
    OBJECT& o = hero.Object;
    const bool allowedAction = lookAtCursor && hero.AttackTime == 0.0f && ActionAllowsTurn(o.CurrentAction);
    const bool allowed = !MouseOnWindow && hero.DeathTime == 0.0f && allowedAction;
    if (!Engine::Characters::Detail::s_enhancedMovement) {
        ++StandTime;
        ClearCursorTurn();
        if (StandTime <= kStandFramesBeforeTurn || !allowed)
            return;
        StandTime = 0;
        const int z = ((360 - static_cast<int>(CursorHeading() + CameraYaw())) % 360 + 360) % 360;
        if (HeadingOctant(static_cast<float>(z)) == HeadingOctant(o.Angle[2]))
            return;
        if (o.CurrentAction != kNoTurnAction)
            o.Angle[2] = static_cast<float>(z);
        SendRequestAction(o, kTurnReport);
        return;
    }
    float target = 0.0f;
    if (allowed || s_turningToCursor) {
        target = std::fmod(360.0f - (CursorHeading() + CameraYaw()), 360.0f);
        if (target < 0.0f)
            target += 360.0f;
    }
    HeroTurn turn(hero);
    if (s_turningToCursor) {
        if (Engine::Object::WorldObjects::FollowCursorTurn(turn.subject, allowed, target, s_turningToCursor))
            SendRequestAction(o, kTurnReport);
    } else if (Engine::Object::WorldObjects::CursorTurnDue(turn.subject, allowed, target, s_cursorAwaySeconds)) {
        Engine::Object::WorldObjects::StartStandingTurn(turn.subject, target);
        s_turningToCursor = turn.turn.TurnPending;
    }
    turn.Store();
}

}  // namespace GameLogic::HeroControl
