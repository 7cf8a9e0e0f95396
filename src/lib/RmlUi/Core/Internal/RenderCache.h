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
  // Texture of `text` in `font` and `colour`; made on first use. A zero
  // texture means the text could not be drawn.
  TextTexture GetText(RenderInterface& render, FontFaceHandle font, Colourb colour, const String& text);
  void Release(RenderInterface* render);

 private:
  std::map<String, TextTexture> text_;
};

}  // namespace Rml::Internal
