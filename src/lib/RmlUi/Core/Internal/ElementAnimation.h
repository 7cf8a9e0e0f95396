#pragma once
// Animations (@keyframes with the `animation` property) and transitions
// (the `transition` property) running on elements.
//
// The cascade calls ApplyAnimations for every element it computes: it
// starts what the new values ask for and lays the animated values over the
// cascaded ones. Context::Update calls AdvanceAnimations once per frame
// before the documents update: it re-runs the cascade of every element
// whose animated values move and sends "animationend" and "transitionend".
// Time is the system interface's elapsed time, in seconds.

#include <array>

#include "RmlUi/Core/Internal/PropertyTable.h"

namespace Rml::Internal {

struct AnimationState;

using CascadeSlots = std::array<const Property*, static_cast<std::size_t>(PropertyId::Count)>;

// `slots` holds the element's cascaded values (nullptr when unset); on
// return animated properties point at values owned by the element's
// animation state, valid until the next call for this element.
void ApplyAnimations(Element& element, CascadeSlots& slots);

// Moves the animations of `context`'s elements to `now`.
void AdvanceAnimations(Context& context, double now);

// Number of elements with animations or transitions still moving.
[[nodiscard]] int CountRunningAnimations();

}  // namespace Rml::Internal
