#pragma once
// printf-style formatting of the legacy code's wide format strings.
//
// The formats were written for a platform where, in a wide format, %s and
// %c take wide text and %hs, %S, %hc and %C take narrow (here UTF-8) text;
// %ls and %ws are wide as well. Numbers follow the usual conversions. %n
// writes nothing.

#include <cstdarg>
#include <cstddef>
#include <string>

namespace Core::Platform {

/// Formats at most `maxChars` characters (longer results are cut).
[[nodiscard]] std::wstring FormatWideV(const wchar_t* format, std::va_list args, std::size_t maxChars);
[[nodiscard]] std::wstring FormatWide(std::size_t maxChars, const wchar_t* format, ...);

}  // namespace Core::Platform
