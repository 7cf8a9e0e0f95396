#pragma once
// NPC dialog texts (wide). Slots are named Text<n> and Answer<n>Slot<k>.

#include <span>

#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/TextSlots.h"

namespace I18N::Dialog {

extern const wchar_t* Text0;

[[nodiscard]] std::span<const SlotRow<wchar_t>> Rows();
void ApplyLocale(int index);
/// The dialog texts that hold item references.
[[nodiscard]] std::span<const ItemText> ItemTexts();

}  // namespace I18N::Dialog
