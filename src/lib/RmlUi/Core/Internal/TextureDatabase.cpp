#include "RmlUi/Core/Internal/TextureDatabase.h"

#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/RenderInterface.h"

namespace Rml::Internal {

TextureDatabase& TextureDatabase::Instance() {
  static TextureDatabase database;
  return database;
}

SourceTexture TextureDatabase::Get(RenderInterface& render, const String& source) {
  auto key = std::make_pair(&render, source);
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  SourceTexture texture;
  if (!source.empty()) {
    Vector2i dimensions;
    texture.handle = render.LoadTexture(dimensions, source);
    if (texture.handle != 0) {
      texture.dimensions = dimensions;
    } else {
      Log::Message(Log::Type::Warning, "Could not load texture '%s'; drawn as missing", source.c_str());
    }
  }
  textures_.emplace(std::move(key), texture);
  return texture;
}

bool TextureDatabase::Release(const String& source) {
  bool found = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first.second == source) {
      if (it->second.handle != 0) it->first.first->ReleaseTexture(it->second.handle);
      it = textures_.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  return found;
}

void TextureDatabase::ReleaseAll(RenderInterface* render) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (render == nullptr || it->first.first == render) {
      if (it->second.handle != 0) it->first.first->ReleaseTexture(it->second.handle);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Rml::Internal
