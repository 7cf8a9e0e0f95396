#pragma once
// The standing-turn machine of characters and the riding actions of a
// character on a vozuve, over their own state so that the character record
// can embed it: a character turns to a new heading at once (plain movement)
// or eases toward it with a walking animation (enhanced movement), and a
// pending turn is dropped as soon as anything else turns or moves it.
//
// Headings are degrees; time steps come from the frame-rate factor
// (FPS_ANIMATION_FACTOR / 25 seconds a frame). Main thread only.

#include <cstdint>

struct OBJECT;

namespace Engine::Object::WorldObjects {

/// The turn fields of a character.
struct StandingTurn {
    float MoveHeading = 0.0f;      // heading to face
    bool TurnPending = false;      // a standing turn is in progress
    float TurnFromHeading = 0.0f;  // heading the turn code last set
    std::int32_t TurnWalkAction = -1;  // walking action an eased turn started; -1 none
    float TurnRate = 0.0f;         // degrees per second of the eased turn
    std::int32_t TurnStartAction = 0;  // action when the turn began
    bool TurnDone = false;         // a standing turn has finished
};

/// What the turn machine needs of the character: its body, whether it walks
/// a path or is dying, the enhanced-movement setting, and the character
/// code's standing and walking actions.
struct TurnSubject {
    OBJECT& body;
    StandingTurn& turn;
    bool walkingPath = false;
    bool dying = false;
    bool enhanced = false;
    void (*setStop)(OBJECT& body) = nullptr;  // SetPlayerStop
    void (*setWalk)(OBJECT& body) = nullptr;  // SetPlayerWalk
};

/// Starts a turn toward `heading`: at once without enhanced movement, else
/// pending when more than 0.5 degree away.
void StartStandingTurn(TurnSubject& subject, float heading);

/// One eased step toward MoveHeading; returns the new heading.
float TurnTowardsMoveHeading(TurnSubject& subject);

/// The per-frame step of a pending turn.
void FinishPendingTurn(TurnSubject& subject);

/// While `active`: false with MoveHeading following `heading` when `follow`;
/// once no turn is pending, `active` becomes false and the result is
/// TurnDone.
bool FollowCursorTurn(TurnSubject& subject, bool follow, float heading, bool& active);

/// True once the held cursor has stayed more than 90 degrees off the heading
/// for 0.5 s of frame-rate-scaled time while the turn's start action plays.
bool CursorTurnDue(const TurnSubject& subject, bool held, float cursorHeading, float& timer);

/// What a rider holds: the model types of its two weapon parts, -1 empty.
struct RiderWeapons {
    int first = -1;
    int second = -1;
};

/// The vozuve riding actions by base class and weapons.
[[nodiscard]] int VozuveSkillAction(int baseClass, RiderWeapons weapons);
[[nodiscard]] int VozuveDamageAction(int baseClass, RiderWeapons weapons);
[[nodiscard]] int VozuveRunAction(int baseClass, RiderWeapons weapons);
[[nodiscard]] int VozuveWalkAction(int baseClass, RiderWeapons weapons);

}  // namespace Engine::Object::WorldObjects
