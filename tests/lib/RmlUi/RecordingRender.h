#pragma once
// A render interface that keeps what it was given: compiled meshes, draws,
// textures loaded by source (sizes from a table) and releases.

#include <map>

#include <RmlUi/Core.h>

namespace vaar::test {

class RecordingRender final : public Rml::RenderInterface {
 public:
  struct Draw {
    Rml::CompiledGeometryHandle geometry;
    Rml::Vector2f translation;
    Rml::TextureHandle texture;
  };
  struct Mesh {
    std::vector<Rml::Vertex> vertices;
    std::vector<int> indices;
  };

  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices,
                                              std::span<const int> indices) override;
  void RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation,
                      Rml::TextureHandle texture) override;
  void ReleaseGeometry(Rml::CompiledGeometryHandle geometry) override;
  Rml::TextureHandle LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) override;
  Rml::TextureHandle GenerateTexture(std::span<const Rml::byte> pixels, Rml::Vector2i dimensions) override;
  void ReleaseTexture(Rml::TextureHandle texture) override;

  // Draws made with `texture` (0: untextured, excluding text).
  [[nodiscard]] std::vector<Draw> DrawsWith(Rml::TextureHandle texture) const;
  [[nodiscard]] const Mesh& MeshOf(Rml::CompiledGeometryHandle geometry) const { return meshes.at(geometry); }
  // The texture handle LoadTexture gave `source`; 0 when never loaded.
  [[nodiscard]] Rml::TextureHandle TextureOf(const Rml::String& source) const;

  std::map<Rml::String, Rml::Vector2i> images;  // what LoadTexture can find
  std::map<Rml::CompiledGeometryHandle, Mesh> meshes;
  std::vector<Draw> draws;
  std::vector<Rml::String> loads;  // sources asked for, found or not
  std::map<Rml::TextureHandle, Rml::String> loaded;
  std::vector<Rml::TextureHandle> generated;
  std::vector<Rml::TextureHandle> released_textures;
  int released_geometry = 0;
  Rml::TextureHandle next_texture = 1000;
  Rml::CompiledGeometryHandle next_geometry = 1;
};

}  // namespace vaar::test
