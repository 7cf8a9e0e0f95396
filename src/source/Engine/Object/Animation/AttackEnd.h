#pragma once
// The end of an attack: when a character's attack clock reaches its limit,
// the skill's effects around the attacker, the arrows of archers, the hit on
// the target (blood, skill effects, buffs the skill shows) and the swing
// sound, then the attack state is cleared. Effects, joints, arrows and
// sounds go through AnimationServices; random draws come from Random::Rand
// in the order written here. Main thread only.

class CHARACTER;
struct OBJECT;

/// Ends the attack of `c` (o is its object).
void AttackEnd(CHARACTER* c, OBJECT* o);

namespace Engine::Object {

/// Skills whose end plays no swing sound.
[[nodiscard]] bool IsSilentSkill(int skill);

}  // namespace Engine::Object
