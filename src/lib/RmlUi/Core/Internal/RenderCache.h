#pragma once
// Textures a context made for text, kept between frames.

#include <map>

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

struct TextTexture {
  TextureHandle texture = 0;
  Vector2i size;
};

class RenderCache {
 public:
  // Texture of `text` in `font` and `colour`, or of its glyphs' outline
  // `outline` pixels wide (the texture then grows by that on every side);
  // made on first use. A zero texture means the text could not be drawn.
  TextTexture GetText(RenderInterface& render, FontFaceHandle font, Colourb colour, const String& text, int outline = 0);
  // Releases the textures the frame just drawn did not use.
  void EndFrame(RenderInterface& render);
  void Release(RenderInterface* render);

 private:
  struct Entry {
    TextTexture texture;
    std::uint64_t last_frame = 0;
  };
  std::map<String, Entry> text_;
  std::uint64_t frame_ = 1;
};

}  // namespace Rml::Internal
