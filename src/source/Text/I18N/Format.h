#pragma once
// A small placeholder formatter for UTF-8 UI texts: "{0}", "{1}" ... take
// the arguments of that index; "{{" and "}}" give single braces.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace I18N {

/// A placeholder whose index has no argument, and any other brace, stays
/// as written. A null pattern gives "".
[[nodiscard]] std::string Format(const char* pattern, std::span<const std::string_view> arguments);
[[nodiscard]] std::string Format(const char* pattern, std::initializer_list<std::string_view> arguments);

}  // namespace I18N
