#pragma once
// The strict UTF-8 decoder the party, guild and login windows share for
// text that comes back from their documents' fields.

#include <string>
#include <string_view>

/// Wide (UTF-32) form of UTF-8. Malformed input (a stray or missing
/// continuation byte, an overlong form, a surrogate, a value above
/// U+10FFFF) gives the empty text as a whole.
[[nodiscard]] std::wstring vaar_utf8_to_wchar(std::string_view text);
