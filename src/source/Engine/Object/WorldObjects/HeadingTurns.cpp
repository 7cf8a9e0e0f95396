#include "Engine/Object/WorldObjects/HeadingTurns.h"

#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Object.h"

namespace Engine::Object::WorldObjects {

namespace {

constexpr float kDoneWithin = 0.5f;
constexpr float kMaxRate = 540.0f;
constexpr float kAcceleration = 1440.0f;
constexpr int kSingledOutFirst = 3269;   // item group 4 index 15
constexpr int kSingledOutSecond = 3261;  // item group 4 index 7

float& Heading(TurnSubject& s)
{
    return s.body.Angle[2];
}

void Stop(TurnSubject& s)
{
    if (s.setStop != nullptr)
        s.setStop(s.body);
}

void Drop(TurnSubject& s, bool fully)
{
    s.turn.TurnPending = false;
    s.turn.TurnWalkAction = -1;
    if (fully)
        s.turn.TurnRate = 0.0f;
}

void TurnStep(TurnSubject& s)
{
    const float heading = TurnTowardsMoveHeading(s);
    s.turn.TurnFromHeading = heading;
    s.turn.TurnPending = FarAngle(heading, s.turn.MoveHeading, true) > kDoneWithin;
    if (!s.turn.TurnPending) {
        s.turn.TurnWalkAction = -1;
        s.turn.TurnDone = true;
        Stop(s);
    }
}

int ByWeapons(RiderWeapons w, int none, int both, int firstOnly, int secondOnly)
{
    const bool first = w.first != -1;
    const bool second = w.second != -1;
    if (!first && !second)
        return none;
    if (first && second)
        return both;
    return first ? firstOnly : secondOnly;
}

int ByClass(int baseClass, int elf, int third, int sixth, int other)
{
    switch (baseClass) {
    case 2: return elf;
    case 3: return third;
    case 6: return sixth;
    default: return other;
    }
}

}  // namespace

void StartStandingTurn(TurnSubject& s, float heading)
{
    s.turn.MoveHeading = heading;
    if (!s.enhanced) {
        Heading(s) = heading;
        s.turn.TurnPending = false;
        return;
    }
    if (s.turn.TurnPending && s.turn.TurnWalkAction == s.body.CurrentAction)
        Stop(s);
    s.turn.TurnStartAction = s.body.CurrentAction;
    s.turn.TurnWalkAction = -1;
    s.turn.TurnDone = false;
    s.turn.TurnFromHeading = Heading(s);
    s.turn.TurnPending = std::fabs(Heading(s) - heading) > kDoneWithin;
}

float TurnTowardsMoveHeading(TurnSubject& s)
{
    Heading(s) = StepEasedTurn(Heading(s), s.turn.MoveHeading, s.turn.TurnRate, FPS_ANIMATION_FACTOR / 25.0f,
                               kMaxRate, kAcceleration);
    return Heading(s);
}

void FinishPendingTurn(TurnSubject& s)
{
    StandingTurn& t = s.turn;
    if (!t.TurnPending)
        return;
    if (!s.enhanced) {
        if (!s.walkingPath && Heading(s) == t.TurnFromHeading) {
            t.TurnDone = true;
            Heading(s) = t.MoveHeading;
        }
        if (t.TurnWalkAction == s.body.CurrentAction)
            Stop(s);
        Drop(s, true);
        return;
    }
    if (t.TurnWalkAction == -1) {
        if (!s.dying && s.body.CurrentAction == t.TurnStartAction && !s.walkingPath) {
            if (Heading(s) != t.TurnFromHeading) {
                Drop(s, true);
                return;
            }
            if (s.setWalk != nullptr)
                s.setWalk(s.body);
            t.TurnWalkAction = s.body.CurrentAction;
            TurnStep(s);
            return;
        }
        Drop(s, !s.walkingPath);
        return;
    }
    if (s.walkingPath) {
        Drop(s, false);
        return;
    }
    if (Heading(s) == t.TurnFromHeading && s.body.CurrentAction == t.TurnWalkAction) {
        TurnStep(s);
        return;
    }
    Drop(s, true);
}

bool FollowCursorTurn(TurnSubject& s, bool follow, float heading, bool& active)
{
    if (!active)
        return false;
    if (!s.turn.TurnPending) {
        active = false;
        return s.turn.TurnDone;
    }
    if (follow)
        s.turn.MoveHeading = heading;
    return false;
}

bool CursorTurnDue(const TurnSubject& s, bool held, float cursorHeading, float& timer)
{
    if (s.body.CurrentAction == s.turn.TurnStartAction && held &&
        FarAngle(s.body.Angle[2], cursorHeading, true) > 90.0f) {
        timer += FPS_ANIMATION_FACTOR / 25.0f;
        if (timer >= 0.5f) {
            timer = 0.0f;
            return true;
        }
        return false;
    }
    timer = 0.0f;
    return false;
}

int VozuveSkillAction(int baseClass, RiderWeapons w)
{
    return baseClass == 6 ? ByWeapons(w, 262, 263, 264, 265) : ByWeapons(w, 102, 103, 104, 105);
}

int VozuveDamageAction(int baseClass, RiderWeapons w)
{
    return baseClass == 6 ? ByWeapons(w, 278, 279, 280, 281) : ByWeapons(w, 106, 107, 108, 109);
}

int VozuveRunAction(int baseClass, RiderWeapons w)
{
    const bool first = w.first != -1;
    const bool second = w.second != -1;
    if (!first && !second)
        return ByClass(baseClass, 118, 114, 270, 110);
    if (!first)
        return ByClass(baseClass, 121, 117, 273, 113);
    if (second && w.first != kSingledOutFirst && w.second != kSingledOutSecond)
        return ByClass(baseClass, 119, 115, 271, 111);
    if (!second)
        return ByClass(baseClass, 120, 116, 272, 112);
    if (w.second == kSingledOutSecond)
        return 120;
    return 121;  // the first is the singled-out model
}

int VozuveWalkAction(int baseClass, RiderWeapons w)
{
    if (baseClass == 6)
        return ByWeapons(w, 266, 269, 267, 268);
    const bool first = w.first != -1;
    const bool second = w.second != -1;
    if (!first && !second)
        return 126;
    if (!first)
        return 129;
    if (!second || w.second == kSingledOutSecond)
        return 128;
    if (w.first == kSingledOutFirst)
        return 129;
    return 127;
}

}  // namespace Engine::Object::WorldObjects
