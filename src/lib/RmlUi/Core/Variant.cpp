#include "RmlUi/Core/Variant.h"

#include <optional>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Rml {
namespace {

std::optional<double> ParseNumber(const String& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Every numeric kind as a double; nullopt for empty and unparsable strings.
template <typename Value>
std::optional<double> AsNumber(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::optional<double> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, Vector2f> ||
                      std::is_same_v<V, Colourb> || std::is_same_v<V, ColorStopList>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<V, String>) {
          if (v == "true") return 1.0;
          if (v == "false") return 0.0;
          return ParseNumber(v);
        } else {
          return static_cast<double>(v);
        }
      },
      value);
}

String FormatNumber(double value) {
  char buffer[64];
  if (std::floor(value) == value && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof(buffer), "%lld", static_cast<long long>(value));
  } else {
    std::snprintf(buffer, sizeof(buffer), "%g", value);
  }
  return buffer;
}

}  // namespace

template <>
bool Variant::Get<bool>(const bool& fallback) const {
  const auto number = AsNumber(value_);
  return number ? *number != 0.0 : fallback;
}

template <>
int Variant::Get<int>(const int& fallback) const {
  const auto number = AsNumber(value_);
  if (!number || *number < -2147483648.0 || *number > 2147483647.0) return fallback;
  return static_cast<int>(*number);
}

template <>
float Variant::Get<float>(const float& fallback) const {
  const auto number = AsNumber(value_);
  return number ? static_cast<float>(*number) : fallback;
}

template <>
double Variant::Get<double>(const double& fallback) const {
  const auto number = AsNumber(value_);
  return number ? *number : fallback;
}

template <>
String Variant::Get<String>(const String& fallback) const {
  switch (GetType()) {
    case Type::None: return fallback;
    case Type::Bool: return std::get<bool>(value_) ? "1" : "0";
    case Type::Int: return std::to_string(std::get<int>(value_));
    case Type::Float: return FormatNumber(std::get<float>(value_));
    case Type::Double: return FormatNumber(std::get<double>(value_));
    case Type::Text: return std::get<String>(value_);
    case Type::Vector2: {
      const Vector2f v = std::get<Vector2f>(value_);
      return FormatNumber(v.x) + ", " + FormatNumber(v.y);
    }
    case Type::Colour: case Type::ColorStops: return fallback;
  }
  return fallback;
}

template <>
Vector2f Variant::Get<Vector2f>(const Vector2f& fallback) const {
  const auto* v = std::get_if<Vector2f>(&value_);
  return v != nullptr ? *v : fallback;
}

template <>
Colourb Variant::Get<Colourb>(const Colourb& fallback) const {
  const auto* v = std::get_if<Colourb>(&value_);
  return v != nullptr ? *v : fallback;
}

template <>
ColorStopList Variant::Get<ColorStopList>(const ColorStopList& fallback) const {
  const auto* v = std::get_if<ColorStopList>(&value_);
  return v != nullptr ? *v : fallback;
}

}  // namespace Rml
