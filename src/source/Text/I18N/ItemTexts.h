#pragma once
// UI texts that hold item references and are expanded after every locale
// switch. The expander (installed by the item text expansion) replaces each
// reference by the item's name; in a locale whose bit is not set the text
// has no translation of its own and is resolved in English.

#include <array>
#include <cstdint>
#include <span>

#include "Text/I18N/Locales.h"

namespace I18N {

struct ItemText {
    const char* domain;                                    // "Dialog" or "Game"
    const char* key;                                       // English name or dialog key
    const wchar_t** slot;                                  // the slot variable
    const std::array<const wchar_t*, LocaleCount>* texts;  // its table row's cells
    std::uint32_t localeBits;                              // bit i: own translation in locale i
};

/// Returns the expanded text, or null to keep the given one. Its result must
/// stay valid for as long as a slot may point at it.
using ItemTextExpander = const wchar_t* (*)(const wchar_t* text, int localeIndex) noexcept;

/// The dialog item texts followed by the game item texts; built once.
[[nodiscard]] std::span<const ItemText> GetItemTexts();
/// Null turns expansion off.
void SetItemTextExpander(ItemTextExpander expander);
/// Expands every item text for the current locale; true when a slot changed.
bool ExpandItemTexts();
/// The same over `texts` for `localeIndex`.
bool ExpandItemTexts(std::span<const ItemText> texts, int localeIndex);

}  // namespace I18N
