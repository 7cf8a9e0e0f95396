#include "Render/RmlUi/PremultiplyAlpha.h"

namespace Render::RmlUi {

void PremultiplyAlpha(std::uint8_t* rgba, std::size_t pixelCount)
{
    if (rgba == nullptr)
        return;
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned alpha = rgba[3];
        for (int c = 0; c < 3; ++c)
            rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127u) / 255u);
    }
}

}  // namespace Render::RmlUi
