#pragma once
// UTF-8 and wide (UTF-32) text as the legacy code exchanges it.
//
// Invalid input never fails a conversion: a malformed UTF-8 sequence becomes
// U+FFFD (a stray, truncated or badly continued byte one at a time; a
// complete overlong, surrogate or out-of-range sequence as a whole), and a
// wide character that is a surrogate or above U+10FFFF becomes U+FFFD.

#include <string>
#include <string_view>

namespace Core::Platform {

[[nodiscard]] std::wstring Utf8ToWide(std::string_view text);
[[nodiscard]] std::string WideToUtf8(std::wstring_view text);

/// Appends the UTF-8 form of one code point (U+FFFD for one that is not a
/// Unicode scalar value).
void AppendUtf8(std::string& out, char32_t codePoint);

/// Decodes the UTF-8 sequence at `text[pos]`: returns the code point and
/// advances `pos` by what it consumed, following the rules above.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace Core::Platform
