#pragma once
// The per-frame character update of the world scene: MoveCharactersClient
// marks the occupied tiles and the view flag of every slot, runs
// MoveCharacterClient for slots 0..999 in order, dispatches the bone poses
// to the animation task pool, moves the weapon trails and waits for the
// pool. MoveCharacter is the per-character heart: model state, death and
// vanish clocks, shock, attack clock and attack end.
//
// The steps of the chain that other units own (turns, motion feel, visuals,
// pushes and deaths, attack stages, effects and end, weapon trails, pets,
// castle behaviour) are reached through CharacterUpdateSteps; pushes, deaths,
// the hero's timed states, the motion feel, the attack stage and end and the
// weapon trails start with this library's own steps (DeathAndPushing.h,
// MotionFeel.h, AttackStage.h, AttackEnd.h, WeaponTrails.h; the stage also
// records an "AttackStage" call), the others in least form (the attack effect records the call, the
// rest do nothing). Main thread only.

#include <functional>

class CHARACTER;
struct OBJECT;

/// The attack frame at which an attack ends (15 unless a skill sets it).
extern int g_iLimitAttackTime;

void MoveCharactersClient();
void MoveCharacterClient(CHARACTER* c);
void MoveCharacter(CHARACTER* c, OBJECT* o);

namespace Engine::Object {

using CharacterStepFn = std::function<void(CHARACTER&, OBJECT&)>;

struct CharacterUpdateSteps {
    CharacterStepFn finishPendingTurn;
    CharacterStepFn updateFlightFeel;
    CharacterStepFn updateTurnLag;
    CharacterStepFn updateSlopeLean;
    CharacterStepFn updateSnapTurn;
    CharacterStepFn moveVisual;
    CharacterStepFn moveCastleMonster;
    CharacterStepFn heroAttributeCalc;
    CharacterStepFn pushingCharacter;
    CharacterStepFn deadCharacter;
    CharacterStepFn attackStage;
    CharacterStepFn attackEffect;
    CharacterStepFn attackEnd;
    CharacterStepFn setBuildTimeLocation;
    CharacterStepFn createWeaponBlur;
    CharacterStepFn movePet;
    /// The 2D view test of a ground point in tile units.
    std::function<bool(float x, float y, float range)> viewTest;
};

[[nodiscard]] CharacterUpdateSteps& GetCharacterUpdateSteps();
void ResetCharacterUpdateSteps();

}  // namespace Engine::Object
