#pragma once
// Head and gaze: monsters turn their heads toward their attack target, NPCs
// toward the hero, players toward nearby monsters, NPCs or players; players
// and NPCs the hero walks up to greet it with a nod or a short greeting
// action, and the hero nods back a moment later. Only while
// EnhancedMovement is on, except that a greeting action still times out.
// The functions set head targets and small offsets; the head eases toward
// its target in the world objects' head smoothing. Main thread only.

class CHARACTER;
struct OBJECT;

/// Whether `other` is within `range` tiles in front of `viewer` with no
/// sight-blocking tile between them.
[[nodiscard]] bool InSight(const CHARACTER* viewer, const CHARACTER* other, int range);

namespace Engine::Characters {

/// Chooses and keeps LookTarget; the looked-at character or null.
CHARACTER* UpdateLookAt(CHARACTER* c);
void LookTowards(OBJECT* owner, const CHARACTER* target, float maxTurn);
void UpdateNod(CHARACTER* c, bool allowGreeting);
void UpdateNod(CHARACTER* c);
void RemoveNod(CHARACTER* c);
/// The character the hero should look at because it just greeted the hero.
[[nodiscard]] CHARACTER* HeroNodAttention();
/// Forgets the hero's pending reply and attention: for tests.
void ResetHeroLookForTests();

}  // namespace Engine::Characters
