#pragma once
// A small tagged value for event parameters, bound data and render
// parameters: empty, bool, int, float, double, string, 2D vector, colour or
// gradient stop list. Reads convert between the numeric kinds and
// parse strings, so a caller asking for an int gets one whatever was stored.

#include <unordered_map>
#include <variant>

#include "RmlUi/Core/Types.h"

namespace Rml {

class Variant {
 public:
  enum class Type : std::uint8_t { None, Bool, Int, Float, Double, Text, Vector2, Colour, ColorStops };

  Variant() = default;
  explicit Variant(bool value) : value_(value) {}
  explicit Variant(int value) : value_(value) {}
  explicit Variant(float value) : value_(value) {}
  explicit Variant(double value) : value_(value) {}
  explicit Variant(String value) : value_(std::move(value)) {}
  explicit Variant(const char* value) : value_(String(value)) {}
  explicit Variant(Vector2f value) : value_(value) {}
  explicit Variant(Colourb value) : value_(value) {}
  explicit Variant(ColorStopList value) : value_(std::move(value)) {}

  [[nodiscard]] Type GetType() const { return static_cast<Type>(value_.index()); }
  [[nodiscard]] bool IsEmpty() const { return value_.index() == 0; }
  // The value as T; `fallback` when empty or a string that does not parse.
  template <typename T>
  [[nodiscard]] T Get(const T& fallback = T()) const;
  bool operator==(const Variant&) const = default;

 private:
  std::variant<std::monostate, bool, int, float, double, String, Vector2f, Colourb, ColorStopList> value_;
};

template <> bool Variant::Get<bool>(const bool& fallback) const;
template <> int Variant::Get<int>(const int& fallback) const;
template <> float Variant::Get<float>(const float& fallback) const;
template <> double Variant::Get<double>(const double& fallback) const;
template <> String Variant::Get<String>(const String& fallback) const;
// Vectors, colours and stop lists are only read back as themselves.
template <> Vector2f Variant::Get<Vector2f>(const Vector2f& fallback) const;
template <> Colourb Variant::Get<Colourb>(const Colourb& fallback) const;
template <> ColorStopList Variant::Get<ColorStopList>(const ColorStopList& fallback) const;

using Dictionary = std::unordered_map<String, Variant>;
using VariantList = std::vector<Variant>;

}  // namespace Rml
