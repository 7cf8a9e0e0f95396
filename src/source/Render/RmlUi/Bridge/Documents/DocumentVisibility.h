#pragma once
// Showing and hiding a HUD document without stealing the keyboard from a
// text field: a document shown while an input or textarea of another
// document holds the focus is shown without focus and raised (unless its
// style gives it a z-index); otherwise it takes the library's automatic
// focus. Main thread.

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {

/// Whether the document was last shown (not hidden); answers at once,
/// before the next context update lays the change out. False for null.
[[nodiscard]] bool IsDocumentShown(const Rml::ElementDocument* document);

/// Matches the document's visibility to `visible`; nothing for a null
/// document or one whose visibility already matches.
void SyncDocumentVisibility(Rml::ElementDocument* document, bool visible);

}  // namespace UI::RmlBridge
