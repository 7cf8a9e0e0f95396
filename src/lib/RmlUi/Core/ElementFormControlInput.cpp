#include "RmlUi/Core/ElementFormControlInput.h"

#include <algorithm>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/Input.h"
#include "RmlUi/Core/Internal/FieldCaret.h"
#include "RmlUi/Core/Internal/FieldTextInput.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml {
namespace {

// Byte offsets of each code point start, plus the end.
std::vector<std::size_t> CodePointStarts(const String& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(text.size());
  return starts;
}

int Length(const String& text) { return static_cast<int>(CodePointStarts(text).size()) - 1; }

bool IsControl(char c, bool multiline) {
  return (static_cast<unsigned char>(c) < 0x20 && !(multiline && c == '\n')) || c == 0x7F;
}

}  // namespace

ElementFormControlInput::ElementFormControlInput(String tag)
    : Element(std::move(tag)), text_input_(std::make_unique<Internal::FieldTextInput>(*this)) {}

ElementFormControlInput::~ElementFormControlInput() { text_input_->Destroy(); }

bool ElementFormControlInput::IsTextEntry() const {
  const String type = GetType();
  return type == "text" || type == "password" || type == "textarea";
}

bool ElementFormControlInput::IsTextInputActive() const { return text_input_->IsActive(); }

String ElementFormControlInput::GetValue() const { return GetAttribute<String>("value", String()); }

void ElementFormControlInput::SetValue(const String& value) { SetAttribute("value", value); }

String ElementFormControlInput::GetType() const {
  if (GetTagName() == "textarea") return "textarea";
  return GetAttribute<String>("type", "text");
}

void ElementFormControlInput::SetSelectionRange(int begin, int end) {
  const int length = Length(GetValue());
  anchor_ = std::clamp(std::min(begin, end), 0, length);
  caret_ = std::clamp(std::max(begin, end), 0, length);
  CaretMoved();
}

void ElementFormControlInput::SetCursorPosition(int index) { MoveCaret(index, false); }

void ElementFormControlInput::Select() { SetSelectionRange(0, Length(GetValue())); }

void ElementFormControlInput::SetCompositionRange(int begin, int end) {
  const int length = Length(GetValue());
  composition_begin_ = std::clamp(std::min(begin, end), 0, length);
  composition_end_ = std::clamp(std::max(begin, end), 0, length);
}

void ElementFormControlInput::GetCompositionRange(int* begin, int* end) const {
  if (begin != nullptr) *begin = composition_begin_;
  if (end != nullptr) *end = composition_end_;
}

void ElementFormControlInput::CaretMoved() {
  caret_moved_at_ = GetSystemInterface()->GetElapsedTime();
}

void ElementFormControlInput::GetSelection(int* begin, int* end, String* selected_text) const {
  const int low = std::min(caret_, anchor_);
  const int high = std::max(caret_, anchor_);
  if (begin != nullptr) *begin = low;
  if (end != nullptr) *end = high;
  if (selected_text != nullptr) {
    const String value = GetValue();
    const auto starts = CodePointStarts(value);
    const std::size_t from = starts[static_cast<std::size_t>(std::min(low, Length(value)))];
    const std::size_t to = starts[static_cast<std::size_t>(std::min(high, Length(value)))];
    *selected_text = value.substr(from, to - from);
  }
}

void ElementFormControlInput::OnAttributeChange(const String& name) {
  if (name != "value" || updating_) return;
  const int length = Length(GetValue());
  caret_ = std::min(caret_, length);
  anchor_ = std::min(anchor_, length);
  composition_begin_ = std::min(composition_begin_, length);
  composition_end_ = std::min(composition_end_, length);
  UpdateDisplay();
}

void ElementFormControlInput::UpdateDisplay() {
  const String type = GetType();
  if (type == "checkbox") return;
  const String value = GetValue();
  // Passwords show one bullet per character; the value itself is never drawn.
  const String shown = type == "password" ? String(static_cast<std::size_t>(Length(value)), '*') : value;
  ElementText* display = nullptr;
  for (int i = 0; i < GetNumChildren(); ++i) {
    if (GetChild(i)->GetTagName() == "#text") display = static_cast<ElementText*>(GetChild(i));
  }
  if (display == nullptr) {
    if (shown.empty()) return;
    display = static_cast<ElementText*>(AppendChild(ElementDocument::CreateTextNode(shown)));
  }
  display->SetText(shown);
}

void ElementFormControlInput::Changed() {
  UpdateDisplay();
  Dictionary parameters;
  parameters["value"] = Variant(GetValue());
  (void)DispatchEvent("change", parameters);
}

void ElementFormControlInput::ReplaceSelection(const String& text) {
  ReplaceText(text, std::min(caret_, anchor_), std::max(caret_, anchor_));
}

void ElementFormControlInput::ReplaceText(std::string_view text, int begin, int end) {
  String value = GetValue();
  const auto starts = CodePointStarts(value);
  const int length = static_cast<int>(starts.size()) - 1;
  const int low = std::clamp(std::min(begin, end), 0, length);
  const int high = std::clamp(std::max(begin, end), 0, length);
  const bool multiline = GetType() == "textarea";
  String insert;
  for (char c : text) {
    if (!IsControl(c, multiline)) insert += c;
  }
  if (const String* limit = GetAttribute("maxlength")) {
    const int room = std::max(0, std::atoi(limit->c_str()) - (length - (high - low)));
    const auto insert_starts = CodePointStarts(insert);
    if (room < Length(insert)) insert.resize(insert_starts[static_cast<std::size_t>(room)]);
  }
  const std::size_t from = starts[static_cast<std::size_t>(low)];
  const std::size_t to = starts[static_cast<std::size_t>(high)];
  value.replace(from, to - from, insert);
  caret_ = anchor_ = low + Length(insert);
  CaretMoved();
  updating_ = true;
  SetAttribute("value", value);
  updating_ = false;
  const int new_length = Length(value);
  composition_begin_ = std::min(composition_begin_, new_length);
  composition_end_ = std::min(composition_end_, new_length);
  Changed();
}

void ElementFormControlInput::MoveCaret(int index, bool extend) {
  caret_ = std::clamp(index, 0, Length(GetValue()));
  if (!extend) anchor_ = caret_;
  CaretMoved();
}

void ElementFormControlInput::ProcessDefaultAction(Event& event) {
  const String& event_type = event.GetType();
  if (event_type == "blur") {
    text_input_->Deactivate();
    return;
  }
  if (HasAttribute("disabled")) return;
  if (event_type == "focus") {
    if (IsTextEntry()) text_input_->Activate();
    return;
  }
  const String type = GetType();
  if (type == "checkbox") {
    if (event_type != "click") return;
    if (HasAttribute("checked")) RemoveAttribute("checked");
    else SetAttribute("checked", String());
    Dictionary parameters;
    parameters["value"] = Variant(HasAttribute("checked") ? GetAttribute<String>("value", "on") : String());
    (void)DispatchEvent("change", parameters);
    return;
  }
  const bool multiline = type == "textarea";
  if (event_type == "textinput") {
    String text;
    for (char c : event.GetParameter<String>("text", String())) {
      const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
      if (!control || (multiline && c == '\n')) text += c;
    }
    if (text.empty()) return;
    ReplaceSelection(text);
    event.StopPropagation();
    return;
  }
  if (event_type == "mousedown") {
    // The caret goes where the field was pressed; Shift extends the selection.
    if (event.GetParameter<int>("button", -1) != 0) return;
    const Vector2f mouse{event.GetParameter<float>("mouse_x", 0.0f), event.GetParameter<float>("mouse_y", 0.0f)};
    const Vector2f local = mouse - GetAbsoluteOffset(BoxArea::Border) + Vector2f{GetScrollLeft(), GetScrollTop()};
    MoveCaret(Internal::CaretIndexAt(*this, local), event.GetParameter<bool>("shift_key", false));
    return;
  }
  if (event_type != "keydown") return;
  const int key = event.GetParameter<int>("key_identifier", 0);
  const bool shift = event.GetParameter<bool>("shift_key", false);
  const bool ctrl = event.GetParameter<bool>("ctrl_key", false);
  const int length = Length(GetValue());
  const bool has_selection = caret_ != anchor_;
  SystemInterface* system = GetSystemInterface();
  switch (key) {
    case Input::KI_LEFT: MoveCaret(!shift && has_selection ? std::min(caret_, anchor_) : caret_ - 1, shift); break;
    case Input::KI_RIGHT: MoveCaret(!shift && has_selection ? std::max(caret_, anchor_) : caret_ + 1, shift); break;
    case Input::KI_HOME: MoveCaret(0, shift); break;
    case Input::KI_END: MoveCaret(length, shift); break;
    case Input::KI_UP:
    case Input::KI_DOWN: {
      // Text areas move between lines at the caret's x; one-line fields
      // leave the arrows to the game (chat history).
      if (!multiline) return;
      const Internal::CaretPlace place = Internal::LocateCaret(*this, caret_);
      const float line = key == Input::KI_UP ? -place.height : place.height;
      const Vector2f target = place.position + Vector2f{0.0f, place.height / 2.0f + line};
      const bool beyond = target.y < place.position.y && target.y < GetBox().GetPosition(BoxArea::Content).y;
      MoveCaret(beyond ? 0 : Internal::CaretIndexAt(*this, target), shift);
      break;
    }
    case Input::KI_BACK:
      if (!has_selection) anchor_ = std::max(0, caret_ - 1);
      ReplaceSelection(String());
      break;
    case Input::KI_DELETE:
      if (!has_selection) anchor_ = std::min(length, caret_ + 1);
      ReplaceSelection(String());
      break;
    // Without Ctrl these letters are typed: their keys stay kept from the
    // game like any other letter's.
    case Input::KI_A:
      if (!ctrl) break;
      SetSelectionRange(0, length);
      break;
    case Input::KI_C:
    case Input::KI_X: {
      // Passwords never reach the clipboard.
      if (!ctrl || type == "password") break;
      String selected;
      GetSelection(nullptr, nullptr, &selected);
      if (system != nullptr && !selected.empty()) system->SetClipboardText(selected);
      if (key == Input::KI_X && has_selection) ReplaceSelection(String());
      break;
    }
    case Input::KI_V: {
      if (!ctrl || system == nullptr) break;
      String pasted;
      system->GetClipboardText(pasted);
      if (!multiline) std::replace(pasted.begin(), pasted.end(), '\n', ' ');
      std::erase_if(pasted, [multiline](char c) { return IsControl(c, multiline); });
      if (!pasted.empty()) ReplaceSelection(pasted);
      break;
    }
    case Input::KI_RETURN:
    case Input::KI_NUMPADENTER:
      // Single-line fields leave Enter to their listeners (submit); the line
      // feed arrives as text input for text areas.
      return;
    default:
      // Printable keys arrive again as text input; swallow them here so
      // the game's hotkeys do not fire while typing.
      if (ctrl || key == Input::KI_TAB || key == Input::KI_ESCAPE || (key >= Input::KI_F1 && key <= Input::KI_F24) ||
          key == Input::KI_UP || key == Input::KI_DOWN || key == Input::KI_PRIOR || key == Input::KI_NEXT ||
          key == Input::KI_UNKNOWN) {
        return;
      }
      break;
  }
  event.StopPropagation();
}

}  // namespace Rml
