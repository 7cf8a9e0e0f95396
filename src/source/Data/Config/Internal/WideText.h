#pragma once
// UTF-8 and wide (UTF-32) text for the configuration's values, which the
// legacy callers hold as wide strings while the file is UTF-8.

#include <string>
#include <string_view>

namespace Data::Config::Internal {

/// Decodes UTF-8; each malformed sequence becomes U+FFFD.
[[nodiscard]] std::wstring WideFromUtf8(std::string_view text);

/// Encodes as UTF-8; surrogates and values above U+10FFFF become U+FFFD.
[[nodiscard]] std::string Utf8FromWide(std::wstring_view text);

}  // namespace Data::Config::Internal
