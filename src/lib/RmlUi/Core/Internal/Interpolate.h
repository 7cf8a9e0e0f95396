#pragma once
// Blending of two property values for animations and transitions.

#include <optional>

#include "RmlUi/Core/Internal/PropertyTable.h"

namespace Rml::Internal {

// The value between `from` (t = 0) and `to` (t = 1). Numbers and lengths of
// one unit, colours, and transform lists whose functions match pair by pair
// ("none" counts as the identity of the other side) blend; anything else
// switches from one to the other halfway.
[[nodiscard]] Property Interpolate(const Property& from, const Property& to, float t);

// True when Interpolate blends the pair rather than switching halfway.
[[nodiscard]] bool CanBlend(const Property& from, const Property& to);

// The value a property has when no rule sets it, for those that can start
// a transition from nothing; nullopt for the rest.
[[nodiscard]] std::optional<Property> InitialValue(PropertyId id);

}  // namespace Rml::Internal
