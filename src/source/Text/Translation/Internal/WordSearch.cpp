#include "Text/Translation/Internal/WordSearch.h"

#include <optional>

namespace Data::Translation {
namespace {

// Decodes the sequence whose lead byte is at `position` by its lead byte
// alone; continuation bytes past the end of the text are not read.
std::uint32_t DecodeAt(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 4;
    std::uint32_t value = lead & 0x07u;
    if (lead < 0x80) {
        return lead;
    } else if (lead < 0xE0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead < 0xF0) {
        length = 3;
        value = lead & 0x0Fu;
    }
    for (std::size_t i = 1; i < length && position + i < text.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[position + i]) & 0x3Fu);
    return value;
}

std::optional<std::uint32_t> CharacterBefore(std::string_view text, std::size_t position)
{
    if (position == 0)
        return std::nullopt;
    std::size_t lead = position - 1;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0u) == 0x80u)
        --lead;
    return DecodeAt(text, lead);
}

std::optional<std::uint32_t> CharacterAfter(std::string_view text, std::size_t position)
{
    if (position >= text.size())
        return std::nullopt;
    return DecodeAt(text, position);
}

bool IsBoundary(const std::optional<std::uint32_t>& character)
{
    return !character || !ContinuesWord(*character);
}

}  // namespace

bool ContinuesWord(std::uint32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c < 0xC0 || c == 0xD7 || c == 0xF7)
        return false;
    if (c <= 0x24F)
        return true;
    if (c <= 0x36F)
        return false;
    if (c <= 0x52F)
        return true;
    return c >= 0x1E00 && c <= 0x1EFF;
}

bool HasWords(std::string_view text, std::string_view words)
{
    if (text.empty() || words.empty() || words.size() > text.size())
        return false;
    std::size_t found = text.find(words);
    while (found != std::string_view::npos) {
        if (IsBoundary(CharacterBefore(text, found)) && IsBoundary(CharacterAfter(text, found + words.size())))
            return true;
        found = text.find(words, found + 1);
    }
    return false;
}

std::string ItemNumber(const ItemReference& reference)
{
    return "(" + std::to_string(reference.group) + "," + std::to_string(reference.index) + ")";
}

}  // namespace Data::Translation
