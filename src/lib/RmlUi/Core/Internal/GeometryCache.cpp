#include "RmlUi/Core/Internal/GeometryCache.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "RmlUi/Core/Internal/ElementAccess.h"

namespace Rml::Internal {
namespace {

// Meshes are compared byte for byte: a vertex has no padding, and equal
// bytes are equal values (a -0 against 0 only costs a compile).
static_assert(sizeof(Vertex) == 2 * sizeof(Vector2f) + sizeof(Colourb));

bool SameMesh(const Mesh& a, const Mesh& b) {
  return a.vertices.size() == b.vertices.size() && a.indices.size() == b.indices.size() &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0 &&
         std::memcmp(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(int)) == 0;
}

Vector2f WholePixels(Vector2f origin) { return {std::floor(origin.x), std::floor(origin.y)}; }

}  // namespace

CachedGeometry::CachedGeometry(CachedGeometry&& other) noexcept
    : render_(std::exchange(other.render_, nullptr)),
      handle_(std::exchange(other.handle_, 0)),
      mesh_(std::move(other.mesh_)) {}

CachedGeometry& CachedGeometry::operator=(CachedGeometry&& other) noexcept {
  if (this != &other) {
    Release();
    render_ = std::exchange(other.render_, nullptr);
    handle_ = std::exchange(other.handle_, 0);
    mesh_ = std::move(other.mesh_);
  }
  return *this;
}

CompiledGeometryHandle CachedGeometry::Compile(RenderInterface& render, const Mesh& mesh) {
  if (handle_ != 0 && render_ == &render && SameMesh(mesh, mesh_)) return handle_;
  Release();
  if (mesh.empty()) return 0;
  handle_ = render.CompileGeometry(mesh.vertices, mesh.indices);
  if (handle_ == 0) return 0;
  render_ = &render;
  mesh_.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
  mesh_.indices.assign(mesh.indices.begin(), mesh.indices.end());
  return handle_;
}

void CachedGeometry::Release() {
  if (render_ != nullptr && handle_ != 0) render_->ReleaseGeometry(handle_);
  render_ = nullptr;
  handle_ = 0;
  mesh_.vertices.clear();
  mesh_.indices.clear();
}

ElementGeometry& GeometryOf(Element& element) {
  auto& slot = ElementAccess::State(element).geometry;
  if (!slot) slot = std::make_shared<ElementGeometry>();
  return *slot;
}

CompiledGeometryHandle CompileCached(RenderInterface& render, CachedGeometry& slot, Mesh& mesh, Vector2f origin,
                                     Vector2f& translation) {
  translation = WholePixels(origin);
  for (Vertex& vertex : mesh.vertices) vertex.position = vertex.position - translation;
  return slot.Compile(render, mesh);
}

void DrawCached(RenderInterface& render, CachedGeometry& slot, Mesh& mesh, Vector2f origin, TextureHandle texture) {
  Vector2f translation;
  if (const CompiledGeometryHandle handle = CompileCached(render, slot, mesh, origin, translation)) {
    render.RenderGeometry(handle, translation, texture);
  }
}

void ReleaseSubtreeGeometry(Element& element) {
  ElementState& state = ElementAccess::State(element);
  state.geometry.reset();
  state.decoration.reset();
  for (const ElementPtr& child : ElementAccess::Children(element)) ReleaseSubtreeGeometry(*child);
}

}  // namespace Rml::Internal
