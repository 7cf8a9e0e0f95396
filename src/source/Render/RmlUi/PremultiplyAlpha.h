#pragma once
// Alpha premultiplication of RGBA8 pixels, as the mark-up UI's textures are
// drawn. Touches only its arguments: callable from decode workers.

#include <cstddef>
#include <cstdint>

namespace Render::RmlUi {

/// Multiplies each pixel's red, green and blue by its alpha (rounded) in
/// place. Nothing for a null pointer or a count of 0.
void PremultiplyAlpha(std::uint8_t* rgba, std::size_t pixelCount);

}  // namespace Render::RmlUi
