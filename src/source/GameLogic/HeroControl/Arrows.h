#pragma once
// Ammunition for the archer classes (base class 2): a bow of type 1 shoots
// the arrows of item 2063 from the right hand's slot, a bow of type 2 the
// bolts of item 2055 from the left hand's. CheckArrow tells whether the hero
// may shoot and reloads from the inventory when the hand is empty. Main
// thread only.

/// Inventory index of the hero's ammunition (searched from the end), -1 none
/// or for other classes.
[[nodiscard]] int SearchArrow();
/// How many ammunition items the inventory holds; 0 for other classes.
[[nodiscard]] int SearchArrowCount();
/// Moves ammunition from the inventory into the empty hand, or says that
/// none is left.
void ReloadArrow();
/// True when the hero may shoot: no bow, or ammunition in the bow's hand;
/// otherwise reloads and answers false.
[[nodiscard]] bool CheckArrow();

namespace GameLogic::HeroControl {

/// The ammunition item type of a bow type, -1 for none.
[[nodiscard]] int AmmunitionOfBow(int bowType);

}  // namespace GameLogic::HeroControl
