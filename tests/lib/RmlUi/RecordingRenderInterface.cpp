#include "RecordingRenderInterface.h"

#include <cstdio>

namespace vaar::test {
namespace {

const char* OperationName(Rml::ClipMaskOperation operation) {
  switch (operation) {
    case Rml::ClipMaskOperation::Set: return "Set";
    case Rml::ClipMaskOperation::SetInverse: return "SetInverse";
    case Rml::ClipMaskOperation::Intersect: return "Intersect";
  }
  return "?";
}

}  // namespace

Rml::Vector2f RecordingRenderInterface::Draw::Corner(int index) const {
  const Rml::Vector2f p = vertices.at(static_cast<std::size_t>(index)).position;
  return transform ? transform->TransformPoint(p) : p;
}

Rml::CompiledGeometryHandle RecordingRenderInterface::CompileGeometry(std::span<const Rml::Vertex> vertices,
                                                                      std::span<const int> indices) {
  calls.emplace_back("CompileGeometry");
  if (vertices.empty() || indices.empty()) return 0;
  for (int index : indices) EXPECT_LT(static_cast<std::size_t>(index), vertices.size());
  const Rml::CompiledGeometryHandle handle = next_handle_++;
  geometry_[handle].assign(vertices.begin(), vertices.end());
  ++live_geometry;
  return handle;
}

void RecordingRenderInterface::RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation,
                                              Rml::TextureHandle texture) {
  calls.emplace_back(texture != 0 ? "RenderGeometry textured" : "RenderGeometry");
  auto found = geometry_.find(geometry);
  ASSERT_NE(found, geometry_.end()) << "drawing released or unknown geometry";
  Draw draw{found->second, texture, transform, clip_mask_,
            scissor_on_ ? std::optional<Rml::Rectanglei>(scissor_) : std::nullopt};
  for (Rml::Vertex& v : draw.vertices) v.position = v.position + translation;
  draws.push_back(std::move(draw));
}

void RecordingRenderInterface::ReleaseGeometry(Rml::CompiledGeometryHandle geometry) {
  calls.emplace_back("ReleaseGeometry");
  EXPECT_EQ(geometry_.erase(geometry), 1u) << "releasing unknown geometry";
  --live_geometry;
}

Rml::TextureHandle RecordingRenderInterface::LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) {
  calls.push_back("LoadTexture " + source);
  ++loads[source];
  if (source.find("missing") != Rml::String::npos) return 0;
  dimensions = {16, 8};
  ++live_textures;
  return next_handle_++;
}

Rml::TextureHandle RecordingRenderInterface::GenerateTexture(std::span<const Rml::byte> pixels, Rml::Vector2i dimensions) {
  calls.emplace_back("GenerateTexture");
  EXPECT_EQ(pixels.size(), static_cast<std::size_t>(dimensions.x) * static_cast<std::size_t>(dimensions.y) * 4u);
  ++live_textures;
  return next_handle_++;
}

void RecordingRenderInterface::ReleaseTexture(Rml::TextureHandle texture) {
  calls.emplace_back("ReleaseTexture");
  EXPECT_NE(texture, 0u);
  --live_textures;
}

void RecordingRenderInterface::EnableScissorRegion(bool enable) {
  calls.push_back(enable ? "EnableScissorRegion 1" : "EnableScissorRegion 0");
  scissor_on_ = enable;
}

void RecordingRenderInterface::SetScissorRegion(Rml::Rectanglei region) {
  char line[96];
  std::snprintf(line, sizeof(line), "SetScissorRegion %d %d %d %d", region.position.x, region.position.y, region.size.x,
                region.size.y);
  calls.emplace_back(line);
  scissor_ = region;
}

void RecordingRenderInterface::EnableClipMask(bool enable) {
  calls.push_back(enable ? "EnableClipMask 1" : "EnableClipMask 0");
  clip_mask_ = enable;
}

void RecordingRenderInterface::RenderToClipMask(Rml::ClipMaskOperation operation, Rml::CompiledGeometryHandle geometry,
                                                Rml::Vector2f translation) {
  calls.push_back(Rml::String("RenderToClipMask ") + OperationName(operation));
  auto found = geometry_.find(geometry);
  ASSERT_NE(found, geometry_.end()) << "masking with released or unknown geometry";
  Draw draw{found->second, 0, transform, clip_mask_,
            scissor_on_ ? std::optional<Rml::Rectanglei>(scissor_) : std::nullopt};
  for (Rml::Vertex& v : draw.vertices) v.position = v.position + translation;
  mask_draws.push_back(std::move(draw));
}

void RecordingRenderInterface::SetTransform(const Rml::Matrix4f* matrix) {
  calls.push_back(matrix != nullptr ? "SetTransform" : "SetTransform none");
  if (matrix != nullptr) transform = *matrix;
  else transform.reset();
}

Rml::LayerHandle RecordingRenderInterface::PushLayer() {
  calls.emplace_back("PushLayer");
  if (!supports_layers) return 0;
  return static_cast<Rml::LayerHandle>(++layer_depth);
}

void RecordingRenderInterface::CompositeLayers(Rml::LayerHandle source, Rml::LayerHandle destination,
                                               Rml::BlendMode blend_mode, std::span<const Rml::CompiledFilterHandle> list) {
  Rml::String line = "CompositeLayers " + std::to_string(source) + " " + std::to_string(destination) +
                     (blend_mode == Rml::BlendMode::Replace ? " replace" : " blend");
  for (Rml::CompiledFilterHandle filter : list) {
    auto found = filters.find(filter);
    line += " " + (found != filters.end() ? found->second.name : Rml::String("?"));
  }
  calls.push_back(line);
}

void RecordingRenderInterface::PopLayer() {
  calls.emplace_back("PopLayer");
  if (supports_layers) --layer_depth;
}

Rml::CompiledFilterHandle RecordingRenderInterface::SaveLayerAsMaskImage() {
  calls.emplace_back("SaveLayerAsMaskImage");
  if (!supports_filters) return 0;
  const Rml::CompiledFilterHandle handle = next_handle_++;
  filters[handle] = Filter{"mask-image", {}};
  ++live_filters;
  return handle;
}

Rml::CompiledFilterHandle RecordingRenderInterface::CompileFilter(const Rml::String& name, const Rml::Dictionary& parameters) {
  calls.push_back("CompileFilter " + name);
  if (!supports_filters) return 0;
  const Rml::CompiledFilterHandle handle = next_handle_++;
  filters[handle] = Filter{name, parameters};
  ++live_filters;
  return handle;
}

void RecordingRenderInterface::ReleaseFilter(Rml::CompiledFilterHandle filter) {
  calls.emplace_back("ReleaseFilter");
  EXPECT_TRUE(filters.contains(filter)) << "releasing unknown filter";
  --live_filters;
}

std::vector<Rml::String> RecordingRenderInterface::Calls(std::initializer_list<const char*> prefixes) const {
  std::vector<Rml::String> out;
  for (const Rml::String& call : calls) {
    for (const char* prefix : prefixes) {
      if (call.rfind(prefix, 0) == 0) {
        out.push_back(call);
        break;
      }
    }
  }
  return out;
}

void RecordingRenderInterface::Clear() {
  calls.clear();
  draws.clear();
  mask_draws.clear();
}

}  // namespace vaar::test
