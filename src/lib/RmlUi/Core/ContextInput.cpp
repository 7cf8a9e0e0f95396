// Mouse buttons, wheel, keys, text, touch and drag for the context.
#include <algorithm>
#include <cmath>
#include <limits>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Internal/ElementAccess.h"

namespace Rml {
namespace {

constexpr float kWheelLinePixels = 40.0f;

void AddModifiers(Dictionary& parameters, int key_modifier_state) {
  parameters["ctrl_key"] = Variant((key_modifier_state & Input::KM_CTRL) != 0);
  parameters["shift_key"] = Variant((key_modifier_state & Input::KM_SHIFT) != 0);
  parameters["alt_key"] = Variant((key_modifier_state & Input::KM_ALT) != 0);
  parameters["meta_key"] = Variant((key_modifier_state & Input::KM_META) != 0);
}

bool IsFocusable(const Element& element) {
  const String& tag = element.GetTagName();
  return tag == "input" || tag == "textarea" || tag == "button" || tag == "select" || element.HasAttribute("tabindex");
}

bool IsTextEntry(const Element& element) {
  if (element.GetTagName() == "textarea") return true;
  if (element.GetTagName() != "input") return false;
  const String type = element.GetAttribute<String>("type", "text");
  return type == "text" || type == "password";
}

// Return on these does what a click would; text entries keep Return for
// their own listeners (submitting a chat line) and documents never click.
bool ActivatesOnReturn(const Element& element) {
  if (element.GetOwnerDocument() == &element || element.HasAttribute("disabled")) return false;
  return IsFocusable(element) && !IsTextEntry(element);
}

// The element a press-and-move drags: the nearest handle or element whose
// `drag` property is set; "block" stops the search.
Element* DragTarget(Element* element) {
  for (Element* e = element; e != nullptr; e = e->GetParentNode()) {
    if (e->GetTagName() == "handle") return e;
    const String& drag = e->GetComputedValues().paint.drag;
    if (drag == "block") return nullptr;
    if (!drag.empty()) return e;
  }
  return nullptr;
}

// What a handle moves: its "move_target" attribute names an element id in
// its document; missing or "#document" moves the whole document.
Element* HandleTarget(Element& handle) {
  ElementDocument* document = handle.GetOwnerDocument();
  const String* target = handle.GetAttribute("move_target");
  if (target == nullptr || *target == "#document") return document;
  if (document == nullptr) return nullptr;
  if (*target == "#parent") return handle.GetParentNode();
  return document->GetElementById(*target);
}

void SetActiveChain(Element* element, bool active) {
  for (Element* e = element; e != nullptr; e = e->GetParentNode()) e->SetPseudoClass("active", active);
}

// Nearest ancestor-or-self that can still scroll in the wheel's direction.
Element* ScrollContainer(Element* element, Vector2f delta) {
  for (Element* e = element; e != nullptr; e = e->GetParentNode()) {
    const auto& layout = e->GetComputedValues().layout;
    const bool scrolls_y = layout.overflow_y == Style::Overflow::Auto || layout.overflow_y == Style::Overflow::Scroll;
    const bool scrolls_x = layout.overflow_x == Style::Overflow::Auto || layout.overflow_x == Style::Overflow::Scroll;
    const float room_y = e->GetScrollHeight() - e->GetClientHeight();
    const float room_x = e->GetScrollWidth() - e->GetClientWidth();
    const bool can_y = scrolls_y && room_y > 0.5f &&
                       ((delta.y > 0 && e->GetScrollTop() < room_y) || (delta.y < 0 && e->GetScrollTop() > 0));
    const bool can_x = scrolls_x && room_x > 0.5f &&
                       ((delta.x > 0 && e->GetScrollLeft() < room_x) || (delta.x < 0 && e->GetScrollLeft() > 0));
    if (can_x || can_y) return e;
  }
  return nullptr;
}

}  // namespace

Dictionary Context::MouseParameters(int button, int key_modifier_state) const {
  Dictionary parameters;
  parameters["mouse_x"] = Variant(static_cast<int>(std::lround(mouse_.x)));
  parameters["mouse_y"] = Variant(static_cast<int>(std::lround(mouse_.y)));
  if (button >= 0) parameters["button"] = Variant(button);
  AddModifiers(parameters, key_modifier_state);
  return parameters;
}

bool Context::ProcessMouseButtonDown(int button_index, int key_modifier_state) {
  if (button_index < 0 || button_index > 15) return true;
  buttons_down_ |= 1 << button_index;
  Element* target = mouse_inside_ ? hover_ : nullptr;
  if (button_index == 0) {
    SetActiveChain(active_.get(), false);
    active_ = target != nullptr ? target->GetObserverPtr() : ObserverPtr<Element>();
    Element* drag = DragTarget(target);
    drag_ = drag != nullptr ? drag->GetObserverPtr() : ObserverPtr<Element>();
    drag_started_ = false;
    drag_origin_ = mouse_;
  }
  if (target == nullptr) return true;
  ObserverPtr<Element> alive = target->GetObserverPtr();
  if (button_index == 0) {
    SetActiveChain(target, true);
    Element* focusable = target;
    while (focusable != nullptr && !IsFocusable(*focusable) && focusable->GetParentNode() != nullptr &&
           focusable != focusable->GetOwnerDocument()) {
      focusable = focusable->GetParentNode();
    }
    if (focusable != nullptr) (void)focusable->Focus();
  }
  if (alive) (void)alive->DispatchEvent("mousedown", MouseParameters(button_index, key_modifier_state));
  return false;
}

bool Context::ProcessMouseButtonUp(int button_index, int key_modifier_state) {
  if (button_index < 0 || button_index > 15) return true;
  buttons_down_ &= ~(1 << button_index);
  ObserverPtr<Element> target = mouse_inside_ && hover_ != nullptr ? hover_->GetObserverPtr() : ObserverPtr<Element>();
  bool was_drag = false;
  if (button_index == 0) {
    SetActiveChain(active_.get(), false);
    was_drag = drag_started_;
    EndDrag(key_modifier_state);
  }
  if (!target) return true;
  (void)target->DispatchEvent("mouseup", MouseParameters(button_index, key_modifier_state));
  if (button_index == 0 && !was_drag && target && target.get() == active_.get()) {
    (void)target->DispatchEvent("click", MouseParameters(button_index, key_modifier_state));
  }
  if (button_index == 0) active_.reset();
  return false;
}

void Context::UpdateDrag(int key_modifier_state) {
  Element* drag = drag_.get();
  if (drag == nullptr || (buttons_down_ & 1) == 0) return;
  if (!drag_started_) {
    if (mouse_ == drag_origin_) return;
    drag_started_ = true;
    if (drag->GetTagName() == "handle") {
      if (Element* moved = HandleTarget(*drag)) drag_handle_start_ = moved->GetRelativeOffset(BoxArea::Border);
    }
    (void)drag->DispatchEvent("dragstart", MouseParameters(0, key_modifier_state));
    drag = drag_.get();
    if (drag == nullptr) return;
  }
  if (drag->GetTagName() == "handle") {
    if (Element* moved = HandleTarget(*drag)) {
      const Vector2f position = drag_handle_start_ + (mouse_ - drag_origin_);
      (void)moved->SetProperty("left", std::to_string(std::lround(position.x)) + "px");
      (void)moved->SetProperty("top", std::to_string(std::lround(position.y)) + "px");
    }
  }
  (void)drag->DispatchEvent("drag", MouseParameters(0, key_modifier_state));
}

void Context::EndDrag(int key_modifier_state) {
  ObserverPtr<Element> drag = std::move(drag_);
  drag_.reset();
  const bool started = drag_started_;
  drag_started_ = false;
  if (!started || !drag) return;
  if (hover_ != nullptr && hover_ != drag.get()) {
    (void)hover_->DispatchEvent("dragdrop", MouseParameters(0, key_modifier_state));
  }
  if (drag) (void)drag->DispatchEvent("dragend", MouseParameters(0, key_modifier_state));
}

bool Context::ProcessMouseWheel(float wheel_delta, int key_modifier_state) {
  return ProcessMouseWheel(Vector2f{0.0f, wheel_delta}, key_modifier_state);
}

bool Context::ProcessMouseWheel(Vector2f wheel_delta, int key_modifier_state) {
  if (!mouse_inside_ || hover_ == nullptr) return true;
  Dictionary parameters = MouseParameters(-1, key_modifier_state);
  parameters["wheel_delta_x"] = Variant(wheel_delta.x);
  parameters["wheel_delta_y"] = Variant(wheel_delta.y);
  ObserverPtr<Element> target = hover_->GetObserverPtr();
  if (target->DispatchEvent("mousescroll", parameters) && target) {
    if (Element* container = ScrollContainer(target.get(), wheel_delta)) {
      container->SetScrollTop(container->GetScrollTop() + wheel_delta.y * kWheelLinePixels);
      container->SetScrollLeft(container->GetScrollLeft() + wheel_delta.x * kWheelLinePixels);
    }
  }
  return false;
}

bool Context::ProcessKeyDown(Input::KeyIdentifier key_identifier, int key_modifier_state) {
  Element* target = focus_ != nullptr ? focus_ : root_.get();
  Dictionary parameters;
  parameters["key_identifier"] = Variant(static_cast<int>(key_identifier));
  AddModifiers(parameters, key_modifier_state);
  ObserverPtr<Element> focus = focus_ != nullptr ? focus_->GetObserverPtr() : ObserverPtr<Element>();
  const bool free = target->DispatchEvent("keydown", parameters);
  if (!free) return false;
  if (key_identifier == Input::KI_TAB && focus_ != nullptr) {
    return !MoveFocus((key_modifier_state & Input::KM_SHIFT) == 0);
  }
  const bool is_return = key_identifier == Input::KI_RETURN || key_identifier == Input::KI_NUMPADENTER;
  // A listener may have moved the focus; only the element that saw the key
  // is clicked.
  if (is_return && focus && focus.get() == focus_ && ActivatesOnReturn(*focus)) {
    focus->Click();
    return false;
  }
  return true;
}

bool Context::ProcessKeyUp(Input::KeyIdentifier key_identifier, int key_modifier_state) {
  Element* target = focus_ != nullptr ? focus_ : root_.get();
  Dictionary parameters;
  parameters["key_identifier"] = Variant(static_cast<int>(key_identifier));
  AddModifiers(parameters, key_modifier_state);
  return target->DispatchEvent("keyup", parameters);
}

bool Context::ProcessTextInput(const String& text) {
  if (text.empty()) return true;
  Element* target = focus_ != nullptr ? focus_ : root_.get();
  Dictionary parameters;
  parameters["text"] = Variant(text);
  return target->DispatchEvent("textinput", parameters);
}

bool Context::MoveFocus(bool forward) {
  ElementDocument* document = focus_ != nullptr ? focus_->GetOwnerDocument() : nullptr;
  if (document == nullptr) return false;
  struct Candidate {
    Element* element;
    int tab_index;
  };
  std::vector<Candidate> candidates;
  std::vector<Element*> stack{document};
  while (!stack.empty()) {
    Element* e = stack.back();
    stack.pop_back();
    if (e->GetComputedValues().display() == Style::Display::None) continue;
    if (e != document && IsFocusable(*e) && e->IsVisible() && !e->HasAttribute("disabled")) {
      const int tab_index = e->GetAttribute<int>("tabindex", 0);
      if (tab_index >= 0) candidates.push_back({e, tab_index});
    }
    for (int i = e->GetNumChildren() - 1; i >= 0; --i) stack.push_back(e->GetChild(i));
  }
  if (candidates.empty()) return false;
  // Positive indices come first in ascending order; ties and zeros keep
  // document order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    const int ka = a.tab_index > 0 ? a.tab_index : std::numeric_limits<int>::max();
    const int kb = b.tab_index > 0 ? b.tab_index : std::numeric_limits<int>::max();
    return ka < kb;
  });
  auto current = std::find_if(candidates.begin(), candidates.end(),
                              [this](const Candidate& c) { return c.element == focus_; });
  std::size_t next = 0;
  if (current == candidates.end()) {
    next = forward ? 0 : candidates.size() - 1;
  } else {
    const std::size_t index = static_cast<std::size_t>(current - candidates.begin());
    next = forward ? (index + 1) % candidates.size() : (index + candidates.size() - 1) % candidates.size();
  }
  return candidates[next].element->Focus();
}

bool Context::ProcessTouchStart(const TouchList& touches, int key_modifier_state) {
  if (touch_.has_value() || touches.empty()) return true;
  const Touch& touch = touches.front();
  touch_ = touch.identifier;
  (void)ProcessMouseMove(static_cast<int>(touch.position.x), static_cast<int>(touch.position.y), key_modifier_state);
  return ProcessMouseButtonDown(0, key_modifier_state);
}

bool Context::ProcessTouchMove(const TouchList& touches, int key_modifier_state) {
  if (!touch_.has_value()) return true;
  for (const Touch& touch : touches) {
    if (touch.identifier != *touch_) continue;
    return ProcessMouseMove(static_cast<int>(touch.position.x), static_cast<int>(touch.position.y),
                            key_modifier_state);
  }
  return true;
}

bool Context::ProcessTouchEnd(const TouchList& touches, int key_modifier_state) {
  if (!touch_.has_value()) return true;
  for (const Touch& touch : touches) {
    if (touch.identifier != *touch_) continue;
    (void)ProcessMouseMove(static_cast<int>(touch.position.x), static_cast<int>(touch.position.y), key_modifier_state);
    touch_.reset();
    return ProcessMouseButtonUp(0, key_modifier_state);
  }
  return true;
}

void Context::AddEventListener(const String& event, EventListener* listener, bool in_capture_phase) {
  root_->AddEventListener(event, listener, in_capture_phase);
}

void Context::RemoveEventListener(const String& event, EventListener* listener, bool in_capture_phase) {
  root_->RemoveEventListener(event, listener, in_capture_phase);
}

}  // namespace Rml
