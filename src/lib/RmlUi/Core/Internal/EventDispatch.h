#pragma once
// Routing of one event through the tree and the per-type defaults.

#include "RmlUi/Core/Event.h"

namespace Rml::Internal {

struct EventTraits {
  bool interruptible = true;
  bool bubbles = true;
};

// How a type travels when the caller does not say: focus, blur, show, hide,
// load, unload, resize and scroll stay on the target.
[[nodiscard]] EventTraits DefaultEventTraits(const String& type);

// Runs capture, target and bubble phases, then the target's default action
// unless propagation stopped. Listeners may remove or destroy elements on the
// path; those are skipped. Returns false when a listener stopped propagation.
bool Dispatch(Element& target, const String& type, const Dictionary& parameters, bool interruptible, bool bubbles);

}  // namespace Rml::Internal
