#include "RecordingRender.h"

#include <algorithm>

namespace vaar::test {

Rml::CompiledGeometryHandle RecordingRender::CompileGeometry(std::span<const Rml::Vertex> vertices,
                                                             std::span<const int> indices) {
  const Rml::CompiledGeometryHandle handle = next_geometry++;
  meshes[handle] = Mesh{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}};
  return handle;
}

void RecordingRender::RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation,
                                     Rml::TextureHandle texture) {
  draws.push_back({geometry, translation, texture});
}

void RecordingRender::ReleaseGeometry(Rml::CompiledGeometryHandle /*geometry*/) { ++released_geometry; }

Rml::TextureHandle RecordingRender::LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) {
  loads.push_back(source);
  const auto found = images.find(source);
  if (found == images.end()) return 0;
  dimensions = found->second;
  const Rml::TextureHandle handle = next_texture++;
  loaded[handle] = source;
  return handle;
}

Rml::TextureHandle RecordingRender::GenerateTexture(std::span<const Rml::byte> /*pixels*/,
                                                    Rml::Vector2i /*dimensions*/) {
  generated.push_back(next_texture);
  return next_texture++;
}

void RecordingRender::ReleaseTexture(Rml::TextureHandle texture) { released_textures.push_back(texture); }

std::vector<RecordingRender::Draw> RecordingRender::DrawsWith(Rml::TextureHandle texture) const {
  std::vector<Draw> out;
  for (const Draw& draw : draws) {
    const bool text = std::find(generated.begin(), generated.end(), draw.texture) != generated.end();
    if (draw.texture == texture && !text) out.push_back(draw);
  }
  return out;
}

Rml::TextureHandle RecordingRender::TextureOf(const Rml::String& source) const {
  for (const auto& [handle, name] : loaded) {
    if (name == source) return handle;
  }
  return 0;
}

}  // namespace vaar::test
