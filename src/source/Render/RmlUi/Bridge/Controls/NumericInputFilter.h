#pragma once
// Digits-only text fields. A field marked with the class
// "text-field--numeric" takes text input only when every byte of it is a
// decimal digit; a paste or composed text holding anything else is refused
// as a whole, never trimmed. Keys that make no text (backspace, arrows,
// selection) pass untouched, and the filter sets no length, sign or range
// rules: those belong to the window that reads the value back, usually
// through KeepDigitsOnly.
//
// One shared listener serves every document; it holds no state, is created
// by the first attach and lives until the program exits. Main thread only.

#include <string>

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {

/// Adds the shared filter to `document` for "textinput" in the capture
/// phase, so a refused text never reaches the field. Null is ignored.
void AttachNumericInputFilter(Rml::ElementDocument* document);

/// A copy of `text` with every byte outside '0'..'9' removed, the digits
/// kept in order; empty when there are none.
[[nodiscard]] std::string KeepDigitsOnly(const std::string& text);

}  // namespace UI::RmlBridge
