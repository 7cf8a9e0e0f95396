#pragma once
// Guild and castle marks painted into their textures. A mark is 8 × 8
// indices into a fixed 16-colour palette; the guild mark texture shows one
// guild's mark just before something draws it, the castle plate shows the
// castle owner's mark four times enlarged inside a framed grey plate.
//
// The painting itself works on a caller's RGBA buffer (the Paint functions,
// pure); CreateGuildMark and CreateCastleMark find the texture, paint it and
// hand it to the renderer through MarkTextureServices, whose least forms
// know no texture and no guild marks (the texture and guild windows
// replace them at assembly). Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace Gameplay::CharacterStats {

inline constexpr int kGuildMarkTexture = 31751;
inline constexpr int kCastleMarkTexture = 31196;
inline constexpr int kGuildMarkCount = 2000;

using MarkIndices = std::array<std::uint8_t, 64>;
using MarkRgba = std::array<std::uint8_t, 4>;

/// The palette; entry 0 is fully transparent with `transparentZero`, else
/// black at half alpha.
[[nodiscard]] std::array<MarkRgba, 16> MarkPalette(bool transparentZero);

/// Paints the mark into an RGBA buffer of width × height: pixel (column j,
/// row i) takes mark index i × width + j. Pixels past the 64 indices (a
/// texture larger than 8 × 8) are left as they were. False and nothing
/// painted when the buffer is smaller than width × height × 4.
bool PaintGuildMark(const MarkIndices& mark, bool transparentZero, std::span<std::uint8_t> rgba, int width,
                    int height);
/// Paints the framed castle plate with the mark enlarged to 32 × 32 in its
/// centre. False and nothing painted when the buffer is too small.
bool PaintCastleMark(const MarkIndices& mark, bool transparentZero, std::span<std::uint8_t> rgba, int width,
                     int height);

/// A texture's CPU copy, borrowed for one paint.
struct MarkTexture {
    std::uint32_t index = 0;  // the texture's own index, for logs and the renderer
    int width = 0;
    int height = 0;
    std::uint8_t* pixels = nullptr;  // width × height × 4 bytes
};

struct MarkTextureServices {
    /// The texture filed under a bitmap number; width 0 or no pixels when
    /// it is not loaded.
    std::function<MarkTexture(int bitmap)> findTexture;
    /// Hands painted pixels to the renderer and binds the texture.
    std::function<void(const MarkTexture&)> commit;
    /// The mark of a guild mark table entry (0 .. 1999); null when none.
    std::function<const MarkIndices*(int index)> guildMark;
};

[[nodiscard]] MarkTextureServices& GetMarkTextureServices();
/// Back to the least forms: for tests.
void ResetMarkTextureServices();

/// Paints entry `index` of the guild mark table into the guild mark
/// texture; indices of 2000 and above (as unsigned) do nothing, a texture
/// that is not loaded logs an error.
void CreateGuildMark(int index, bool transparentZero);

}  // namespace Gameplay::CharacterStats
