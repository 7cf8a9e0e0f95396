#pragma once
// The health bar of the selected invasion boss, a HUD overlay at the top of
// the screen: name, fill, a trail behind the fill, percent and a low flag,
// drawn through "boss_health.rml" with the data model "boss_health".
//
// Per frame: the scene update calls Move; the name window calls Show while
// an invasion boss is selected. A bar that Show did not reach between two
// Moves is hidden by the second and forgets its target. Main thread only.

#include <chrono>
#include <string>

namespace Rml {
class ElementDocument;
}

namespace UI::BossHealth {

struct BossHealthRmlModel {
    float top_px = 0.0f;
    std::string name;
    float fraction = 0.0f;
    float trail = 0.0f;
    bool has_percent = false;
    std::string percent;
    bool low = false;
};

/// Per-frame update step.
void Move();
/// Shows the bar this frame for character slot `slot` with its terminated
/// name (may be null) and health fraction (negative when unknown).
void Show(int slot, const wchar_t* name, float health);
/// Show at an explicit time (steady clock).
void ShowAt(int slot, const wchar_t* name, float health, std::chrono::steady_clock::time_point now);
/// Unloads the document and forgets the target.
void Release();

/// The model's current values.
[[nodiscard]] const BossHealthRmlModel& Model();
/// The loaded document; null before the first Show or after Release.
[[nodiscard]] Rml::ElementDocument* Document();

}  // namespace UI::BossHealth
