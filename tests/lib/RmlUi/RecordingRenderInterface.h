#pragma once
// A render back end that draws nothing and writes down what the library
// asked of it: one line per call, the transform and scissor in effect for
// each draw, the filters compiled and the handles still alive.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <RmlUi/Core.h>

namespace vaar::test {

class RecordingRenderInterface final : public Rml::RenderInterface {
 public:
  struct Draw {
    std::vector<Rml::Vertex> vertices;
    Rml::TextureHandle texture = 0;
    std::optional<Rml::Matrix4f> transform;
    bool clip_mask = false;
    std::optional<Rml::Rectanglei> scissor;  // in effect when drawn
    // The first and third vertex as the transform places them.
    [[nodiscard]] Rml::Vector2f Corner(int index) const;
  };
  struct Filter {
    Rml::String name;
    Rml::Dictionary parameters;
  };

  Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices, std::span<const int> indices) override;
  void RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation, Rml::TextureHandle texture) override;
  void ReleaseGeometry(Rml::CompiledGeometryHandle geometry) override;
  Rml::TextureHandle LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) override;
  Rml::TextureHandle GenerateTexture(std::span<const Rml::byte> pixels, Rml::Vector2i dimensions) override;
  void ReleaseTexture(Rml::TextureHandle texture) override;
  void EnableScissorRegion(bool enable) override;
  void SetScissorRegion(Rml::Rectanglei region) override;
  void EnableClipMask(bool enable) override;
  void RenderToClipMask(Rml::ClipMaskOperation operation, Rml::CompiledGeometryHandle geometry,
                        Rml::Vector2f translation) override;
  void SetTransform(const Rml::Matrix4f* transform) override;
  Rml::LayerHandle PushLayer() override;
  void CompositeLayers(Rml::LayerHandle source, Rml::LayerHandle destination, Rml::BlendMode blend_mode,
                       std::span<const Rml::CompiledFilterHandle> filters) override;
  void PopLayer() override;
  Rml::CompiledFilterHandle SaveLayerAsMaskImage() override;
  Rml::CompiledFilterHandle CompileFilter(const Rml::String& name, const Rml::Dictionary& parameters) override;
  void ReleaseFilter(Rml::CompiledFilterHandle filter) override;

  // Calls whose line starts with one of `prefixes`, in order.
  [[nodiscard]] std::vector<Rml::String> Calls(std::initializer_list<const char*> prefixes) const;
  void Clear();

  std::vector<Rml::String> calls;
  std::vector<Draw> draws;
  std::vector<Draw> mask_draws;
  std::map<Rml::CompiledFilterHandle, Filter> filters;  // every filter compiled, by handle
  std::map<Rml::String, int> loads;                      // LoadTexture calls by source
  std::optional<Rml::Matrix4f> transform;
  bool supports_filters = true;
  bool supports_layers = true;
  int live_geometry = 0;
  int live_textures = 0;
  int live_filters = 0;
  int layer_depth = 0;

 private:
  std::map<Rml::CompiledGeometryHandle, std::vector<Rml::Vertex>> geometry_;
  std::uintptr_t next_handle_ = 1;
  bool clip_mask_ = false;
  bool scissor_on_ = false;
  Rml::Rectanglei scissor_{};
};

}  // namespace vaar::test
