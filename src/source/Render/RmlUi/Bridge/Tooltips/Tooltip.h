#pragma once
// The one shared tooltip of the mark-up UI: "Data/Interface/RmlUi/tooltip.rml"
// with the data model "tooltip", filled with coloured lines and placed next
// to a point of the main context. One owner (an opaque token) holds it at a
// time: Show takes it over, Hide with another owner leaves it up. A caller
// that sets refreshEachFrame promises to call Show every frame; the runtime
// hook's ExpireUnrefreshed hides it after a frame without one.
// Main (UI) thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UI/Scaling/Transform.h"

namespace UI::RmlBridge::Tooltip {

enum LineColor : std::int32_t {
    Default = 0,
    Blue = 1,
    Gray = 2,
    Red = 3,
    Yellow = 4,
    Green = 5,
    Purple = 6,
    RedPurple = 7,
    Violet = 8,
    Orange = 9,
    HighlightDarkRed = 10,
    HighlightDarkBlue = 11,
    HighlightDarkYellow = 12,
    HighlightGreenBlue = 13,
};

enum LineSpacer : std::int32_t { NoSpacer = 0, HalfSpacer = 1, FullSpacer = 2 };

enum Side : std::int32_t { Below = 0, Above = 1 };

enum Style : std::int32_t { Standard = 0, ButtonHint = 1 };

struct Line {
    std::string text;             // UTF-8
    std::int32_t color = Default;  // a LineColor; outside 1..13 the default colour
    bool bold = false;
    std::int32_t spacer = NoSpacer;  // a LineSpacer
};

struct Config {
    std::vector<Line> lines;  // top to bottom; none makes Show do nothing
    float x = 0.0f;           // the centre when centerHorizontally, else the inner left edge
    float y = 0.0f;           // anchor on the preferred side
    std::int32_t side = Below;
    std::optional<float> fallback;  // anchor on the other side when the preferred one does not fit
    bool centerHorizontally = false;
    std::int32_t textAlign = 0;  // 1 centred lines
    float fixedWidth = 0.0f;     // in transform units; 0 for none
    std::int32_t style = Standard;
    std::optional<UI::Scaling::Transform> transform;  // absent: the typography transform of the window
    bool refreshEachFrame = false;
};

/// Shows or updates the tooltip for `owner`. Without a main context, with
/// no lines or when the document cannot be loaded, nothing changes.
void Show(const Config& config, const void* owner);
/// Hides the tooltip when `owner` is null or holds it.
void Hide(const void* owner);
/// Once per UI frame: hides a per-frame tooltip that was not shown since
/// the last call.
void ExpireUnrefreshed();

/// What the tooltip shows now, for tests and diagnostics.
struct State {
    bool visible = false;
    const void* owner = nullptr;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;   // measured border-box size of the panel
    float height = 0.0f;
    int measurements = 0;  // panel measurements since start
};
[[nodiscard]] State Inspect();

}  // namespace UI::RmlBridge::Tooltip
