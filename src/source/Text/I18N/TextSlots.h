#pragma once
// One row of a UI text table: the slot variable that code reads and the
// text of each locale, in locale order. A cell without a translation holds
// the English text's very pointer, so no cell is null.

#include <array>
#include <span>

#include "Text/I18N/Locales.h"

namespace I18N {

template <typename Char>
struct SlotRow {
    const Char** slot;
    std::array<const Char*, LocaleCount> texts;
};

/// The twelve cells of a row; a missing translation falls back to `en`.
template <typename Char>
constexpr std::array<const Char*, LocaleCount> Row(const Char* en, const Char* de = nullptr, const Char* es = nullptr,
                                                   const Char* id = nullptr, const Char* ja = nullptr,
                                                   const Char* pl = nullptr, const Char* pt = nullptr,
                                                   const Char* ru = nullptr, const Char* tl = nullptr,
                                                   const Char* uk = nullptr, const Char* zhCn = nullptr,
                                                   const Char* zhTw = nullptr)
{
    std::array<const Char*, LocaleCount> texts{en, de, es, id, ja, pl, pt, ru, tl, uk, zhCn, zhTw};
    for (const Char*& text : texts)
        text = text != nullptr ? text : en;
    return texts;
}

/// Stores each row's text of `index` into its slot; an index outside the
/// locales changes nothing.
template <typename Char>
void ApplyRows(std::span<const SlotRow<Char>> rows, int index)
{
    if (index < 0 || index >= static_cast<int>(LocaleCount))
        return;
    for (const SlotRow<Char>& row : rows)
        *row.slot = row.texts[static_cast<std::size_t>(index)];
}

}  // namespace I18N
