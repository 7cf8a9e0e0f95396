#pragma once
// Conversions between the client's three text forms: wide (wchar_t, one
// code point per element), UTF-8 and UTF-16 (char16_t).
//
// Two UTF-8 encoders exist on purpose: vaar_wchar_to_utf8 and
// StringUtils::WideToNarrow give an empty result for a text holding a
// surrogate or a value above U+10FFFF (callers treat that as "no name"),
// while Core::Text::ToUtf8 replaces such a value by U+FFFD and goes on.

#include <cstddef>
#include <string>
#include <string_view>

namespace Core::Text {

/// UTF-8 of a terminated wide text; bad values become U+FFFD. Null or empty: "".
[[nodiscard]] std::string ToUtf8(const wchar_t* text);

/// Wide text of `text` up to its first zero byte; malformed sequences become U+FFFD.
[[nodiscard]] std::wstring FromUtf8(const std::string& text);

/// Cuts `text` before the byte at which its UTF-16 length would pass
/// `limit`. True when it was cut.
bool CutToUtf16Length(std::string& text, std::size_t limit);

/// True for well-formed UTF-8 (no over-long forms, surrogates or values
/// above U+10FFFF). An empty view is valid.
[[nodiscard]] bool IsValidUtf8(std::string_view text);

}  // namespace Core::Text

namespace Text::Unicode {

/// UTF-8 decoding with the platform conversion's replacement rules: a stray
/// continuation byte, an invalid lead byte, or a sequence cut short or
/// broken gives one U+FFFD and decoding resumes at the next byte; a complete
/// over-long, surrogate or out-of-range sequence gives one U+FFFD for the
/// whole sequence. Zero bytes are decoded like any other.
[[nodiscard]] std::wstring DecodeUtf8(std::string_view bytes);

/// UTF-8 encoding of every element; a surrogate or a value above U+10FFFF
/// is written as U+FFFD.
[[nodiscard]] std::string EncodeUtf8Replacing(std::wstring_view text);

}  // namespace Text::Unicode

/// UTF-8 of a terminated wide text into `out` (emptied first); a surrogate or
/// a value above U+10FFFF empties the whole result. Null: empty.
void vaar_wchar_to_utf8(const wchar_t* text, std::string& out);

/// UTF-16 of the first 4096 characters of a terminated wide text. Values up
/// to U+FFFF are copied as one unit (surrogates unchanged), higher ones
/// become a pair, values above U+10FFFF are skipped. Null: empty. The
/// result is allocated once at its final size (no copies left in freed
/// memory when it holds a password).
[[nodiscard]] std::u16string vaar_wchar_to_char16(const wchar_t* text);

namespace StringUtils {

/// The same encoding as vaar_wchar_to_utf8, returned.
[[nodiscard]] std::string WideToNarrow(const wchar_t* text);

}  // namespace StringUtils
