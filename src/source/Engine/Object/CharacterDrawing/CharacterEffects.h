#pragma once
// The per-frame character effect pass of the world scene. After the
// characters have moved and been animated, UpdateCharacterEffects walks the
// table in slot order and, for every drawn character, keeps its body model
// placed, refreshes its linked parts, makes the glows of held weapons, the
// looks of a few monster kinds and player states, and hands the character to
// the effect steps of its neighbours in a fixed order (CharacterEffectServices.h),
// ending with the per-map monster hooks. The pass runs inside the renderer's
// bloom exclusion.
//
// Screen shakes raised during the pass show one frame later: the pass turns
// any change of EarthQuake into a pending request and restores the value;
// ApplyCharacterEffectsEarthQuake, at the start of the next world frame,
// applies it. Main thread only, after the animation batch has finished.

class CHARACTER;
struct OBJECT;

/// The per-frame effect pass over CharactersClient.
void UpdateCharacterEffects();

/// Looks of the event models 807 (lunar rabbit) and 1165.
void UpdateEventCharacterEffects(OBJECT* o);

/// The guild protection mark over a character of guild type 1, at most once
/// every 5000 ms of WorldTime.
void SpawnProtectGuildMark(CHARACTER* c);

/// Records a screen-shake request unless one is pending.
void RequestEarthQuake(float strength);
/// Moves a pending request into EarthQuake; called at the start of the
/// world frame.
void ApplyCharacterEffectsEarthQuake();

namespace Engine::Object {
/// Drops a pending shake request: for tests.
void ResetCharacterEffectsForTests();
}  // namespace Engine::Object
