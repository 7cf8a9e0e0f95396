#pragma once
// Small string rules the data readers, consoles, chat and packet code share:
// trimming, ASCII case, number parsing and bounded copies into fixed wide
// buffers. Stateless; the wide rules follow the process locale set at start-up.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Text {

/// Without leading and trailing bytes 0x09-0x0D and 0x20.
[[nodiscard]] std::string_view TrimAsciiWhitespace(std::string_view text);
[[nodiscard]] bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
[[nodiscard]] std::string ToLowerAscii(std::string_view text);
/// Without leading and trailing characters iswspace holds for.
[[nodiscard]] std::wstring_view TrimWhitespace(std::wstring_view text);

/// The whole trimmed text as a number (wcstod syntax); no value when
/// anything is left over or the value is out of range.
[[nodiscard]] std::optional<double> TryParseDouble(std::wstring_view text);
/// The whole trimmed text as a base-10 32-bit number.
[[nodiscard]] std::optional<int> TryParseInt(std::wstring_view text);

/// Copies `source` into `destination` of `capacity` elements (terminator
/// included), cut to fit. True when the whole source fitted.
bool CopyWideString(wchar_t* destination, std::size_t capacity, const wchar_t* source);
/// Appends `source` behind the text in `destination`. True when it all fitted.
bool AppendWideString(wchar_t* destination, std::size_t capacity, const wchar_t* source);

}  // namespace Core::Text
