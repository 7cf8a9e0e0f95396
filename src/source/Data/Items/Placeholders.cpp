#include "Data/Items/Placeholders.h"

#include "Text/Translation/ItemReference.h"

namespace Data::Items {
namespace {

constexpr std::string_view kTablePrefix = "table:";
constexpr std::string_view kItemPrefix = "item:";

struct PlaceholderRead {
    std::string_view name;
    std::size_t end = std::string_view::npos;  // npos: malformed
    std::string error;
};

bool IsLettersAndDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit)
            return false;
    }
    return true;
}

// Reads the placeholder whose "{" stands at `open`.
PlaceholderRead ReadPlaceholder(std::string_view text, std::size_t open)
{
    PlaceholderRead read;
    const std::size_t close = text.find_first_of("{}", open + 1);
    if (close == std::string_view::npos || text[close] == '{') {
        read.error = "has a \"{\" without its \"}\"";
        return read;
    }
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (name.empty()) {
        read.error = "has an empty placeholder \"{}\"";
        return read;
    }
    if (name.starts_with(kItemPrefix)) {
        if (!Data::Translation::ParseItemReferenceName(name)) {
            read.error = "has \"{" + std::string(name) +
                         "}\": an item is named {item:group,number}, with \"+level\" for a level and \":case\" (gen, "
                         "dat, acc, ins or loc) for a form of its name";
            return read;
        }
    } else {
        const std::string_view table = GetPlaceholderTable(name);
        if (!IsLettersAndDigits(table.empty() ? name : table)) {
            read.error = "has \"{" + std::string(name) +
                         "}\": a placeholder is a name of letters and digits, or \"table:\" and a table's name";
            return read;
        }
    }
    read.name = name;
    read.end = close + 1;
    return read;
}

// Walks the text; `onFound` sees each placeholder, `onError` the brace and
// message where the walk stopped.
template <typename Found, typename Error>
void Walk(std::string_view text, Found&& onFound, Error&& onError)
{
    std::size_t position = 0;
    while (true) {
        const std::size_t brace = text.find_first_of("{}", position);
        if (brace == std::string_view::npos)
            return;
        if (text[brace] == '}') {
            onError(brace, std::string("has a \"}\" without its \"{\""));
            return;
        }
        PlaceholderRead read = ReadPlaceholder(text, brace);
        if (read.end == std::string_view::npos) {
            onError(brace, std::move(read.error));
            return;
        }
        onFound(PlaceholderSpan{brace, read.end, read.name});
        position = read.end;
    }
}

}  // namespace

PlaceholderScan ScanPlaceholders(std::string_view text)
{
    PlaceholderScan scan;
    Walk(
        text, [&](const PlaceholderSpan& span) { scan.names.emplace_back(span.name); },
        [&](std::size_t, std::string message) { scan.error = std::move(message); });
    return scan;
}

FoundPlaceholders FindPlaceholders(std::string_view text)
{
    FoundPlaceholders found;
    Walk(
        text, [&](const PlaceholderSpan& span) { found.spans.push_back(span); },
        [&](std::size_t at, const std::string&) { found.errorAt = at; });
    return found;
}

std::string_view GetPlaceholderTable(std::string_view name)
{
    if (name.size() <= kTablePrefix.size() || !name.starts_with(kTablePrefix))
        return {};
    return name.substr(kTablePrefix.size());
}

std::string MakeTablePlaceholder(std::string_view table)
{
    return std::string(kTablePrefix) + std::string(table);
}

std::string RenameTablePlaceholders(std::string_view text, std::string_view oldTable, std::string_view newTable)
{
    const std::string needle = "{" + MakeTablePlaceholder(oldTable) + "}";
    const std::string replacement = "{" + MakeTablePlaceholder(newTable) + "}";
    std::string result(text);
    std::size_t position = 0;
    while ((position = result.find(needle, position)) != std::string::npos) {
        result.replace(position, needle.size(), replacement);
        position += replacement.size();
    }
    return result;
}

bool NamesTable(std::string_view text, std::string_view table)
{
    const std::string wanted = MakeTablePlaceholder(table);
    for (const std::string& name : ScanPlaceholders(text).names) {
        if (name == wanted)
            return true;
    }
    return false;
}

bool IsItemReferencePlaceholder(std::string_view name)
{
    return Data::Translation::ParseItemReferenceName(name).has_value();
}

}  // namespace Data::Items
