#pragma once
// The steps the hero's damage, rate and defence formulas share: option
// passes over an item's slots, the durability cut of worn items and the
// slot tests. Internal to the stat formulas; main thread.

#include <cstdint>

struct tagITEM;

namespace Engine::Object::Formulas {

/// Adds each active slot of `type`, cut to 16 bits, to `target` (wrapping at 2^32).
void FlatPass(std::uint32_t& target, int type, const tagITEM& item);
/// Raises `target` by the percent of each active slot of `type` in slot
/// order, in 64-bit arithmetic, kept between 0 and 4,294,967,295.
void PercentPass(std::uint32_t& target, int type, const tagITEM& item);
/// x - trunc(x * lossFactor) in single precision, kept in 16 bits.
[[nodiscard]] std::uint16_t DurabilityCut(std::uint16_t x, float lossFactor);
/// The item's option sum of `type` (PlusSpecial into a 16-bit zero).
[[nodiscard]] std::uint16_t OptionSum(int type, const tagITEM& item);
/// The loss factor of a worn item from its own durability, level and option bytes.
[[nodiscard]] float LossFactor(const tagITEM& item);
/// The loss factor of wings, whose option bytes never count.
[[nodiscard]] float WingsLossFactor(const tagITEM& item);
/// The base durability of the item's kind; 0 for an empty slot or without a table.
[[nodiscard]] std::uint8_t BaseDurability(const tagITEM& item);
[[nodiscard]] bool IsEmpty(const tagITEM& item);
/// Not empty and not broken.
[[nodiscard]] bool IsWornAndWhole(const tagITEM& item);
/// The 16-bit add-option value of an item type when the hero has the buff; else 0.
[[nodiscard]] std::uint16_t BuffAddOption(int buff, int itemType);
/// The set option bonus of a special kind, cut to 16 bits.
[[nodiscard]] std::uint16_t SetSpecial(int kind);

}  // namespace Engine::Object::Formulas
