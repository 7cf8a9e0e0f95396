#pragma once
// The value of one hexadecimal digit, either case, for the few text formats
// (colours, key files) that spell bytes in hex.
#include <optional>

namespace Core::Utilities {

[[nodiscard]] constexpr std::optional<int> HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

} // namespace Core::Utilities
