#pragma once
// The renderer side of the graphics preferences: the image settings reach
// the active renderer, texture filtering and anisotropy reach the sampler
// registry and the filtered world samplers.

namespace Core::GraphicsPreferences {
class ImageOutput;
}

namespace vaar {

/// The one output; register it with Core::GraphicsPreferences::SetImageOutput
/// once the renderer is up. It reaches the renderer through GetRenderer() at
/// each call, so it may outlive the renderer.
[[nodiscard]] Core::GraphicsPreferences::ImageOutput& RendererImageOutput();

}  // namespace vaar
