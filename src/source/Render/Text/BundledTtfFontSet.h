#pragma once
// A simpler font set opened straight from files through the caller's path
// resolver: regular, bold, big and fixed, each with Nanum Gothic attached as
// its Korean fallback. The renderer keeps its own set (SdlTtfFontSet); this
// one serves callers that hold no content store.

#include <array>
#include <functional>
#include <string>
#include <string_view>

struct TTF_Font;

namespace Render::Text {

/// Regular, bold, big, fixed, then the fallback of each of the four.
struct BundledTtfFontSet {
    std::array<TTF_Font*, 8> fonts{};
    bool opened = false;
};

/// Turns a font path of the game data ("fonts/...") into a file path.
using FontPathResolver = std::function<std::string(const char*)>;

/// Opens all eight fonts and attaches the fallbacks; on any failure (each
/// reported through SDL's log) closes what opened and answers the set with
/// `opened` false. The caller closes an opened set.
[[nodiscard]] BundledTtfFontSet OpenBundledTtfFontSet(std::string_view family, float regular, float big, float fixed,
                                                      const FontPathResolver& resolve);
/// Closes every open font of the set and empties its slots.
void CloseBundledTtfFontSet(BundledTtfFontSet& set);

}  // namespace Render::Text
