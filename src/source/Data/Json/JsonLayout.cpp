#include "Data/Json/JsonLayout.h"

#include <nlohmann/json.hpp>

namespace Data::Items::Json {
namespace {

using Document = nlohmann::ordered_json;

std::string MarkerOf(std::string_view key, char open)
{
    std::string marker = "\"";
    marker += key;
    marker += "\": ";
    marker += open;
    return marker;
}

// Copies the string that starts with the quote at `start`; returns the
// position after its closing quote (or the end of a cut text).
std::size_t CopyString(std::string_view text, std::size_t start, std::string& out)
{
    out += text[start];
    std::size_t i = start + 1;
    while (i < text.size()) {
        const char c = text[i];
        out += c;
        if (c == '\\') {
            if (i + 1 == text.size())
                return text.size();
            out += text[i + 1];
            i += 2;
            continue;
        }
        ++i;
        if (c == '"')
            break;
    }
    return i;
}

// Copies one bracketed value, whose opening bracket is already written, onto
// one line; returns the position after its closing bracket.
std::size_t AppendOnOneLine(std::string_view text, std::size_t start, char open, char close, std::string& out)
{
    int depth = 0;
    std::size_t i = start;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = CopyString(text, i, out);
            continue;
        }
        ++i;
        if (c == close && depth == 0) {
            out += close;
            return i;
        }
        if (c == open)
            ++depth;
        else if (c == close)
            --depth;
        if (c == '\n')
            continue;
        if (c == ' ' && (out.empty() || (out.back() != ':' && out.back() != ',')))
            continue;
        out += c;
    }
    return i;
}

std::string PutValuesOnOneLine(std::string_view text, std::string_view key, char open, char close)
{
    const std::string marker = MarkerOf(key, open);
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (true) {
        const std::size_t found = text.find(marker, position);
        if (found == std::string_view::npos) {
            out += text.substr(position);
            return out;
        }
        const std::size_t body = found + marker.size();
        out += text.substr(position, body - position);
        position = AppendOnOneLine(text, body, open, close, out);
    }
}

template <typename Number>
Document PerLevelValues(const std::array<Number, 16>& values)
{
    bool allEqual = true;
    for (const Number value : values)
        allEqual = allEqual && value == values[0];
    if (allEqual)
        return Document(values[0]);
    Document list = Document::array();
    for (const Number value : values)
        list.push_back(value);
    return list;
}

}  // namespace

std::string PrintDocument(const Document& document)
{
    return document.dump(2, ' ', false, Document::error_handler_t::replace);
}

std::string PutListsOnOneLine(std::string_view text, std::string_view key)
{
    return PutValuesOnOneLine(text, key, '[', ']');
}

std::string PutObjectsOnOneLine(std::string_view text, std::string_view key)
{
    return PutValuesOnOneLine(text, key, '{', '}');
}

std::string PutListEntriesOnOneLine(std::string_view text, std::string_view key)
{
    const std::string marker = MarkerOf(key, '[');
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (true) {
        const std::size_t found = text.find(marker, position);
        if (found == std::string_view::npos) {
            out += text.substr(position);
            return out;
        }
        std::size_t i = found + marker.size();
        out += text.substr(position, i - position);
        while (i < text.size() && text[i] != ']') {
            const char c = text[i];
            if (c == '[' || c == '{') {
                out += c;
                i = AppendOnOneLine(text, i + 1, c, c == '[' ? ']' : '}', out);
            } else if (c == '"') {
                i = CopyString(text, i, out);
            } else {
                out += c;
                ++i;
            }
        }
        position = i;
    }
}

Document WritePerLevelValues(const std::array<std::int32_t, 16>& values)
{
    return PerLevelValues(values);
}

Document WritePerLevelValues(const std::array<std::uint16_t, 16>& values)
{
    return PerLevelValues(values);
}

}  // namespace Data::Items::Json
