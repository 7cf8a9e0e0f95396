#pragma once
// The renderer's font set: loaded at start-up and on reload, warmed up in
// the text engine, closed before the engine goes.

#include <cstdint>
#include <string_view>

struct TTF_Font;

namespace Render::Text {
enum class SdlTtfFontRole : std::uint8_t;
}

namespace Render::SdlGpu {

/// Loads the set and warms every role up in the text engine; false (fonts
/// unchanged) without a text engine or when the set cannot be opened.
[[nodiscard]] bool LoadFontSet(std::string_view family, float regular, float big, float fixed);
/// The set's font of `role`, or null.
[[nodiscard]] TTF_Font* FontOfRole(Render::Text::SdlTtfFontRole role);
/// Closes every font of the set.
void CloseFontSet();

}  // namespace Render::SdlGpu
