#include "RmlUi/Core/Geometry.h"

#include <cmath>
#include <iterator>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Internal/RenderManagers.h"
#include "RmlUi/Core/Internal/TextureCache.h"

namespace Rml {

Geometry& Geometry::operator=(Geometry&& other) noexcept {
  if (this != &other) {
    Release();
    render_ = std::exchange(other.render_, nullptr);
    handle_ = std::exchange(other.handle_, 0);
  }
  return *this;
}

void Geometry::Render(Vector2f translation, const Texture& texture) const {
  if (render_ == nullptr || handle_ == 0) return;
  render_->RenderGeometry(handle_, translation, texture.GetHandle());
}

void Geometry::Release() {
  if (render_ != nullptr && handle_ != 0) render_->ReleaseGeometry(handle_);
  render_ = nullptr;
  handle_ = 0;
}

Geometry RenderManager::MakeGeometry(Mesh mesh) {
  if (render_ == nullptr || mesh.empty()) return {};
  const CompiledGeometryHandle handle = render_->CompileGeometry(mesh.vertices, mesh.indices);
  return handle != 0 ? Geometry(render_, handle) : Geometry();
}

Texture RenderManager::LoadTexture(const String& source, const String& document_path) {
  return Internal::LoadTexture(render_, Internal::ResolveSource(source, document_path));
}

RenderManager* Element::GetRenderManager() const {
  const Context* context = GetContext();
  return context != nullptr ? Internal::RenderManagerFor(context->GetRenderInterface()) : nullptr;
}

namespace MeshUtilities {

Colourb Premultiply(Colourb c) {
  const auto scale = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(channel) * c.alpha / 255u);
  };
  return {scale(c.red), scale(c.green), scale(c.blue), c.alpha};
}

void GenerateQuad(Mesh& mesh, Vector2f origin, Vector2f size, Colourb colour, Vector2f uv_top_left,
                  Vector2f uv_bottom_right) {
  const int base = static_cast<int>(mesh.vertices.size());
  const Vector2f a = origin;
  const Vector2f b = origin + size;
  // One insertion each: quads are appended for every element every frame.
  const Vertex vertices[4] = {{{a.x, a.y}, colour, {uv_top_left.x, uv_top_left.y}},
                              {{b.x, a.y}, colour, {uv_bottom_right.x, uv_top_left.y}},
                              {{b.x, b.y}, colour, {uv_bottom_right.x, uv_bottom_right.y}},
                              {{a.x, b.y}, colour, {uv_top_left.x, uv_bottom_right.y}}};
  const int indices[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  mesh.vertices.insert(mesh.vertices.end(), std::begin(vertices), std::end(vertices));
  mesh.indices.insert(mesh.indices.end(), std::begin(indices), std::end(indices));
}

void GenerateBackground(Mesh& mesh, const Element& element, BoxArea area, Colourb colour) {
  const Box& box = element.GetBox();
  const BoxArea used = area == BoxArea::Auto ? BoxArea::Padding : area;
  GenerateQuad(mesh, box.GetPosition(used), box.GetSize(used), Premultiply(colour));
}

}  // namespace MeshUtilities
}  // namespace Rml
