#pragma once
// The point sizes the UI fonts are made at: each role's largest point size
// times the window's content scale, so text is only ever drawn scaled down.
//
// The UI scaling owns these sizes and registers its answer; until it does,
// the sizes follow the game window's display scale (1 without a window).
// Main thread.

#include <functional>

#include "Core/LegacyFonts/LegacyFonts.h"

namespace Core::FontSetup {

/// 32 for big, 18 for fixed, 16 for regular and bold.
[[nodiscard]] int MaximumFontPointSize(LegacyFonts::FontRole role);

/// The role's largest point size times `contentScale`, rounded to nearest,
/// at least 1. A scale that is not finite or not above 0 counts as 1.
[[nodiscard]] int CachedFontPointSizeFor(LegacyFonts::FontRole role, float contentScale);

using CachedFontPointSizeProvider = std::function<int(LegacyFonts::FontRole role)>;

/// Registers the UI scaling's cached sizes; null returns to the default.
void SetCachedFontPointSizeProvider(CachedFontPointSizeProvider provider);

/// The cached point size of a role now, at least 1.
[[nodiscard]] int CachedFontPointSize(LegacyFonts::FontRole role);

/// The three sizes the fonts are made at: roles regular (also bold), big
/// and fixed.
struct FontPointSizes {
    int regular = 16;
    int big = 32;
    int fixed = 18;
};

[[nodiscard]] FontPointSizes CurrentFontPointSizes();

}  // namespace Core::FontSetup
