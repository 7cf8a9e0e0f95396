#pragma once
// A texture loaded by source name through the render interface and shared
// by everything that draws it. Copies share one load; the library releases
// it at Shutdown (or when its source is released), after which the texture
// reads as empty.

#include <memory>

#include "RmlUi/Core/Types.h"

namespace Rml {
namespace Internal {
struct TextureResource;
}

class Texture {
 public:
  Texture() = default;
  explicit Texture(std::shared_ptr<const Internal::TextureResource> resource) : resource_(std::move(resource)) {}

  // 0 when nothing is loaded (missing file, released, empty texture).
  [[nodiscard]] TextureHandle GetHandle() const;
  [[nodiscard]] Vector2i GetDimensions() const;
  // The source as handed to RenderInterface::LoadTexture.
  [[nodiscard]] const String& GetSource() const;
  explicit operator bool() const { return GetHandle() != 0; }

 private:
  std::shared_ptr<const Internal::TextureResource> resource_;
};

}  // namespace Rml
