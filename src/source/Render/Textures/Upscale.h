#pragma once
// Upscaled wrapper files: a wrapper whose first four bytes are "VAX" and a
// scale byte of 2 or 4 holds a copy of its texture that many times larger on
// each side. These functions read the mark and shrink pixels back to the
// texture's own size. Pure and reentrant.

#include <cstdint>
#include <span>
#include <vector>

namespace Render::Textures::Upscale {

/// 2 or 4 for a marked file, else 1.
[[nodiscard]] std::int32_t ReadMarkedScale(std::span<const std::uint8_t> file);

/// The marked scale, or 1 when it exceeds the smaller of width and height.
[[nodiscard]] std::int32_t ReadScale(std::span<const std::uint8_t> file, std::int32_t width, std::int32_t height);

/// (width / scale) x (height / scale) pixels, each component the truncated
/// mean of its scale x scale block; columns and rows past the last whole
/// block are ignored. A non-positive size, component count or scale, or
/// fewer pixel bytes than width x height x components, gives the zero-filled
/// (possibly empty) result.
[[nodiscard]] std::vector<std::uint8_t> ShrinkToOriginal(std::span<const std::uint8_t> pixels, std::int32_t width,
                                                         std::int32_t height, std::int32_t components,
                                                         std::int32_t scale);

}  // namespace Render::Textures::Upscale
