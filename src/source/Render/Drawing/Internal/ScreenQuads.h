#pragma once
// Helpers of the legacy 2D primitives: the screen rectangle in the order
// the primitives emit it, and the colour conversions.

#include <array>
#include <cstdint>

#include "Render/Renderer/RendererTypes.h"

namespace Render::Drawing::Internal {

/// The rectangle with top-left pixel corner (x, y) as four 2D vertices,
/// y flipped against the window height: top-left, bottom-left,
/// bottom-right, top-right, with texture coordinates (u, v) .. (u + uWidth,
/// v + vHeight) and one colour.
[[nodiscard]] std::array<vaar::Vertex2D, 4> ScreenRectangle(float x, float y, float width, float height,
                                                           std::uint32_t color, float u = 0.0f, float v = 0.0f,
                                                           float uWidth = 0.0f, float vHeight = 0.0f);

/// The window height the 2D primitives flip y against.
[[nodiscard]] float FlipHeight();

/// 0xAARRGGBB to the renderer's packing (bytes R, G, B, A).
[[nodiscard]] std::uint32_t FromArgb(std::uint32_t argb);

/// A float channel as a byte: below 0 gives 0 (as does not a number),
/// above 1 gives 255, else the channel times 255 truncated.
[[nodiscard]] std::uint8_t ChannelByte(float value);

[[nodiscard]] std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace Render::Drawing::Internal
