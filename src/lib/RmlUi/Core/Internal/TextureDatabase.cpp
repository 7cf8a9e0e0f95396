#include "RmlUi/Core/Internal/TextureDatabase.h"

#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/RenderInterface.h"

namespace Rml::Internal {

TextureDatabase& TextureDatabase::Instance() {
  static TextureDatabase database;
  return database;
}

SourceTexture TextureDatabase::Get(RenderInterface& render, const String& source) {
  const std::shared_ptr<TextureResource> resource = GetResource(render, source);
  return {resource->handle, resource->dimensions};
}

std::shared_ptr<TextureResource> TextureDatabase::GetResource(RenderInterface& render, const String& source) {
  auto key = std::make_pair(&render, source);
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  auto resource = std::make_shared<TextureResource>();
  resource->render = &render;
  resource->source = source;
  if (!source.empty()) {
    Vector2i dimensions;
    resource->handle = render.LoadTexture(dimensions, source);
    if (resource->handle != 0) {
      resource->dimensions = dimensions;
    } else {
      Log::Message(Log::Type::Warning, "Could not load texture '%s'; drawn as missing", source.c_str());
    }
  }
  textures_.emplace(std::move(key), resource);
  return resource;
}

namespace {

void ReleaseResource(TextureResource& resource) {
  if (resource.handle != 0 && resource.render != nullptr) resource.render->ReleaseTexture(resource.handle);
  resource.handle = 0;
  resource.dimensions = {};
}

}  // namespace

bool TextureDatabase::Release(const String& source) {
  bool found = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first.second == source) {
      ReleaseResource(*it->second);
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
      ReleaseResource(*it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Rml::Internal
