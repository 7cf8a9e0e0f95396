#pragma once
// Mip chains over RGBA8 pixels, with alpha-test coverage kept level by level.
//
// A chain is a vector of MipLevel, level 1 (half size) first; the base image
// is not part of it. Each level is a box-filtered half of the level before
// it. For textures drawn with an alpha test, the coverage-preserving chain
// then rescales each level's alpha so that the same share of texels passes
// the test as in the base image, splitting texels at the cut by an ordered
// dither. Pure functions: no state, no I/O, no log.

#include <cstdint>
#include <span>
#include <vector>

#include "Render/Renderer/MipLevel.h"

namespace Render::Textures {

/// The lowest alpha that passes the alpha test.
struct AlphaTest {
    std::uint8_t value = 0;

    /// floor(reference x 255) + 1, within 0..255 (0.25 gives 64).
    [[nodiscard]] static AlphaTest FromReference(float reference);
};

/// Levels including the base: 0 when a side is 0, else 1 + the halvings of
/// the larger side down to 1.
[[nodiscard]] std::uint32_t CountMipLevels(std::uint32_t width, std::uint32_t height);

/// The next smaller level: sides halved (a side below 4 becomes 1), the last
/// row and column taking what remains; each channel the rounded mean of its
/// block. Empty on bad input.
[[nodiscard]] MipLevel DownsampleBox(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height);

/// Levels 1 to the last (1 x 1); empty for a 1 x 1 base or too few bytes.
[[nodiscard]] std::vector<MipLevel> BuildMipChain(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                                  std::uint32_t height);

/// The share (0..1) of texels whose alpha passes the test.
[[nodiscard]] float AlphaCoverage(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height,
                                  AlphaTest test);

/// Rewrites the level's alpha so that round(texels x target) texels pass the
/// test; alpha values keep their order.
void PreserveAlphaCoverage(MipLevel& level, float targetCoverage, AlphaTest test);

/// BuildMipChain with every level's coverage brought to the base's.
[[nodiscard]] std::vector<MipLevel> BuildCoveragePreservingMipChain(std::span<const std::uint8_t> pixels,
                                                                    std::uint32_t width, std::uint32_t height,
                                                                    AlphaTest test);

/// True when some texel's alpha is 63 or less, rows `rowLength` pixels apart.
[[nodiscard]] bool HasAlphaTestHoles(std::span<const std::uint8_t> pixels, std::int32_t width, std::int32_t height,
                                     std::int32_t rowLength);

}  // namespace Render::Textures
