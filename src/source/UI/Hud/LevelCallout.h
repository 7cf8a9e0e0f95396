#pragma once
// The level-up callout's themed view: "level_callout.rml" with the data
// model "level_callout" (every field a text: "kind", "enter", "tick",
// "leaving", "title", "detail"). The view is built at program start and
// loads its document when the callout first shows; after a theme reload a
// shown callout goes back behind the other documents. The per-frame steps
// are declared in Overlays.h. Main thread only.

namespace UI::RmlBridge {
class ThemedDocuments;
}

namespace UI::LevelCallout {

/// The callout's themed view.
[[nodiscard]] UI::RmlBridge::ThemedDocuments& CalloutView();

}  // namespace UI::LevelCallout
