#pragma once
// The transforms and scales of the HUD, the drawn pointer, the centred
// panel, the right dock and the login/character scene bars, all built from
// the preferred fit scale of ScaleRules.h. w and h are the window size in
// pixels. Main thread; nothing here allocates.

#include "UI/Scaling/Transform.h"

namespace UI::Scaling {

/// The preferred fit scale with factor 2.
[[nodiscard]] float BottomHudScale(int w, int h);
/// Window y of the bottom HUD's top edge: h - 51 * BottomHudScale.
[[nodiscard]] float BottomHudTop(int w, int h);
/// The drawn pointer's scale (the same as BottomHudScale).
[[nodiscard]] float PointerScale(int w, int h);
/// The typography scale, for companions sized like text.
[[nodiscard]] float CompanionRatio(int w, int h);
/// min(w / 800, h / 600) kept within 1..2.
[[nodiscard]] float SceneBarScale(int w, int h);
/// How much larger Regular text is at (w, h) than at 1024 x 768 (at least 1).
[[nodiscard]] float SceneWindowScale(int w, int h);
/// Scales and typography scale equal to the typography scale, offsets 0.
[[nodiscard]] Transform TypographyUnitsTransform(int w, int h);
/// The 640 x 480 screen at the preferred fit scale, centred in the window.
[[nodiscard]] Transform PanelTransform(int w, int h);
/// The 640 x 432 band at the preferred fit scale for factor 2.25, with its
/// right edge on the window's and its bottom on the bottom HUD's top.
[[nodiscard]] Transform DockRightTransform(int w, int h);
/// The logical height of the whole window under the screen-overlay
/// transform (480 for any positive h).
[[nodiscard]] float ScreenOverlayFullHeight(int w, int h);

/// The screen-overlay transform of (w, h) for the life of the object, with
/// MouseX/MouseY converted into its units.
class ScopedScreenStretch {
public:
    ScopedScreenStretch(int w, int h);

private:
    ScopedActiveTransform m_scope;
};

/// The window-pixel transform of (w, h), mouse converted.
class ScopedWindowPixels {
public:
    ScopedWindowPixels(int w, int h);

private:
    ScopedActiveTransform m_scope;
};

/// Pointer art units: the logical point (anchorX, anchorY) lands on the
/// window point (originX, originY), scaled by PointerScale. The mouse is
/// left alone.
class ScopedPointerUnits {
public:
    ScopedPointerUnits(int w, int h, float originX, float originY, float anchorX, float anchorY);

private:
    ScopedActiveTransform m_scope;
};

}  // namespace UI::Scaling
