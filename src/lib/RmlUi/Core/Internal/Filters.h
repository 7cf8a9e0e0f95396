#pragma once
// The filter and backdrop-filter properties: a list of filter functions,
// each turned into the name and parameters a render back end compiles.

#include <optional>
#include <string_view>
#include <vector>

#include "RmlUi/Core/Internal/Transform.h"
#include "RmlUi/Core/Variant.h"

namespace Rml::Internal {

struct FilterDeclaration {
  String name;            // "blur", "drop-shadow", "opacity", ...
  Dictionary parameters;  // as RenderInterface::CompileFilter reads them
};

// Parses "blur(4px) drop-shadow(#000 2px 3px 1px) grayscale(50%)". Numbers
// may be plain or percentages; hue-rotate takes an angle, blur and
// drop-shadow lengths (resolved with `units`). "none" and the empty text
// give an empty list; nullopt when any function does not parse.
[[nodiscard]] std::optional<std::vector<FilterDeclaration>> ParseFilters(std::string_view text,
                                                                         const TransformUnits& units);

// The image source named by mask-image: "url(x.png)", "image(x.png)" or a
// bare source; empty for none.
[[nodiscard]] String ParseImageSource(std::string_view text);

}  // namespace Rml::Internal
