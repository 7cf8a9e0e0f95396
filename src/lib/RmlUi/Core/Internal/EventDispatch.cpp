#include "RmlUi/Core/Internal/EventDispatch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Internal/ElementAccess.h"

namespace Rml::Internal {
namespace {

// Calls the listeners of `element` for this event; in_capture selects
// capture-phase listeners, both kinds run at the target.
void RunListeners(Element& element, Event& event, bool capture, bool bubble, const ObserverPtr<Element>& target) {
  // A copy: listeners may add or remove listeners while running.
  const std::vector<ListenerEntry> listeners = ElementAccess::Listeners(element);
  ObserverPtr<Element> alive = element.GetObserverPtr();
  for (const ListenerEntry& entry : listeners) {
    if (entry.type != event.GetType()) continue;
    if (!((entry.capture && capture) || (!entry.capture && bubble))) continue;
    const auto& current = ElementAccess::Listeners(element);
    const bool still_attached = std::any_of(current.begin(), current.end(), [&](const ListenerEntry& e) {
      return e.listener == entry.listener && e.capture == entry.capture && e.type == entry.type;
    });
    if (!still_attached) continue;
    event.SetCurrentElement(&element);
    entry.listener->ProcessEvent(event);
    if (!alive || !target || !event.IsImmediatePropagating()) return;
  }
}

}  // namespace

EventTraits DefaultEventTraits(const String& type) {
  static constexpr std::array<std::string_view, 8> kTargetOnly = {"focus", "blur",   "show",   "hide",
                                                                  "load",  "unload", "resize", "scroll"};
  const bool target_only = std::find(kTargetOnly.begin(), kTargetOnly.end(), type) != kTargetOnly.end();
  return {.interruptible = !target_only, .bubbles = !target_only};
}

bool Dispatch(Element& target, const String& type, const Dictionary& parameters, bool interruptible, bool bubbles) {
  std::vector<ObserverPtr<Element>> path;
  for (Element* e = &target; e != nullptr; e = e->GetParentNode()) path.push_back(e->GetObserverPtr());
  Event event(&target, type, parameters, interruptible);

  event.SetPhase(EventPhase::Capture);
  // An event whose target was destroyed by a listener ends there: later
  // listeners would be handed a dangling target.
  auto going = [&] { return event.IsPropagating() && path[0]; };
  for (std::size_t i = path.size(); i-- > 1 && going();) {
    if (Element* e = path[i].get()) RunListeners(*e, event, true, false, path[0]);
  }
  if (going()) {
    event.SetPhase(EventPhase::Target);
    RunListeners(*path[0], event, true, true, path[0]);
  }
  if (bubbles) {
    event.SetPhase(EventPhase::Bubble);
    for (std::size_t i = 1; i < path.size() && going(); ++i) {
      if (Element* e = path[i].get()) RunListeners(*e, event, false, true, path[0]);
    }
  }
  if (going()) {
    event.SetPhase(EventPhase::Target);
    event.SetCurrentElement(path[0].get());
    ElementAccess::DefaultAction(*path[0], event);
  }
  return event.IsPropagating() && path[0];
}

}  // namespace Rml::Internal
