#pragma once
// Item references inside game texts, such as {item:14,13}, {item:7,20+9},
// {item:14,25:acc} or {item:0,3+11:gen}: an item named by its group and
// number, optionally a level ("+") and a grammatical case (":").
//
// When a text is shown each reference is replaced by the item's current
// name in the reader's language; the translation checks read the same
// references. Texts are UTF-8 and offsets count bytes. Stateless; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Translation {

struct ItemReference {
    std::int32_t group = 0;
    std::int32_t index = 0;              // the item's number within its group
    std::optional<std::int32_t> level;   // absent for the plain name
    std::string caseKey;                 // empty for the basic form

    friend bool operator==(const ItemReference&, const ItemReference&) = default;
};

struct ItemReferenceMatch {
    std::size_t offset = 0;                  // of the opening "{item:"
    std::size_t length = 0;                  // bytes of the piece
    std::optional<ItemReference> reference;  // absent when the piece is malformed
};

/// True exactly for "gen", "dat", "acc", "ins" and "loc".
[[nodiscard]] bool IsItemCaseKey(std::string_view key);

/// True when `text` holds "{item:" anywhere, well-formed or not.
[[nodiscard]] bool HasItemReference(std::string_view text);

/// The inside of a reference without braces ("item:14,13+2:gen"); group,
/// number and level have one to four digits each. None when malformed.
[[nodiscard]] std::optional<ItemReference> ParseItemReferenceName(std::string_view name);

/// A whole reference with its braces.
[[nodiscard]] std::optional<ItemReference> ParseItemReference(std::string_view text);

/// The canonical text, braces included, numbers without leading zeros.
[[nodiscard]] std::string FormatItemReference(const ItemReference& reference);

/// Every place where "{item:" begins, in text order, broken ones included.
/// A piece ends after its '}' when that comes before the next "{item:",
/// else right before the next one (or at the end of the text).
[[nodiscard]] std::vector<ItemReferenceMatch> FindItemReferences(std::string_view text);

}  // namespace Data::Translation
