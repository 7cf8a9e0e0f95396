#pragma once
// The four legacy font handles, made through the GDI text emulation.
//
// A set is made whole or not at all, then exchanged with the globals in one
// step; the caller deletes the set it got back once nothing uses it.
// Main thread.

#include <optional>
#include <string_view>

#include "Core/FontSetup/FontPointSizes.h"

struct HFONT__;

namespace Core::FontSetup {

/// The family of the fixed role, whatever the configured family.
inline constexpr std::wstring_view kFixedFontFamily = L"Cousine";

/// One legacy font of `family` (empty: the default family) at `weight`
/// (600 and above is bold) and a height of `pointSize` pixels. Null when the
/// family's font file cannot be used; the caller owns the handle.
[[nodiscard]] HFONT__* CreateFontForFamily(std::wstring_view family, int weight, int pointSize);

struct LegacyFontHandles {
    HFONT__* regular = nullptr;  // family, weight 400, regular size
    HFONT__* bold = nullptr;     // family, weight 600, regular size
    HFONT__* big = nullptr;      // family, weight 600, big size
    HFONT__* fixed = nullptr;    // "Cousine", weight 400, fixed size
};

/// All four handles of `family` (UTF-8) at `sizes`; none when any of them
/// cannot be made (the ones already made are deleted).
[[nodiscard]] std::optional<LegacyFontHandles> CreateLegacyFontHandles(std::string_view family,
                                                                       const FontPointSizes& sizes);

/// Puts `fresh` into g_hFont, g_hFontBold, g_hFontBig and g_hFixFont and
/// returns the handles they held.
[[nodiscard]] LegacyFontHandles ExchangeLegacyFonts(const LegacyFontHandles& fresh);

/// Deletes every handle of the set and nulls it.
void DeleteLegacyFontHandles(LegacyFontHandles& handles);

}  // namespace Core::FontSetup
