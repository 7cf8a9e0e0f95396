#pragma once
// One precomputed mip level handed to the bitmap uploader (the bitmap table
// builds them; the uploader only copies them).

#include <cstdint>
#include <vector>

namespace Render::Textures {

/// RGBA pixels, 4 bytes per texel, tightly packed rows.
struct MipLevel {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Render::Textures
