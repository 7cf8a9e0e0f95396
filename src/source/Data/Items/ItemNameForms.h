#pragma once
// Declined item names: ItemNameCases says in which grammatical cases each
// language declines item names (Data/Items/Tooltips/NameCases.json), and
// ItemNameForms holds the forms of one name by language and case (an item's
// "nameForms", and those of its name lines).
//
// A text that asks for an item's name in a case uses a form only when the
// language is not English, the name has a text of its own in it, a form
// exists and the language declines in that case; else the plain name
// stands. Case keys are "gen", "dat", "acc", "ins" and "loc", in that
// canonical order. Plain values; filled at load, then only read.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

struct ItemDefinition;

struct ItemNameCases {
    /// Language code -> its case keys: never empty, canonical order, no repeats.
    std::map<std::string, std::vector<std::string>, std::less<>> casesByLanguage;

    /// The cases of `language`; an empty list (living as long as the
    /// program) when it has none.
    [[nodiscard]] const std::vector<std::string>& GetCases(std::string_view language) const;
    /// True when `language` declines names in exactly `caseKey`.
    [[nodiscard]] bool Uses(std::string_view language, std::string_view caseKey) const;
    /// Keeps the case keys `cases` holds, in canonical order; no key left
    /// removes the language.
    void SetCases(std::string_view language, std::vector<std::string> cases);

    friend bool operator==(const ItemNameCases&, const ItemNameCases&) = default;
};

struct ItemNameForms {
    /// Language code -> case key -> form; no empty form, no empty language.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> formsByLanguage;

    /// The stored form; an empty text (living as long as the program) when
    /// there is none.
    [[nodiscard]] const std::string& Find(std::string_view language, std::string_view caseKey) const;
    /// Stores `form`; an empty form erases the case, and the language when
    /// it has no case left.
    void Set(std::string_view language, std::string_view caseKey, std::string form);

    friend bool operator==(const ItemNameForms&, const ItemNameForms&) = default;
};

/// One row of CountItemNames.
struct ItemNameCount {
    std::string locale;
    std::int32_t named = 0;    // items with a name of their own in the locale
    std::int32_t missing = 0;  // named items without one
};

/// The item's name in exactly `language` ("en": the English text), never
/// falling back to English.
[[nodiscard]] const std::string& GetOwnName(const ItemDefinition& item, std::string_view language);
[[nodiscard]] bool HasNameIn(const ItemDefinition& item, std::string_view language);
/// The language item names are shown in: `locale` when they are shown
/// translated, else "en".
[[nodiscard]] std::string_view GetItemNameLocale(std::string_view locale, bool translateItemNames);
/// Per language code, in the order given, how many named items have a name
/// of their own in it and how many lack one.
[[nodiscard]] std::vector<ItemNameCount> CountItemNames(std::span<const ItemDefinition> items,
                                                        std::span<const char* const> locales);

/// The form of `name` in `caseKey` for a text in `language`, under the
/// rules above; the plain name (Get of the language) otherwise.
[[nodiscard]] const std::string& GetNameInCase(const ItemNameCases& cases, const ItemNameForms& forms,
                                               const Data::LocalizedString& name, std::string_view language,
                                               std::string_view caseKey);

}  // namespace Data::Items
