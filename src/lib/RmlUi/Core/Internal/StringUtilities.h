#pragma once
// Small string helpers shared by the parsers.

#include <optional>
#include <string_view>
#include <vector>

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string_view Unquote(std::string_view text);
[[nodiscard]] String ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
// Splits on `separator` without trimming; empty parts are kept.
[[nodiscard]] std::vector<std::string_view> SplitList(std::string_view text, char separator);
// Parses a leading float; `end` receives the index after the number.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text, std::size_t* end = nullptr);

}  // namespace Rml::Internal
