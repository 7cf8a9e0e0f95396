#include "RmlUi/Core/Event.h"

namespace Rml {

Event::Event(Element* target, String type, Dictionary parameters, bool interruptible)
    : target_(target), type_(std::move(type)), parameters_(std::move(parameters)), interruptible_(interruptible) {}

void Event::StopPropagation() {
  if (interruptible_) propagating_ = false;
}

void Event::StopImmediatePropagation() {
  if (!interruptible_) return;
  propagating_ = false;
  immediate_propagating_ = false;
}

}  // namespace Rml
