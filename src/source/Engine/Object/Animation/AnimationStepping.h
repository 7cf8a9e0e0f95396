#pragma once
// Animation stepping and walking: once per frame a character's frame
// advances by its action's play speed (adjusted for its state), and an
// action that played to its end hands over to the end-of-action handlers
// (StopActions.h). Walking characters move by their ground speed in the
// direction they face and stand on the terrain; the hero walks in sub-steps
// when a frame is long; other characters start walking toward the tile the
// server gave them. Main thread only.

class BMD;
class CHARACTER;
struct OBJECT;

/// Ground speed per 25-fps frame; may set RunTime to 40 for fixed-speed mounts.
[[nodiscard]] float CharacterMoveSpeed(CHARACTER* c);
/// Advances the frame; false when the action has played to its end (or a
/// freezing buff holds it: then nothing advances).
bool CharacterAnimation(CHARACTER* c, OBJECT* o);
/// The per-frame animation with the end-of-action hand-over.
void AnimationCharacter(CHARACTER* c, OBJECT* o, BMD* model);
/// One movement step along `heading` at `momentum` of the ground speed.
void MoveCharacterPosition(CHARACTER* c, float heading, float momentum);
void MoveCharacterPosition(CHARACTER* c);
/// The world point of an offset in the object's own axes.
void CalcAddPosition(OBJECT* o, float x, float y, float z, float out[3]);
/// The hero's walking in sub-steps of at most one reference frame (at most
/// ten); true when the path ended.
bool WalkPathFrame(CHARACTER* c, float frames);
/// Finds a path to the target tile and starts walking; false without one.
bool StartObservedWalk(CHARACTER* c);
/// Walking of every character but the hero.
void MoveMonsterClient(CHARACTER* c, OBJECT* o);
void PlayWalkSound();
void PlayMonsterSound(CHARACTER* c);
