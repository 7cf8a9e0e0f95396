#pragma once
// Receives events dispatched to the element it is attached to. The element
// does not own its listeners; a listener must outlive its attachments or
// detach itself first.

namespace Rml {

class Element;
class Event;

class EventListener {
 public:
  virtual ~EventListener() = default;
  virtual void ProcessEvent(Event& event) = 0;
  // Called when the listener is removed from `element` or the element is
  // destroyed; a listener that owns itself may delete itself here.
  virtual void OnDetach(Element* /*element*/) {}
};

}  // namespace Rml
