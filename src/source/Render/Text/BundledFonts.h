#pragma once
// The font families of the game data's fonts/ folder: the primary families
// a player can choose and the fallback families attached behind them so that
// scripts the primary lacks still render.

#include <span>
#include <string_view>

namespace Render::Text {

/// One family: its name and the paths of its regular and bold files (the
/// same path when the family has no bold file).
struct BundledFont {
    const char* family;
    const char* regular;
    const char* bold;
};

inline constexpr const char* kFixedFontPath = "fonts/Cousine-Regular.ttf";
inline constexpr const char* kFixedFontFamily = "Cousine";

/// The primary families, in table order.
[[nodiscard]] std::span<const BundledFont> BundledFonts();
/// The fallback families, in the order SDL_ttf consults them.
[[nodiscard]] std::span<const BundledFont> BundledFallbackFonts();
/// The primary family named exactly `family` (byte for byte); anything
/// else, the empty name included, gives "DejaVu Sans".
[[nodiscard]] const BundledFont& ResolveBundledFamily(std::string_view family);

}  // namespace Render::Text
