#include "RmlUi/Core/Internal/RenderCache.h"

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <cstring>
#include <vector>

#include "RmlUi/Core/Internal/FontEngine.h"
#include "RmlUi/Core/RenderInterface.h"

namespace Rml::Internal {

TextTexture RenderCache::GetText(RenderInterface& render, FontFaceHandle font, Colourb colour, const String& text,
                                 int outline) {
  String key(sizeof(font) + sizeof(colour) + sizeof(outline), '\0');
  std::memcpy(key.data(), &font, sizeof(font));
  std::memcpy(key.data() + sizeof(font), &colour, sizeof(colour));
  std::memcpy(key.data() + sizeof(font) + sizeof(colour), &outline, sizeof(outline));
  key += text;
  if (auto found = text_.find(key); found != text_.end()) {
    found->second.last_frame = frame_;
    return found->second.texture;
  }
  TextTexture result;
  TTF_Font* ttf = FontEngine::Instance().GetFont(font);
  if (ttf != nullptr && !text.empty()) {
    // The face is shared; its outline is set only while this text is drawn.
    if (outline > 0) (void)TTF_SetFontOutline(ttf, outline);
    SDL_Surface* surface = TTF_RenderText_Blended(ttf, text.data(), text.size(), SDL_Color{colour.red, colour.green, colour.blue, 255});
    if (outline > 0) (void)TTF_SetFontOutline(ttf, 0);
    SDL_Surface* rgba = surface != nullptr ? SDL_ConvertSurface(surface, SDL_PIXELFORMAT_ABGR8888) : nullptr;
    if (rgba != nullptr) {
      std::vector<byte> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4u);
      for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const byte*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
          const byte* in = row + x * 4;
          byte* out = pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) + static_cast<std::size_t>(x)) * 4u;
          const unsigned alpha = static_cast<unsigned>(in[3]) * colour.alpha / 255u;
          for (int c = 0; c < 3; ++c) out[c] = static_cast<byte>(in[c] * alpha / 255u);
          out[3] = static_cast<byte>(alpha);
        }
      }
      result.size = {rgba->w, rgba->h};
      result.texture = render.GenerateTexture(pixels, result.size);
    }
    SDL_DestroySurface(rgba);
    SDL_DestroySurface(surface);
  }
  text_.emplace(std::move(key), Entry{result, frame_});
  return result;
}

void RenderCache::EndFrame(RenderInterface& render) {
  for (auto it = text_.begin(); it != text_.end();) {
    if (it->second.last_frame != frame_) {
      if (it->second.texture.texture != 0) render.ReleaseTexture(it->second.texture.texture);
      it = text_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void RenderCache::Release(RenderInterface* render) {
  if (render != nullptr) {
    for (auto& [key, entry] : text_) {
      if (entry.texture.texture != 0) render->ReleaseTexture(entry.texture.texture);
    }
  }
  text_.clear();
}

}  // namespace Rml::Internal
