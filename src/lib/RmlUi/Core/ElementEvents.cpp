#include <algorithm>

#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Internal/EventDispatch.h"

namespace Rml {

void Element::AddEventListener(const String& event, EventListener* listener, bool in_capture_phase) {
  if (listener == nullptr) return;
  state_.listeners.push_back({event, listener, in_capture_phase});
}

void Element::RemoveEventListener(const String& event, EventListener* listener, bool in_capture_phase) {
  auto& listeners = state_.listeners;
  auto found = std::find_if(listeners.begin(), listeners.end(), [&](const Internal::ListenerEntry& entry) {
    return entry.listener == listener && entry.type == event && entry.capture == in_capture_phase;
  });
  if (found == listeners.end()) return;
  listeners.erase(found);
  listener->OnDetach(this);
}

bool Element::DispatchEvent(const String& type, const Dictionary& parameters) {
  const Internal::EventTraits traits = Internal::DefaultEventTraits(type);
  return Internal::Dispatch(*this, type, parameters, traits.interruptible, traits.bubbles);
}

bool Element::DispatchEvent(const String& type, const Dictionary& parameters, bool interruptible, bool bubbles) {
  return Internal::Dispatch(*this, type, parameters, interruptible, bubbles);
}

void Element::Click() { (void)DispatchEvent("click", {}); }

void Element::ProcessDefaultAction(Event& /*event*/) {}

}  // namespace Rml
