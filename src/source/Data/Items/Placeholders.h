#pragma once
// Placeholders inside data texts: a name between braces, such as {level},
// {table:swordDamage} or {item:14,13}, that the text's user fills in.
//
// A name is a run of ASCII letters and digits, "table:" and such a run, or
// an item reference ("item:" group "," number, with "+level" and ":case"
// when wanted). The scanners stop at the first malformed brace; what they
// found before it stays valid. Texts are UTF-8, positions are byte offsets.
// Stateless; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Data::Items {

/// One well-formed placeholder of a text.
struct PlaceholderSpan {
    std::size_t start = 0;  // of the "{"
    std::size_t end = 0;    // just behind the "}"
    std::string_view name;  // between the braces; points into the scanned text
};

struct PlaceholderScan {
    std::vector<std::string> names;  // in text order, repeats kept
    std::string error;               // the first malformed brace; empty when well formed
};

struct FoundPlaceholders {
    std::vector<PlaceholderSpan> spans;         // in text order
    std::size_t errorAt = std::string_view::npos;  // the brace where reading stopped
};

/// The names of the placeholders and, for a malformed text, a message that
/// starts with "has" (has a "}" without its "{", and the like).
[[nodiscard]] PlaceholderScan ScanPlaceholders(std::string_view text);

/// The placeholders with their places, for callers that fill them in. The
/// spans borrow from `text`.
[[nodiscard]] FoundPlaceholders FindPlaceholders(std::string_view text);

/// The table of a "table:<table>" name; empty for every other name and for
/// "table:" alone.
[[nodiscard]] std::string_view GetPlaceholderTable(std::string_view name);
/// "table:" + `table`.
[[nodiscard]] std::string MakeTablePlaceholder(std::string_view table);
/// A copy of `text` in which every "{table:<oldTable>}" names `newTable`.
[[nodiscard]] std::string RenameTablePlaceholders(std::string_view text, std::string_view oldTable,
                                                  std::string_view newTable);
/// True when a placeholder read from `text` (up to a malformed brace) is
/// "table:" + `table`.
[[nodiscard]] bool NamesTable(std::string_view text, std::string_view table);
/// True when the name parses as an item reference ("item:14,13+2:gen").
[[nodiscard]] bool IsItemReferencePlaceholder(std::string_view name);

}  // namespace Data::Items
