#pragma once
// <input> (type text, password or checkbox) and <textarea>: the value lives
// in the "value" attribute (checkboxes: "checked"); typing, caret moves,
// selection and the clipboard are handled as the element's default action,
// and each edit sends "change" with the new "value".
//
// Caret and selection positions count characters (code points), not bytes.

#include "RmlUi/Core/Element.h"

namespace Rml {

class ElementFormControlInput final : public Element {
 public:
  explicit ElementFormControlInput(String tag);

  [[nodiscard]] String GetValue() const;
  void SetValue(const String& value);
  // "text", "password" or "checkbox"; textareas answer "textarea".
  [[nodiscard]] String GetType() const;
  // Selects [begin, end), clamped to the value; the caret goes to `end`.
  void SetSelectionRange(int begin, int end);
  void GetSelection(int* begin, int* end, String* selected_text) const;
  [[nodiscard]] int GetCaretIndex() const { return caret_; }

 protected:
  void ProcessDefaultAction(Event& event) override;
  void OnAttributeChange(const String& name) override;

 private:
  void ReplaceSelection(const String& text);
  void MoveCaret(int index, bool extend);
  void Changed();
  void UpdateDisplay();

  int caret_ = 0;
  int anchor_ = 0;  // the other end of the selection
  bool updating_ = false;
};

}  // namespace Rml
