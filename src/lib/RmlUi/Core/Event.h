#pragma once
// One event travelling through the tree: capture from the root down to the
// target's parent, the target, then bubbling back up (when the type bubbles).
//
// Events are created by the library for input and state changes, or by
// Element::DispatchEvent. The pointers stay valid only during ProcessEvent.

#include "RmlUi/Core/Variant.h"

namespace Rml {

enum class EventPhase : std::uint8_t { None = 0, Capture = 1, Target = 2, Bubble = 4 };

class Event {
 public:
  Event(Element* target, String type, Dictionary parameters, bool interruptible);

  [[nodiscard]] const String& GetType() const { return type_; }
  [[nodiscard]] Element* GetTargetElement() const { return target_; }
  [[nodiscard]] Element* GetCurrentElement() const { return current_; }
  [[nodiscard]] EventPhase GetPhase() const { return phase_; }
  [[nodiscard]] const Dictionary& GetParameters() const { return parameters_; }
  // A parameter converted to T; `fallback` when missing or not convertible.
  template <typename T>
  [[nodiscard]] T GetParameter(const String& name, const T& fallback) const {
    auto found = parameters_.find(name);
    return found == parameters_.end() ? fallback : found->second.template Get<T>(fallback);
  }
  [[nodiscard]] bool IsInterruptible() const { return interruptible_; }

  // Stops after the listeners of the current element.
  void StopPropagation();
  // Stops before any further listener, including those of this element.
  void StopImmediatePropagation();
  [[nodiscard]] bool IsPropagating() const { return propagating_; }
  [[nodiscard]] bool IsImmediatePropagating() const { return immediate_propagating_; }

  void SetCurrentElement(Element* element) { current_ = element; }
  void SetPhase(EventPhase phase) { phase_ = phase; }

 private:
  Element* target_ = nullptr;
  Element* current_ = nullptr;
  String type_;
  Dictionary parameters_;
  EventPhase phase_ = EventPhase::None;
  bool interruptible_ = true;
  bool propagating_ = true;
  bool immediate_propagating_ = true;
};

}  // namespace Rml
