#pragma once
// Reading `font-effect` values: a comma-separated list of
// `outline(width colour)` and `shadow(x y colour)`.

#include <optional>
#include <string_view>
#include <vector>

#include "RmlUi/Core/ComputedValues.h"
#include "RmlUi/Core/Property.h"

namespace Rml::Internal {

struct FontEffectValue {
  Style::FontEffect::Type type = Style::FontEffect::Type::Outline;
  Property width;     // outline
  Property x, y;      // shadow offset
  Colourb colour;
};

// The effects of `text` in order; nullopt when any entry cannot be read.
[[nodiscard]] std::optional<std::vector<FontEffectValue>> ParseFontEffects(std::string_view text);

}  // namespace Rml::Internal
