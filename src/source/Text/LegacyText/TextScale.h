#pragma once
// How legacy text measured in window pixels becomes legacy UI units.
//
// The legacy fonts are made at their role's largest point size; the UI
// scaling draws a role at a smaller size (scale) and maps legacy UI units to
// window pixels with two rates. The UI scaling registers its answer here;
// until it does, measured pixels are legacy units one to one. Main thread.

#include <functional>

#include "Core/LegacyFonts/LegacyFonts.h"

namespace Text::LegacyText {

struct TextScale {
    float scale = 1.0f;  // drawn size / size the font was made at, in (0, 1]
    float rateX = 1.0f;  // window pixels per legacy unit, horizontally
    float rateY = 1.0f;  // and vertically
};

using TextScaleProvider = std::function<TextScale(Core::LegacyFonts::FontRole role)>;

/// Registers the UI scaling's answer; null returns to one to one.
void SetTextScaleProvider(TextScaleProvider provider);

/// The scale of a role now. A value that is not finite or not above 0 is
/// replaced by 1, so a bad answer never divides by zero.
[[nodiscard]] TextScale TextScaleOf(Core::LegacyFonts::FontRole role);

}  // namespace Text::LegacyText
