#pragma once
// The graphics preferences' output once the bitmap table is up: texture
// filtering and anisotropy go to the table's filtering switch (applied at
// its next per-frame update), the other image settings to the renderer.

namespace Core::GraphicsPreferences {
class ImageOutput;
}

namespace Render::Textures {

/// The one output over the global table Bitmaps; register it with
/// Core::GraphicsPreferences::SetImageOutput after the renderer's own.
[[nodiscard]] Core::GraphicsPreferences::ImageOutput& TextureImageOutput();

}  // namespace Render::Textures
