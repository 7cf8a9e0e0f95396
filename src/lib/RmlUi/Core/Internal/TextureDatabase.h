#pragma once
// Textures loaded by source name ("icons/x.png", "gen:3", "rtt:7"), shared
// by every element that names the same source through one render interface.
// The source reaches RenderInterface::LoadTexture untouched, once, until it
// is released.

#include <map>
#include <memory>
#include <utility>

#include "RmlUi/Core/Types.h"
#include "RmlUi/Core/Internal/TextureCache.h"

namespace Rml::Internal {

struct SourceTexture {
  TextureHandle handle = 0;  // 0 when the source could not be loaded
  Vector2i dimensions;
};

class TextureDatabase {
 public:
  static TextureDatabase& Instance();

  // The texture of `source`, loaded on first use. A failed load is kept (as
  // handle 0) so that a missing file is not asked for every frame; releasing
  // the source lets the next use try again.
  SourceTexture Get(RenderInterface& render, const String& source);
  // The same texture as a shared record that drops to handle 0 when the
  // source is released, for holders that outlive a release (Rml::Texture).
  std::shared_ptr<TextureResource> GetResource(RenderInterface& render, const String& source);
  // Releases `source` in every render interface; false when it was not loaded.
  bool Release(const String& source);
  // Releases everything loaded through `render` (nullptr: through any).
  void ReleaseAll(RenderInterface* render);
  [[nodiscard]] std::size_t GetNumLoaded() const { return textures_.size(); }

 private:
  std::map<std::pair<RenderInterface*, String>, std::shared_ptr<TextureResource>> textures_;
};

}  // namespace Rml::Internal
