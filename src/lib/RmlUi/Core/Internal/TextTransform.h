#pragma once
// text-transform on UTF-8 text. Letters outside ASCII and Latin-1 keep their
// case.

#include <string_view>

#include "RmlUi/Core/ComputedValues.h"

namespace Rml::Internal {

[[nodiscard]] String ApplyTextTransform(std::string_view text, Style::TextTransform transform);

}  // namespace Rml::Internal
