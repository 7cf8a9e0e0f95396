#include "RmlUi/Core/Internal/Filters.h"

#include <cmath>
#include <numbers>

#include "RmlUi/Core/Internal/PropertyTable.h"
#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

struct Amount {
  float number = 0.0f;
  String unit;
};

std::optional<Amount> ParseAmount(std::string_view token) {
  std::size_t end = 0;
  const auto number = ParseFloat(token, &end);
  if (!number) return std::nullopt;
  return Amount{*number, ToLower(token.substr(end))};
}

std::optional<float> Length(std::string_view token, const TransformUnits& units) {
  const auto a = ParseAmount(token);
  if (!a) return std::nullopt;
  if (a->unit.empty() || a->unit == "px") return a->number;
  if (a->unit == "dp") return a->number * units.dp_ratio;
  if (a->unit == "em") return a->number * units.font_size;
  if (a->unit == "rem") return a->number * units.root_font_size;
  if (a->unit == "vw") return a->number * units.viewport.x / 100.0f;
  if (a->unit == "vh") return a->number * units.viewport.y / 100.0f;
  return std::nullopt;
}

std::optional<float> Fraction(std::string_view token) {
  const auto a = ParseAmount(token);
  if (!a) return std::nullopt;
  if (a->unit.empty()) return a->number;
  if (a->unit == "%") return a->number / 100.0f;
  return std::nullopt;
}

std::optional<float> Angle(std::string_view token) {
  const auto a = ParseAmount(token);
  if (!a) return std::nullopt;
  constexpr float pi = std::numbers::pi_v<float>;
  if (a->unit == "deg") return a->number * pi / 180.0f;
  if (a->unit == "rad" || (a->unit.empty() && a->number == 0.0f)) return a->number;
  if (a->unit == "grad") return a->number * pi / 200.0f;
  if (a->unit == "turn") return a->number * 2.0f * pi;
  return std::nullopt;
}

std::optional<FilterDeclaration> ParseFunction(const String& name, std::string_view inner, const TransformUnits& units) {
  std::vector<std::string_view> args;
  for (std::string_view token : SplitValue(inner)) {
    token = Trim(token);
    while (!token.empty() && token.back() == ',') token = Trim(token.substr(0, token.size() - 1));
    if (!token.empty()) args.push_back(token);
  }
  FilterDeclaration out{name, {}};
  if (name == "blur") {
    if (args.size() > 1) return std::nullopt;
    const auto sigma = args.empty() ? std::optional<float>(0.0f) : Length(args[0], units);
    if (!sigma || *sigma < 0.0f) return std::nullopt;
    out.parameters["sigma"] = Variant(*sigma);
    return out;
  }
  if (name == "hue-rotate") {
    if (args.size() > 1) return std::nullopt;
    const auto angle = args.empty() ? std::optional<float>(0.0f) : Angle(args[0]);
    if (!angle) return std::nullopt;
    out.parameters["value"] = Variant(*angle);
    return out;
  }
  if (name == "drop-shadow") {
    // A colour anywhere (default opaque black), then two or three lengths.
    Colourb colour{0, 0, 0, 255};
    std::vector<float> lengths;
    for (std::string_view arg : args) {
      if (const auto length = Length(arg, units)) {
        lengths.push_back(*length);
        continue;
      }
      const Property p = ParseValue(arg);
      if (p.unit != Unit::Colour) return std::nullopt;
      colour = p.colour;
    }
    if (lengths.size() < 2 || lengths.size() > 3) return std::nullopt;
    out.parameters["color"] = Variant(colour);
    out.parameters["offset"] = Variant(Vector2f{lengths[0], lengths[1]});
    out.parameters["sigma"] = Variant(lengths.size() == 3 ? lengths[2] : 0.0f);
    return out;
  }
  for (const char* amount_filter : {"opacity", "brightness", "contrast", "grayscale", "invert", "sepia", "saturate"}) {
    if (name != amount_filter) continue;
    if (args.size() > 1) return std::nullopt;
    const auto value = args.empty() ? std::optional<float>(1.0f) : Fraction(args[0]);
    if (!value || *value < 0.0f) return std::nullopt;
    // These four are proportions: past 100% they mean 100%.
    const bool capped = name == "opacity" || name == "grayscale" || name == "invert" || name == "sepia";
    out.parameters["value"] = Variant(capped ? std::fmin(*value, 1.0f) : *value);
    return out;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<FilterDeclaration>> ParseFilters(std::string_view text, const TransformUnits& units) {
  std::vector<FilterDeclaration> out;
  text = Trim(text);
  if (text.empty() || EqualsIgnoreCase(text, "none")) return out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('(', i);
    if (open == std::string_view::npos) return std::nullopt;
    // Colours inside drop-shadow bring their own parentheses.
    int depth = 0;
    std::size_t close = open;
    for (; close < text.size(); ++close) {
      if (text[close] == '(') ++depth;
      else if (text[close] == ')' && --depth == 0) break;
    }
    if (close >= text.size()) return std::nullopt;
    const String name = ToLower(Trim(text.substr(i, open - i)));
    auto filter = ParseFunction(name, text.substr(open + 1, close - open - 1), units);
    if (!filter) return std::nullopt;
    out.push_back(std::move(*filter));
    i = close + 1;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  }
  return out;
}

String ParseImageSource(std::string_view text) {
  text = Trim(text);
  if (text.empty() || EqualsIgnoreCase(text, "none")) return String();
  for (std::string_view prefix : {std::string_view("url("), std::string_view("image(")}) {
    if (StartsWithIgnoreCase(text, prefix) && text.back() == ')') {
      return String(Unquote(Trim(text.substr(prefix.size(), text.size() - prefix.size() - 1))));
    }
  }
  return String(Unquote(text));
}

}  // namespace Rml::Internal
