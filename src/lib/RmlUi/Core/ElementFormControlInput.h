#pragma once
// <input> (type text, password or checkbox) and <textarea>: the value lives
// in the "value" attribute (checkboxes: "checked"); typing, caret moves,
// selection (keys; a press places the caret, Shift+press or moving with the
// button held extends the selection)
// and the clipboard are handled as the element's default action,
// and each edit sends "change" with the new "value".
//
// A focused, enabled text entry is the context's text input: it activates
// the installed TextInputHandler (IME composition) and the system
// interface's keyboard, draws its selection and a blinking caret, and
// scrolls its text so the caret stays in view.
//
// Caret and selection positions count characters (code points), not bytes.

#include <memory>
#include <string_view>

#include "RmlUi/Core/Element.h"

namespace Rml {
namespace Internal {
class FieldTextInput;
}

class ElementFormControlInput final : public Element {
 public:
  explicit ElementFormControlInput(String tag);
  ~ElementFormControlInput() override;

  [[nodiscard]] String GetValue() const;
  void SetValue(const String& value);
  // "text", "password" or "checkbox"; textareas answer "textarea".
  [[nodiscard]] String GetType() const;
  // Text, password and textarea fields (not checkboxes).
  [[nodiscard]] bool IsTextEntry() const;

  // Selects [begin, end), clamped to the value; the caret goes to `end`.
  void SetSelectionRange(int begin, int end);
  void GetSelection(int* begin, int* end, String* selected_text) const;
  // Selects the whole value.
  void Select();
  [[nodiscard]] int GetCaretIndex() const { return caret_; }
  // Moves the caret to `index` (clamped) and clears the selection.
  void SetCursorPosition(int index);
  // Replaces characters [begin, end) (clamped) with `text` and puts the
  // caret after it. Control characters are dropped and maxlength holds, as
  // for typed text; sends "change".
  void ReplaceText(std::string_view text, int begin, int end);

  // The IME's text being composed, [begin, end), drawn underlined;
  // begin == end when nothing is being composed.
  void SetCompositionRange(int begin, int end);
  void GetCompositionRange(int* begin, int* end) const;

  // True while this field is the context's text input.
  [[nodiscard]] bool IsTextInputActive() const;
  // System-interface time (seconds) of the last caret move or edit; the
  // caret's blink restarts there so it shows while typing.
  [[nodiscard]] double GetCaretMoveTime() const { return caret_moved_at_; }

 protected:
  void ProcessDefaultAction(Event& event) override;
  void OnAttributeChange(const String& name) override;

 private:
  friend class Internal::FieldTextInput;
  void ReplaceSelection(const String& text);
  void MoveCaret(int index, bool extend);
  void CaretMoved();
  void Changed();
  void UpdateDisplay();

  int caret_ = 0;
  int anchor_ = 0;  // the other end of the selection
  int composition_begin_ = 0;
  int composition_end_ = 0;
  double caret_moved_at_ = 0.0;
  bool updating_ = false;
  std::unique_ptr<Internal::FieldTextInput> text_input_;
};

}  // namespace Rml
