#pragma once
// The point sizes of the four UI font roles.
//
// The fonts are opened at a role's cached point size (its largest size
// times the window content scale) and text is drawn scaled down from it:
// the size a role is drawn at under a transform grows from the role's
// minimum to its maximum as the transform's typography scale goes from the
// content scale to 2.25 times it. Main thread.

#include <cstdint>

#include "UI/Scaling/Transform.h"

namespace UI::Scaling {

/// The same values as the renderer's font roles and the legacy font handles.
enum class FontRole : std::int32_t { Regular = 0, Bold = 1, Big = 2, Fixed = 3 };

/// 22 for big, 13 for fixed, 11 otherwise.
[[nodiscard]] int MinimumFontPointSize(FontRole role);
/// 32 for big, 18 for fixed, 16 otherwise.
[[nodiscard]] int MaximumFontPointSize(FontRole role);
/// max(1, round(content scale * maximum point size)).
[[nodiscard]] int CachedFontPointSize(FontRole role);
/// round(minimum + range * clamp((typography scale / content scale - 1) /
/// 1.25, 0, 1)), range 10 for big and 5 otherwise.
[[nodiscard]] int FontPointSize(FontRole role, const Transform& t);
/// The factor to draw a text of the given pixel size by: the role's point
/// size under t over its maximum, lowered to fit the bounds (a bound or text
/// size of 0 or less does not count), kept within minimum / maximum .. 1.
[[nodiscard]] float FontScaleForBounds(FontRole role, const Transform& t, float textWidth, float textHeight,
                                       float boundsWidth, float boundsHeight);

}  // namespace UI::Scaling
