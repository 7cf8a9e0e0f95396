#include "Text/TextUtilities.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "Core/Platform/AsciiText.h"

namespace Core::Text {

std::string_view TrimAsciiWhitespace(std::string_view text)
{
    return Platform::TrimAsciiBlanks(text);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return Platform::EqualsIgnoringAsciiCase(a, b);
}

std::string ToLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Platform::AsciiLower(c);
    return out;
}

std::wstring_view TrimWhitespace(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(static_cast<wint_t>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(static_cast<wint_t>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<double> TryParseDouble(std::wstring_view text)
{
    const std::wstring trimmed(TrimWhitespace(text));
    if (trimmed.empty())
        return std::nullopt;
    errno = 0;
    wchar_t* end = nullptr;
    const double value = std::wcstod(trimmed.c_str(), &end);
    if (end == trimmed.c_str() || *end != 0 || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::optional<int> TryParseInt(std::wstring_view text)
{
    const std::wstring trimmed(TrimWhitespace(text));
    if (trimmed.empty())
        return std::nullopt;
    errno = 0;
    wchar_t* end = nullptr;
    const long value = std::wcstol(trimmed.c_str(), &end, 10);
    if (end == trimmed.c_str() || *end != 0 || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

bool CopyWideString(wchar_t* destination, std::size_t capacity, const wchar_t* source)
{
    if (destination == nullptr || capacity == 0)
        return false;
    if (source == nullptr) {
        destination[0] = 0;
        return false;
    }
    const std::size_t length = std::wcslen(source);
    const std::size_t copied = length < capacity - 1 ? length : capacity - 1;
    std::wmemcpy(destination, source, copied);
    destination[copied] = 0;
    return copied == length;
}

bool AppendWideString(wchar_t* destination, std::size_t capacity, const wchar_t* source)
{
    if (destination == nullptr || capacity == 0)
        return false;
    std::size_t end = 0;
    while (end < capacity && destination[end] != 0)
        ++end;
    if (end == capacity) {
        destination[capacity - 1] = 0;
        return source == nullptr || source[0] == 0;
    }
    if (source == nullptr)
        return true;
    return CopyWideString(destination + end, capacity - end, source);
}

}  // namespace Core::Text
