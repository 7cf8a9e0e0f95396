#pragma once
// The invasion counter: the event's name and one line per invading monster
// kind with the two counts the server reports, drawn through
// "invasion_counter.rml" with the data model "invasion_counter".
//
// Per frame: the scene update calls Move; the scenes that draw the HUD
// call Render. A counter Render did not reach between two Moves is hidden
// by the second. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Rml {
class ElementDocument;
}

namespace GameLogic::Events {
struct InvasionCounterEntry;
}

namespace UI::InvasionCounter {

struct InvasionCounterRmlLine {
    std::string text;
    bool operator==(const InvasionCounterRmlLine&) const = default;
};

struct InvasionCounterRmlModel {
    float text_px = 0.0f;
    float line_height_px = 0.0f;
    std::string title;
    std::vector<InvasionCounterRmlLine> lines;
};

/// The counter's texts: the title and one line per entry with a first
/// count other than 0, in entry order.
struct InvasionCounterPage {
    std::wstring title;
    std::vector<std::wstring> lines;
    bool hasLines = false;
};

[[nodiscard]] InvasionCounterPage BuildInvasionCounterPage(
    std::uint8_t kind, const std::vector<GameLogic::Events::InvasionCounterEntry>& entries,
    const std::function<std::wstring(int)>& monsterName);

/// Per-frame update step.
void Move();
/// Shows or hides the counter for this frame and fills the model.
void Render();
/// Unloads the document.
void Release();

[[nodiscard]] const InvasionCounterRmlModel& Model();
[[nodiscard]] Rml::ElementDocument* Document();

}  // namespace UI::InvasionCounter
