#pragma once
// The damage board of the selected invasion boss: up to three ranked rows
// (place, name, abbreviated damage, a bar against the leader) and, when the
// viewer has a place outside them, the viewer's own place and share. Drawn
// through "boss_damage.rml" with the data model "boss_damage"; on the phone
// layout a hold button toggles it.
//
// Per frame: the scene update calls Move; the name window calls Show right
// after the boss health bar's. A board Show did not reach between two
// Moves is hidden by the second. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Rml {
class ElementDocument;
}

namespace UI::BossDamage {

struct BossDamageRow {
    int place = 0;
    std::string name;
    std::string damage;
    float width = 0.0f;
    bool viewer = false;

    bool operator==(const BossDamageRow&) const = default;
};

struct BossDamageRmlModel {
    float top_px = 0.0f;
    float text_px = 0.0f;
    float bold_text_px = 0.0f;
    std::string title;
    std::vector<BossDamageRow> rows;
    bool viewer_line = false;
    std::string viewer_label;
    std::string viewer_share;
    bool hold_button = false;
    bool held = false;
};

/// Per-frame update step.
void Move();
/// Shows the board this frame for the boss with object key `bossKey` and
/// its terminated name (may be null), at the game's millisecond tick.
void Show(int bossKey, const wchar_t* name);
/// Show at an explicit tick (milliseconds).
void ShowAt(int bossKey, const wchar_t* name, std::uint64_t nowMs);
/// A touch finger on a phone control; true when it was the board's hold
/// button ("boss-ranking") and is consumed.
bool TakeHoldFinger(std::string_view control, bool press);
/// Unloads the document and cancels the hold toggle.
void Release();

[[nodiscard]] const BossDamageRmlModel& Model();
[[nodiscard]] Rml::ElementDocument* Document();

}  // namespace UI::BossDamage
