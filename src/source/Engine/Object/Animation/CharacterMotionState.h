#pragma once
// Per-slot state of the character animation that the character record does
// not carry: the lightning of a shock and the thrown-body flight of a death.
// One record per table slot (the spare included); a slot's record is put
// back to rest when the slot is created anew (ResetMotionState) and when the
// table is reset for tests. Main thread only.

class CHARACTER;

namespace Engine::Object {

struct CharacterMotionState {
    float shockTime = 0.0f;       ///< frames of lightning left
    bool falling = false;         ///< the body is being thrown
    float launchPoint[3] = {};    ///< where a throw started
    float launchAngle[3] = {};    ///< direction of the throw (degrees)
    float distance = 0.0f;        ///< travelled along the throw
    float speed = 0.0f;           ///< distance per step
    float heightOffset = 0.0f;    ///< above the launch point
    float verticalSpeed = 0.0f;
    float gravity = 0.0f;
    float fallSpeed = 0.0f;       ///< a toppling monster's sinking speed
    float driftStep = 0.0f;       ///< growing step of a drifting body
    float spin[3] = {};           ///< tumbling speeds (degrees per frame)
    float attackTargetKey = -1.0f;    ///< key of the last attack's target
    int skillTargetIndex = -1;        ///< slot a targeting skill aimed at
    int skillWeaponType = -1;         ///< item type the weapon-drawing skills show
    int skillWeaponLevel = 0;
    float strikePoint[3] = {};        ///< point the spear charge keeps behind the weapon
};

/// The state of the character's slot; a character outside the table shares
/// one scratch record.
[[nodiscard]] CharacterMotionState& MotionStateOf(const CHARACTER& c);
void ResetMotionState(const CHARACTER& c);
void ResetAllMotionStates();

}  // namespace Engine::Object
