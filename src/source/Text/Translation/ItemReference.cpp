#include "Text/Translation/ItemReference.h"

#include <array>

namespace Data::Translation {
namespace {

constexpr std::string_view Opening = "{item:";
constexpr std::string_view Prefix = "item:";
constexpr int MaxDigits = 4;

// Reads one to four decimal digits at `position`; a fifth digit fails.
bool ReadNumber(std::string_view name, std::size_t& position, std::int32_t& value)
{
    int digits = 0;
    std::int32_t number = 0;
    while (position < name.size() && name[position] >= '0' && name[position] <= '9') {
        if (++digits > MaxDigits)
            return false;
        number = number * 10 + (name[position] - '0');
        ++position;
    }
    if (digits == 0)
        return false;
    value = number;
    return true;
}

std::size_t FindOpening(std::string_view text, std::size_t from)
{
    while (from < text.size()) {
        const std::size_t brace = text.find('{', from);
        if (brace == std::string_view::npos)
            return std::string_view::npos;
        if (text.substr(brace, Opening.size()) == Opening)
            return brace;
        from = brace + 1;
    }
    return std::string_view::npos;
}

}  // namespace

bool IsItemCaseKey(std::string_view key)
{
    static constexpr std::array<std::string_view, 5> Keys{"gen", "dat", "acc", "ins", "loc"};
    for (const std::string_view known : Keys) {
        if (key == known)
            return true;
    }
    return false;
}

bool HasItemReference(std::string_view text)
{
    return text.find(Opening) != std::string_view::npos;
}

std::optional<ItemReference> ParseItemReferenceName(std::string_view name)
{
    if (!name.starts_with(Prefix))
        return std::nullopt;
    ItemReference reference;
    std::size_t position = Prefix.size();
    if (!ReadNumber(name, position, reference.group))
        return std::nullopt;
    if (position >= name.size() || name[position] != ',')
        return std::nullopt;
    ++position;
    if (!ReadNumber(name, position, reference.index))
        return std::nullopt;
    if (position == name.size())
        return reference;
    if (name[position] == '+') {
        ++position;
        std::int32_t level = 0;
        if (!ReadNumber(name, position, level))
            return std::nullopt;
        reference.level = level;
        if (position == name.size())
            return reference;
    }
    if (name[position] != ':')
        return std::nullopt;
    const std::string_view caseKey = name.substr(position + 1);
    if (!IsItemCaseKey(caseKey))
        return std::nullopt;
    reference.caseKey = std::string(caseKey);
    return reference;
}

std::optional<ItemReference> ParseItemReference(std::string_view text)
{
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    return ParseItemReferenceName(text.substr(1, text.size() - 2));
}

std::string FormatItemReference(const ItemReference& reference)
{
    std::string text = "{item:";
    text += std::to_string(reference.group);
    text += ',';
    text += std::to_string(reference.index);
    if (reference.level) {
        text += '+';
        text += std::to_string(*reference.level);
    }
    if (!reference.caseKey.empty()) {
        text += ':';
        text += reference.caseKey;
    }
    text += '}';
    return text;
}

std::vector<ItemReferenceMatch> FindItemReferences(std::string_view text)
{
    std::vector<ItemReferenceMatch> matches;
    std::size_t start = FindOpening(text, 0);
    while (start != std::string_view::npos) {
        const std::size_t next = FindOpening(text, start + Opening.size());
        const std::size_t close = text.find('}', start);
        std::size_t end = next != std::string_view::npos ? next : text.size();
        if (close != std::string_view::npos && close < end)
            end = close + 1;
        const std::string_view piece = text.substr(start, end - start);
        matches.push_back(ItemReferenceMatch{start, piece.size(), ParseItemReference(piece)});
        start = next;
    }
    return matches;
}

}  // namespace Data::Translation
