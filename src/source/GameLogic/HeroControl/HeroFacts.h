#pragma once
// The hero's own numbers as the hero control reads them: level, resets,
// base class and the skill in its current slot, from the hero's stat record
// (CharacterAttribute) unless a service answers for them. Main thread.

namespace GameLogic::HeroControl {

[[nodiscard]] int HeroLevel();
[[nodiscard]] int HeroResets();
/// Base class 0..7 of the hero.
[[nodiscard]] int HeroBaseClass();
/// The skill at the hero's current skill slot, 0 when none.
[[nodiscard]] int HeroSlotSkill();

}  // namespace GameLogic::HeroControl
