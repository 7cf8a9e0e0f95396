#pragma once
// Text composition (IME) between the library's text fields and the host's
// input method back end.
//
// Workflow: the host installs one TextInputHandler (SetTextInputHandler).
// When a text field gains focus the library calls OnActivate with the
// field's TextInputContext and SystemInterface::ActivateKeyboard with the
// caret; when it loses focus, OnDeactivate and DeactivateKeyboard; when the
// field is destroyed while active, OnDestroy (and DeactivateKeyboard). The
// back end edits the composition through the context while the IME
// composes; the committed text arrives as ordinary text input
// (Context::ProcessTextInput). Main thread only.
//
// Indices count characters (code points) of the field's value.

#include <string_view>

#include "RmlUi/Core/Types.h"

namespace Rml {

// One text field as the input method sees it. Valid from OnActivate until
// OnDeactivate / OnDestroy for that context; never stored past them.
class TextInputContext {
 public:
  TextInputContext() = default;
  TextInputContext(const TextInputContext&) = delete;
  TextInputContext& operator=(const TextInputContext&) = delete;
  virtual ~TextInputContext();

  // The field's border box in context pixels; false when it has no layout.
  virtual bool GetBoundingBox(Rectanglef& out_rectangle) const = 0;
  // The selection as [start, end), start <= end; both at the caret when
  // nothing is selected.
  virtual void GetSelectionRange(int& start, int& end) const = 0;
  // Selects [start, end) (clamped); the caret goes to `end`.
  virtual void SetSelectionRange(int start, int end) = 0;
  // Moves the caret and clears the selection.
  virtual void SetCursorPosition(int position) = 0;
  // Replaces characters [start, end) with `text`; the caret follows it.
  virtual void SetText(std::string_view text, int start, int end) = 0;
  // Marks [start, end) as the text being composed (drawn underlined);
  // start == end ends the marking.
  virtual void SetCompositionRange(int start, int end) = 0;
  // Ends the composition: its range is replaced by `composition` (nothing
  // changes when both are empty) and the marking ends.
  virtual void CommitComposition(std::string_view composition) = 0;
};

// The host's input method back end. Borrowed by the library.
class TextInputHandler {
 public:
  TextInputHandler() = default;
  TextInputHandler(const TextInputHandler&) = delete;
  TextInputHandler& operator=(const TextInputHandler&) = delete;
  virtual ~TextInputHandler();

  // A text field gained focus: typing and composition go to `context`.
  virtual void OnActivate(TextInputContext* context);
  // The field lost focus (or left the tree).
  virtual void OnDeactivate(TextInputContext* context);
  // The active field is being destroyed; `context` dies after this call.
  virtual void OnDestroy(TextInputContext* context);
};

// Installs the handler for every context; nullptr removes it. The handler
// must outlive its installation.
void SetTextInputHandler(TextInputHandler* handler);
[[nodiscard]] TextInputHandler* GetTextInputHandler();

}  // namespace Rml
