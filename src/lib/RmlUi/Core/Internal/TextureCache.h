#pragma once
// Textures loaded by source, one load per render interface and source.

#include "RmlUi/Core/Texture.h"

namespace Rml::Internal {

struct TextureResource {
  RenderInterface* render = nullptr;
  String source;
  TextureHandle handle = 0;
  Vector2i dimensions;
};

// Joins a relative `source` to the folder of `base_url`. Sources with a
// scheme ("rtt:", "gen:", "qr:" ...) and absolute paths pass unchanged,
// so the render interface can resolve the ones the host generates.
[[nodiscard]] String ResolveSource(const String& source, const String& base_url);

// The texture of `source` (already resolved), loaded on first use. A source
// that fails to load is reported once and answered with an empty texture;
// it is tried again after ReleaseTexturesBySource or ReleaseAllTextures.
[[nodiscard]] Texture LoadTexture(RenderInterface* render, const String& source);

// Releases the textures of `source` in every render interface.
void ReleaseTexturesBySource(const String& source);
// Releases every texture; at Shutdown, while the interfaces still exist.
void ReleaseAllTextures();

}  // namespace Rml::Internal
