#pragma once
// The scale rules that turn a window size into UI geometry, and the
// transforms built from them.
//
// Inputs besides the window size: the window content scale (the shell
// stores it from SDL's display scale and pixel density), the UI profile
// scale (1 unless a phone layout asks for more) and the configured UI scale
// percentage, read through a registered provider at every call (100 until
// one is registered). w and h are the window size in pixels. Main thread.

#include <functional>

#include "UI/Scaling/Transform.h"

namespace UI::Scaling {

/// min(contentScale * factor, max(1, min(w / 640, h / 480))).
[[nodiscard]] float ViewportFitScale(int w, int h, float factor);

/// min(max(f, m), percent / 100 * f) with f the viewport fit scale for the
/// factor and m = min(w / 640, h / 480): the rule under the HUD, pointer,
/// panel, dock and typography scales.
[[nodiscard]] float PreferredFitScale(int w, int h, float factor);
/// The font scale of text for a window of that size: content scale times
/// profile scale when the profile scale is above 1, else the preferred fit
/// scale with factor 2 (the UI grows with the window up to twice the
/// reference size, times the UI scale percentage).
[[nodiscard]] float TypographyScale(int w, int h);

/// Rates w / 640 and h / 480, offsets 0, the typography scale of the size:
/// the 640 x 480 legacy screen stretched over the window.
[[nodiscard]] Transform ScreenOverlayTransform(int w, int h);
/// The same rates with typography scale 1.
[[nodiscard]] Transform LegacyUiTransform(int w, int h);
/// Scales 1, offsets 0, the typography scale of the size.
[[nodiscard]] Transform WindowPixelTransform(int w, int h);

/// displayScale / pixelDensity when both are finite and above 0, else 1.
[[nodiscard]] float ContentScaleFromMetrics(float displayScale, float pixelDensity);
/// Stores the window's content scale; a value not finite or not above 0
/// stores 1.
void SetWindowContentScale(float scale);
[[nodiscard]] float GetWindowContentScale();
/// Stores the UI profile scale clamped to 1..2 (not finite: 1).
void SetUiProfileScale(float scale);
[[nodiscard]] float GetUiProfileScale();

/// Where the configured UI scale percentage (75 to 150) comes from; null
/// returns to 100.
void SetUiScalePercentProvider(std::function<int()> provider);

/// Content scale, profile scale, percentage provider and the active
/// transform back at their start: for tests.
void ResetScalingForTests();

}  // namespace UI::Scaling
