#include "RmlUi/Core/Internal/GeometryCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "RmlUi/Core/Internal/ElementAccess.h"

namespace Rml::Internal {
namespace {

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.colour == b.colour && a.tex_coord == b.tex_coord;
}

bool SameMesh(const Mesh& a, const Mesh& b) {
  return a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), SameVertex);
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
