#pragma once
// The centre notices' data model and themed view: "notices.rml" with the
// data model "notices". The view is built at program start and loads its
// document when the notices first show. The notice list itself and the
// per-frame steps are declared in Hud.h and Overlays.h. Main thread only.

#include <string>
#include <vector>

namespace UI::RmlBridge {
class ThemedDocuments;
template <typename Model>
class ThemedView;
}  // namespace UI::RmlBridge

namespace UI::Notices {

/// One shown line: its text and its look ("gold", "gold-dim", "green", or
/// empty for an empty slot).
struct NoticeLineEntry {
    std::string text;
    std::string kind;
    bool operator==(const NoticeLineEntry&) const = default;
};

struct NoticesRmlModel {
    float text_px = 0.0f;         ///< text pixel size of the bold font role
    float line_height_px = 0.0f;  ///< its line height in pixels
    std::vector<NoticeLineEntry> lines;
};

/// The notices' themed view, with its data model.
[[nodiscard]] UI::RmlBridge::ThemedView<NoticesRmlModel>& NoticesView();

}  // namespace UI::Notices
