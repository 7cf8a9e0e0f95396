#pragma once
// The tooltip's two geometric rules: where its top lands given an anchor on
// a preferred side and an optional fallback, and the anchors of a compact
// hint over a button. Pixels of the UI context.

namespace UI::RmlBridge::TooltipPlacement {

/// The top edge: above the anchor or hanging from it; the fallback is taken
/// when the preferred place leaves the viewport and the fallback fits; the
/// result is kept inside [0, viewport - height], 0 winning.
[[nodiscard]] float Top(float anchor, bool above, const float* fallback, float height, float viewportHeight);

struct ButtonAnchor {
    float x = 0.0f;      // horizontal centre
    float below = 0.0f;  // anchor under the button
    float above = 0.0f;  // anchor over the button
};

/// The anchors of a hint for a button drawn at (left, top) with that size.
[[nodiscard]] ButtonAnchor ForButton(float left, float top, float width, float height, float scale);

}  // namespace UI::RmlBridge::TooltipPlacement
