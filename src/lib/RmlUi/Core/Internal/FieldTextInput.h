#pragma once
// A text field's side of text input: the TextInputContext the IME back end
// edits, and the activation calls to the handler and the system interface.

#include "RmlUi/Core/TextInputHandler.h"

namespace Rml {
class Element;
class ElementFormControlInput;
}  // namespace Rml

namespace Rml::Internal {

class FieldTextInput final : public TextInputContext {
 public:
  explicit FieldTextInput(ElementFormControlInput& field) : field_(field) {}

  // The field gained focus: OnActivate and ActivateKeyboard. Nothing when
  // it is no longer the context's focus (a focus listener moved it on).
  void Activate();
  // Focus lost: OnDeactivate and DeactivateKeyboard, once.
  void Deactivate();
  // The field is going away while active: OnDestroy and DeactivateKeyboard.
  void Destroy();
  [[nodiscard]] bool IsActive() const { return active_; }
  // Tells the system interface where the caret went, when it moved since
  // it was last told (the IME's candidate window follows it).
  void ReportCaret();

  // Ends text input on `element` when it is an active text field whose
  // focus was dropped without a blur (it left the tree).
  static void Release(Element& element);
  // The mouse moved to `mouse` (context pixels) with the primary button
  // held since it was pressed on `pressed`: when that is the active text
  // field, its selection extends to the character there.
  static void DragSelect(Element* pressed, Vector2f mouse);
  // After a layout: keeps the focused field's caret in view and reports it.
  static void AfterLayout(Element* focus);

  bool GetBoundingBox(Rectanglef& out_rectangle) const override;
  void GetSelectionRange(int& start, int& end) const override;
  void SetSelectionRange(int start, int end) override;
  void SetCursorPosition(int position) override;
  void SetText(std::string_view text, int start, int end) override;
  void SetCompositionRange(int start, int end) override;
  void CommitComposition(std::string_view composition) override;

 private:
  void End(bool destroyed);

  ElementFormControlInput& field_;
  bool active_ = false;
  Vector2f reported_position_;
  float reported_height_ = -1.0f;
};

}  // namespace Rml::Internal
