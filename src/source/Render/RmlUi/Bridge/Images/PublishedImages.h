#pragma once
// What the two kinds of game-made images (generated textures, render
// targets) share: a published entry, the retirement delay, and dropping the
// library's texture of a name as it is freed.

#include <cstdint>
#include <string>

namespace UI::RmlBridge {

/// A name the image resolver answers: the renderer's texture or render
/// target id (0: none) and its size in pixels.
struct PublishedImage {
    std::uint32_t textureId = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// Collections a retired name stays resolvable for.
inline constexpr std::uint64_t kRetirementFrames = 3;

/// Drops the library's cached texture of `source` while the UI runtime has
/// its main context; nothing otherwise.
void ForgetLibraryTexture(const std::string& source);

}  // namespace UI::RmlBridge
