#pragma once
// ASCII-only case folding for names the game compares without case (file
// names, embedded files). Bytes above 127 compare as they are.

#include <string_view>

namespace Core::Platform {

[[nodiscard]] constexpr char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

[[nodiscard]] bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace Core::Platform
