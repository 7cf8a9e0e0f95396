#pragma once
// @keyframes blocks of a style sheet: named lists of property values at
// points of an animation's progress.

#include <optional>
#include <string_view>

#include "RmlUi/Core/Internal/Declaration.h"

namespace Rml::Internal {

struct KeyframeBlock {
  float at = 0.0f;  // progress, 0 to 1
  DeclarationList declarations;
};

struct Keyframes {
  String name;
  std::vector<KeyframeBlock> blocks;  // sorted by `at`
};

// Parses the body of "@keyframes name { ... }". `prelude` is the at-rule
// text before the brace. Bad selectors are logged with `source` and `line`
// and skipped; nullopt when the rule has no name or no usable block.
[[nodiscard]] std::optional<Keyframes> ParseKeyframes(std::string_view prelude, std::string_view body,
                                                      const String& source, int line);

}  // namespace Rml::Internal
