#pragma once
// The celebration banner's themed view: "moments.rml" with the data model
// "moments" (every field a text: "kind", "play", "title", "detail"). The
// view is built at program start and loads its document when the banner
// first shows. The per-frame steps are declared in Overlays.h. Main thread
// only.

namespace UI::RmlBridge {
class ThemedDocuments;
}

namespace UI::Moments {

/// The banner's themed view.
[[nodiscard]] UI::RmlBridge::ThemedDocuments& MomentsView();

}  // namespace UI::Moments
