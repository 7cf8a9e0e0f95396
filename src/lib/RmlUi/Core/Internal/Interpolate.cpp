#include "RmlUi/Core/Internal/Interpolate.h"

#include <cmath>
#include <cstdio>

#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

struct Argument {
  float number = 0.0f;
  String unit;
};

struct TransformFunction {
  String name;
  std::vector<Argument> arguments;
};

bool IsNumeric(Unit unit) {
  switch (unit) {
    case Unit::Number: case Unit::Px: case Unit::Dp: case Unit::Percent: case Unit::Em: case Unit::Rem:
    case Unit::Vw: case Unit::Vh:
      return true;
    default:
      return false;
  }
}

// A unitless zero pairs with any length ("left: 0" to "left: 20px").
std::optional<Unit> CommonUnit(const Property& a, const Property& b) {
  if (!IsNumeric(a.unit) || !IsNumeric(b.unit)) return std::nullopt;
  if (a.unit == b.unit) return a.unit;
  if (a.unit == Unit::Number && a.number == 0.0f) return b.unit;
  if (b.unit == Unit::Number && b.number == 0.0f) return a.unit;
  return std::nullopt;
}

std::optional<std::vector<TransformFunction>> ParseTransform(const Property& p) {
  std::vector<TransformFunction> list;
  if (p.unit == Unit::Keyword && p.text == "none") return list;
  if (p.unit != Unit::Text && p.unit != Unit::Keyword) return std::nullopt;
  for (std::string_view token : SplitValue(p.text)) {
    const std::size_t open = token.find('(');
    if (open == std::string_view::npos || token.back() != ')') return std::nullopt;
    TransformFunction function{String(Trim(token.substr(0, open))), {}};
    for (std::string_view part : SplitList(token.substr(open + 1, token.size() - open - 2), ',')) {
      part = Trim(part);
      std::size_t end = 0;
      const auto number = ParseFloat(part, &end);
      if (!number) return std::nullopt;
      function.arguments.push_back(Argument{*number, ToLower(part.substr(end))});
    }
    list.push_back(std::move(function));
  }
  return list;
}

// The function that changes nothing, shaped like `like`.
TransformFunction Identity(const TransformFunction& like) {
  TransformFunction identity = like;
  const bool scale = like.name.rfind("scale", 0) == 0;
  for (Argument& argument : identity.arguments) argument.number = scale ? 1.0f : 0.0f;
  return identity;
}

bool SameShape(const TransformFunction& a, const TransformFunction& b) {
  if (a.name != b.name || a.arguments.size() != b.arguments.size()) return false;
  for (std::size_t i = 0; i < a.arguments.size(); ++i) {
    const Argument& x = a.arguments[i];
    const Argument& y = b.arguments[i];
    if (x.unit != y.unit && !(x.unit.empty() && x.number == 0.0f) && !(y.unit.empty() && y.number == 0.0f)) {
      return false;
    }
  }
  return true;
}

// Both lists padded with identities to pair up; nullopt when they cannot.
std::optional<std::pair<std::vector<TransformFunction>, std::vector<TransformFunction>>> PairTransforms(
    const Property& from, const Property& to) {
  auto a = ParseTransform(from);
  auto b = ParseTransform(to);
  if (!a || !b) return std::nullopt;
  if (a->empty() && b->empty()) return std::nullopt;
  if (a->empty()) for (const auto& f : *b) a->push_back(Identity(f));
  if (b->empty()) for (const auto& f : *a) b->push_back(Identity(f));
  if (a->size() != b->size()) return std::nullopt;
  for (std::size_t i = 0; i < a->size(); ++i) {
    if (!SameShape((*a)[i], (*b)[i])) return std::nullopt;
  }
  return std::make_pair(std::move(*a), std::move(*b));
}

String FormatNumber(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%.4g", static_cast<double>(value));
  return buffer;
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

std::uint8_t MixByte(std::uint8_t a, std::uint8_t b, float t) {
  const float value = Mix(static_cast<float>(a), static_cast<float>(b), t);
  return static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value))));
}

}  // namespace

bool CanBlend(const Property& from, const Property& to) {
  if (from.unit == Unit::Colour && to.unit == Unit::Colour) return true;
  if (CommonUnit(from, to)) return true;
  return PairTransforms(from, to).has_value();
}

Property Interpolate(const Property& from, const Property& to, float t) {
  if (from.unit == Unit::Colour && to.unit == Unit::Colour) {
    Property result = to;
    // Blend premultiplied so that fading from transparent black does not
    // darken the colour on the way.
    const auto pre = [](Colourb c, float channel) { return channel * static_cast<float>(c.alpha) / 255.0f; };
    const float alpha = Mix(from.colour.alpha, to.colour.alpha, t);
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
      if (alpha <= 0.0f) return std::uint8_t{0};
      const float mixed = Mix(pre(from.colour, a), pre(to.colour, b), t) * 255.0f / alpha;
      return static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, mixed))));
    };
    result.colour = {channel(from.colour.red, to.colour.red), channel(from.colour.green, to.colour.green),
                     channel(from.colour.blue, to.colour.blue), MixByte(from.colour.alpha, to.colour.alpha, t)};
    return result;
  }
  if (auto unit = CommonUnit(from, to)) {
    Property result;
    result.unit = *unit;
    result.number = Mix(from.number, to.number, t);
    return result;
  }
  if (auto pairs = PairTransforms(from, to)) {
    String text;
    for (std::size_t i = 0; i < pairs->first.size(); ++i) {
      const TransformFunction& a = pairs->first[i];
      const TransformFunction& b = pairs->second[i];
      if (!text.empty()) text += ' ';
      text += a.name;
      text += '(';
      for (std::size_t j = 0; j < a.arguments.size(); ++j) {
        if (j > 0) text += ", ";
        const String& unit = a.arguments[j].unit.empty() ? b.arguments[j].unit : a.arguments[j].unit;
        text += FormatNumber(Mix(a.arguments[j].number, b.arguments[j].number, t)) + unit;
      }
      text += ')';
    }
    Property result;
    result.unit = Unit::Text;
    result.text = std::move(text);
    return result;
  }
  return t < 0.5f ? from : to;
}

std::optional<Property> InitialValue(PropertyId id) {
  Property p;
  switch (id) {
    case PropertyId::Opacity: p.unit = Unit::Number; p.number = 1.0f; return p;
    case PropertyId::Transform: p.unit = Unit::Keyword; p.text = "none"; return p;
    case PropertyId::BackgroundColor:
      p.unit = Unit::Colour;
      p.colour = Colourb{0, 0, 0, 0};
      return p;
    case PropertyId::MarginTop: case PropertyId::MarginRight: case PropertyId::MarginBottom:
    case PropertyId::MarginLeft: case PropertyId::PaddingTop: case PropertyId::PaddingRight:
    case PropertyId::PaddingBottom: case PropertyId::PaddingLeft: case PropertyId::BorderTopWidth:
    case PropertyId::BorderRightWidth: case PropertyId::BorderBottomWidth: case PropertyId::BorderLeftWidth:
    case PropertyId::LetterSpacing:
      p.unit = Unit::Px;
      return p;
    default:
      return std::nullopt;
  }
}

}  // namespace Rml::Internal
