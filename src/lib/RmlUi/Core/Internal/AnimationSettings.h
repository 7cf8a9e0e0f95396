#pragma once
// The values of the `animation` and `transition` properties, parsed.
//
// animation:  name, duration, timing, delay, iteration count ("infinite"),
//             direction, fill mode; in any order (the first time is the
//             duration, the second the delay), comma-separated lists.
// transition: property names (or "all"), duration, delay, timing; one
//             group per comma. RmlUi's "opacity left 0.3s cubic-out" and
//             CSS's "opacity 0.3s ease, left 1s" both read.

#include <string_view>
#include <vector>

#include "RmlUi/Core/Internal/PropertyTable.h"
#include "RmlUi/Core/Internal/Tween.h"

namespace Rml::Internal {

enum class AnimationDirection : std::uint8_t { Normal, Reverse, Alternate, AlternateReverse };
enum class AnimationFill : std::uint8_t { None, Forwards, Backwards, Both };

struct AnimationSettings {
  String name;
  float duration = 0.0f;  // seconds
  float delay = 0.0f;
  float iterations = 1.0f;  // infinity for "infinite"
  Tween tween;
  AnimationDirection direction = AnimationDirection::Normal;
  AnimationFill fill = AnimationFill::None;
  bool paused = false;
};

struct TransitionSettings {
  std::vector<PropertyId> properties;  // empty with `all`
  bool all = false;
  float duration = 0.0f;
  float delay = 0.0f;
  Tween tween;
};

// Bad entries are dropped (the rest is kept); "none" gives an empty list.
[[nodiscard]] std::vector<AnimationSettings> ParseAnimations(std::string_view value);
[[nodiscard]] std::vector<TransitionSettings> ParseTransitions(std::string_view value);

// The transition that applies to `id`, the last one listed winning.
[[nodiscard]] const TransitionSettings* FindTransition(const std::vector<TransitionSettings>& settings_list, PropertyId id);

}  // namespace Rml::Internal
