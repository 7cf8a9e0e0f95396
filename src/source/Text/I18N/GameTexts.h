#pragma once
// Game interface texts and messages (wide), named after their English text;
// many are printf formats for wide strings.

#include <span>

#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/TextSlots.h"

namespace I18N::Game {

extern const wchar_t* AttackSpeedD;

[[nodiscard]] std::span<const SlotRow<wchar_t>> Rows();
void ApplyLocale(int index);
/// The game texts that hold item references.
[[nodiscard]] std::span<const ItemText> ItemTexts();

}  // namespace I18N::Game
