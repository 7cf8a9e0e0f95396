#include "Render/Drawing/Internal/ScreenQuads.h"

#include "Core/Shell/WindowState.h"

namespace Render::Drawing::Internal {

float FlipHeight()
{
    return static_cast<float>(WindowHeight);
}

std::array<vaar::Vertex2D, 4> ScreenRectangle(float x, float y, float width, float height, std::uint32_t color,
                                              float u, float v, float uWidth, float vHeight)
{
    const float top = FlipHeight() - y;
    const float bottom = top - height;
    return {{{x, top, u, v, color},
             {x, bottom, u, v + vHeight, color},
             {x + width, bottom, u + uWidth, v + vHeight, color},
             {x + width, top, u + uWidth, v, color}}};
}

std::uint32_t FromArgb(std::uint32_t argb)
{
    return ((argb << 16) & 0xFF0000u) | ((argb >> 16) & 0xFFu) | (argb & 0xFF00FF00u);
}

std::uint8_t ChannelByte(float value)
{
    if (!(value >= 0.0f))
        return 0;
    if (value > 1.0f)
        return 255;
    return static_cast<std::uint8_t>(value * 255.0f);
}

std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

}  // namespace Render::Drawing::Internal
