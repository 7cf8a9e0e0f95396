#pragma once
// Wide report texts to UTF-8 for the log.

#include <string>
#include <string_view>

namespace DataFileIO::Internal {

/// Encodes UTF-32 as UTF-8; invalid code points become U+FFFD.
[[nodiscard]] std::string Utf8FromWide(std::wstring_view text);

}  // namespace DataFileIO::Internal
