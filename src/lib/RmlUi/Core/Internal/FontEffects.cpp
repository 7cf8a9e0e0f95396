#include "RmlUi/Core/Internal/FontEffects.h"

#include "RmlUi/Core/Internal/PropertyTable.h"
#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {

std::optional<std::vector<FontEffectValue>> ParseFontEffects(std::string_view text) {
  std::vector<FontEffectValue> effects;
  // Commas inside rgba(...) belong to the colour.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] == '(') ++depth;
    if (i < text.size() && text[i] == ')') --depth;
    if (i < text.size() && (text[i] != ',' || depth > 0)) continue;
    const std::string_view entry = Trim(text.substr(start, i - start));
    start = i + 1;
    const std::size_t open = entry.find('(');
    if (open == std::string_view::npos || entry.back() != ')') return std::nullopt;
    const std::string_view name = Trim(entry.substr(0, open));
    const auto args = SplitValue(entry.substr(open + 1, entry.size() - open - 2));
    FontEffectValue effect;
    const auto is_length = [](const Property& p) { return p.IsLength(); };
    if (EqualsIgnoreCase(name, "outline") && args.size() == 2) {
      effect.type = Style::FontEffect::Type::Outline;
      effect.width = ParseValue(args[0]);
      if (!is_length(effect.width) || effect.width.number < 0.0f) return std::nullopt;
    } else if (EqualsIgnoreCase(name, "shadow") && args.size() == 3) {
      effect.type = Style::FontEffect::Type::Shadow;
      effect.x = ParseValue(args[0]);
      effect.y = ParseValue(args[1]);
      if (!is_length(effect.x) || !is_length(effect.y)) return std::nullopt;
    } else {
      return std::nullopt;
    }
    const Property colour = ParseValue(args.back());
    if (colour.unit != Unit::Colour) return std::nullopt;
    effect.colour = colour.colour;
    effects.push_back(std::move(effect));
  }
  return effects;
}

}  // namespace Rml::Internal
