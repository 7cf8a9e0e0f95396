#pragma once
// Timing functions of animations and transitions: RmlUi's tweening
// families ("cubic-in-out", "back-out" ...) and the CSS forms ("ease",
// "cubic-bezier(...)", "steps(...)").

#include <optional>
#include <string_view>

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

class Tween {
 public:
  enum class Type : std::uint8_t {
    Linear, Back, Bounce, Circular, Cubic, Elastic, Exponential, Quadratic, Quartic, Quintic, Sine,
    Bezier, Steps
  };
  enum class Direction : std::uint8_t { In, Out, InOut };

  Tween() = default;
  Tween(Type type, Direction direction) : type_(type), direction_(direction) {}

  // Parses one timing token; nullopt when it names no timing function.
  [[nodiscard]] static std::optional<Tween> Parse(std::string_view token);

  // Maps progress 0..1 to eased progress (may leave 0..1 for back/elastic).
  [[nodiscard]] float operator()(float t) const;

 private:
  [[nodiscard]] float In(float t) const;
  [[nodiscard]] float Bezier(float t) const;

  Type type_ = Type::Linear;
  Direction direction_ = Direction::In;
  float p_[4] = {};  // bezier control points, or steps count and jump-start flag
};

}  // namespace Rml::Internal
