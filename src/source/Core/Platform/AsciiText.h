#pragma once
// ASCII-only text helpers for names and settings the game compares without
// case (file names, keys, section names). Bytes above 127 are left as they
// are, so UTF-8 text passes through untouched.

#include <string_view>

namespace Core::Platform {

[[nodiscard]] constexpr char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Blank, tab, and the line and page breaks (\n, \v, \f, \r).
[[nodiscard]] constexpr bool IsAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[nodiscard]] bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

/// `text` without leading and trailing ASCII blanks.
[[nodiscard]] std::string_view TrimAsciiBlanks(std::string_view text);

}  // namespace Core::Platform
