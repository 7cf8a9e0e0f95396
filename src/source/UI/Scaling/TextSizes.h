#pragma once
// Text pixel sizes: a role's point size under a transform, expressed
// against the size its font was rasterised at (CachedFontPointSize), and
// the rules that shrink a text to fit a width or a box. Sizes are window
// pixels. Main thread; nothing allocates.

#include "UI/Scaling/FontSizes.h"
#include "UI/Scaling/Transform.h"

namespace UI::Scaling {

/// Point size under t * cached point size / maximum point size.
[[nodiscard]] float NativeTextPixelSize(FontRole role, const Transform& t);
/// The same under the window-pixel transform of (w, h).
[[nodiscard]] float NativeTextPixelSize(FontRole role, int w, int h);
/// Minimum point size * cached point size / maximum point size.
[[nodiscard]] float MinimumTextPixelSize(FontRole role);
/// size, shrunk by availableWidth / textWidth when the text is wider than
/// the room, but never below min(size, minimumSize).
[[nodiscard]] float FitTextPixelSizeToWidth(float size, float textWidth, float availableWidth, float minimumSize);
/// The native size under t fitted to the width, floored at the role's
/// minimum text pixel size.
[[nodiscard]] float NativeTextPixelSizeInBox(FontRole role, const Transform& t, float textWidth,
                                             float availableWidth);
[[nodiscard]] float NativeTextPixelSizeInBox(FontRole role, int w, int h, float textWidth, float availableWidth);
/// The native size for (w, h) shrunk to fit both bounds (a bound of 0 or
/// less does not count), floored like NativeTextPixelSizeInBox.
[[nodiscard]] float NativeTextPixelSizeInBounds(FontRole role, int w, int h, float textWidth, float textHeight,
                                                float maxWidth, float maxHeight);
/// 1 when referenceSize <= 0, else max(1, size / referenceSize).
[[nodiscard]] float TextGrowthScale(float size, float referenceSize);

}  // namespace UI::Scaling
