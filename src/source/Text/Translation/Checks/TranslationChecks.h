#pragma once
// Checks of the item references in translated texts, for translators and
// data authors: where a reference will not show the item's name and what
// the reader sees instead, where a translation names other items than its
// English text, and where it spells out names that the English text writes
// as references. Each finding is one issue record.
//
// Nothing in the game runs them during start-up or play; they are offered
// for an on-demand run over a fully loaded item database. They only read
// the database and the locale tables, which must not change meanwhile.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"

namespace Data::Items {
class ItemDatabase;
}

namespace I18N {
struct ItemText;
}

namespace Data::Translation {

/// The text under check and where it lives.
struct CheckedText {
    std::string_view text;
    std::string_view locale;    // "en" for an English default text
    std::string file;           // empty for texts of item definitions
    std::int32_t group = -1;    // the item the text belongs to, or -1
    std::int32_t index = -1;
    std::string field;          // the text's path inside its file
    bool isUiText = false;      // a compiled UI text, used as a printf format
};

/// Checks one text; `englishText` is empty when the text is English itself
/// or has no English counterpart. Appends to `issues`.
void CheckItemReferences(const Data::Items::ItemDatabase& database, const CheckedText& checked,
                         std::string_view englishText, std::vector<Data::Items::ItemDataIssue>& issues);

/// Every text of the item data: the tooltip lines of all present items and
/// the texts of the tooltip file (named `tooltipFile` in issues), in every
/// language they have.
void CheckItemDataTexts(const Data::Items::ItemDatabase& database, const std::string& tooltipFile,
                        std::vector<Data::Items::ItemDataIssue>& issues);

/// The compiled UI texts that hold item references, in every locale that
/// has a text of its own.
void CheckUiItemTexts(const Data::Items::ItemDatabase& database, std::vector<Data::Items::ItemDataIssue>& issues);
/// The same over the given UI text entries.
void CheckUiItemTexts(const Data::Items::ItemDatabase& database, std::span<const I18N::ItemText> entries,
                      std::vector<Data::Items::ItemDataIssue>& issues);

/// The places of every text that references the item, whatever the level
/// and case: "Game: <key>", "<item log name>: <path>", "Tooltip.json: ...".
[[nodiscard]] std::vector<std::string> FindTextsNamingItem(const Data::Items::ItemDatabase& database,
                                                           std::int32_t group, std::int32_t number);
/// The same with the given UI text entries in place of the compiled ones.
[[nodiscard]] std::vector<std::string> FindTextsNamingItem(const Data::Items::ItemDatabase& database,
                                                           std::span<const I18N::ItemText> entries,
                                                           std::int32_t group, std::int32_t number);

}  // namespace Data::Translation
