#include "RmlUi/Core/Internal/FieldTextInput.h"

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "RmlUi/Core/Internal/FieldCaret.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml::Internal {

void FieldTextInput::Activate() {
  Context* context = field_.GetContext();
  if (active_ || context == nullptr || context->GetFocusElement() != &field_) return;
  active_ = true;
  if (TextInputHandler* handler = GetTextInputHandler()) handler->OnActivate(this);
  reported_height_ = -1.0f;
  ReportCaret();
}

void FieldTextInput::Deactivate() { End(false); }

void FieldTextInput::Destroy() { End(true); }

void FieldTextInput::End(bool destroyed) {
  if (!active_) return;
  active_ = false;
  field_.SetCompositionRange(0, 0);
  if (TextInputHandler* handler = GetTextInputHandler()) {
    if (destroyed) handler->OnDestroy(this);
    else handler->OnDeactivate(this);
  }
  GetSystemInterface()->DeactivateKeyboard();
}

void FieldTextInput::ReportCaret() {
  if (!active_) return;
  const CaretPlace caret = LocateCaret(field_, field_.GetCaretIndex());
  const Vector2f position = field_.GetAbsoluteOffset(BoxArea::Border) + caret.position -
                            Vector2f{field_.GetScrollLeft(), field_.GetScrollTop()};
  if (position == reported_position_ && caret.height == reported_height_) return;
  reported_position_ = position;
  reported_height_ = caret.height;
  GetSystemInterface()->ActivateKeyboard(position, caret.height);
}

bool FieldTextInput::GetBoundingBox(Rectanglef& out_rectangle) const {
  const Vector2f size = field_.GetBox().GetSize(BoxArea::Border);
  if (size.x <= 0.0f && size.y <= 0.0f) return false;
  out_rectangle = {field_.GetAbsoluteOffset(BoxArea::Border), size};
  return true;
}

void FieldTextInput::GetSelectionRange(int& start, int& end) const { field_.GetSelection(&start, &end, nullptr); }

void FieldTextInput::SetSelectionRange(int start, int end) { field_.SetSelectionRange(start, end); }

void FieldTextInput::SetCursorPosition(int position) { field_.SetCursorPosition(position); }

void FieldTextInput::SetText(std::string_view text, int start, int end) { field_.ReplaceText(text, start, end); }

void FieldTextInput::SetCompositionRange(int start, int end) { field_.SetCompositionRange(start, end); }

void FieldTextInput::CommitComposition(std::string_view composition) {
  int begin = 0;
  int end = 0;
  field_.GetCompositionRange(&begin, &end);
  if (begin != end || !composition.empty()) {
    // A "change" listener may destroy the field, and this with it.
    ObserverPtr<Element> alive = field_.GetObserverPtr();
    field_.ReplaceText(composition, begin, end);
    if (!alive) return;
  }
  field_.SetCompositionRange(0, 0);
}

void FieldTextInput::Release(Element& element) {
  if (auto* field = dynamic_cast<ElementFormControlInput*>(&element)) field->text_input_->Deactivate();
}

void FieldTextInput::DragSelect(Element* pressed, Vector2f mouse) {
  auto* field = dynamic_cast<ElementFormControlInput*>(pressed);
  if (field == nullptr || !field->text_input_->IsActive()) return;
  const Vector2f local = mouse - field->GetAbsoluteOffset(BoxArea::Border) +
                         Vector2f{field->GetScrollLeft(), field->GetScrollTop()};
  field->MoveCaret(CaretIndexAt(*field, local), true);
}

void FieldTextInput::AfterLayout(Element* focus) {
  auto* field = dynamic_cast<ElementFormControlInput*>(focus);
  if (field == nullptr || !field->text_input_->IsActive()) return;
  KeepCaretVisible(*field);
  field->text_input_->ReportCaret();
}

}  // namespace Rml::Internal
