#pragma once
// Drawing for decorators and custom elements: a mesh is built on the CPU,
// compiled once through the render interface into a Geometry, and drawn
// each frame at a translation.
//
// Vertex colours are premultiplied by their alpha, as the render back end
// blends them (source + destination x (1 - source alpha)).

#include <utility>
#include <vector>

#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/RenderInterface.h"
#include "RmlUi/Core/Texture.h"

namespace Rml {

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  [[nodiscard]] bool empty() const { return indices.empty(); }
};

// Compiled geometry; releases itself through its render interface.
// Move-only.
class Geometry {
 public:
  Geometry() = default;
  Geometry(RenderInterface* render, CompiledGeometryHandle handle) : render_(render), handle_(handle) {}
  Geometry(Geometry&& other) noexcept { *this = std::move(other); }
  Geometry& operator=(Geometry&& other) noexcept;
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;
  ~Geometry() { Release(); }

  // Draws at `translation` (context pixels); an empty texture draws colour only.
  void Render(Vector2f translation, const Texture& texture = {}) const;
  void Release();
  explicit operator bool() const { return handle_ != 0; }

 private:
  RenderInterface* render_ = nullptr;
  CompiledGeometryHandle handle_ = 0;
};

// What an element draws through; one per render interface, owned by the
// library (valid until Shutdown).
class RenderManager {
 public:
  explicit RenderManager(RenderInterface* render) : render_(render) {}
  RenderManager(const RenderManager&) = delete;
  RenderManager& operator=(const RenderManager&) = delete;

  // Compiles `mesh`; an empty Geometry when the mesh is empty or the back
  // end refuses it.
  [[nodiscard]] Geometry MakeGeometry(Mesh mesh);
  // Loads `source` relative to `document_path` (see Texture).
  [[nodiscard]] Texture LoadTexture(const String& source, const String& document_path = {});
  [[nodiscard]] RenderInterface* GetRenderInterface() const { return render_; }

 private:
  RenderInterface* render_;
};

namespace MeshUtilities {
// Appends a rectangle at `origin` of `size` with one premultiplied colour
// and texture coordinates spanning `uv_top_left` to `uv_bottom_right`.
void GenerateQuad(Mesh& mesh, Vector2f origin, Vector2f size, Colourb colour, Vector2f uv_top_left = {0, 0},
                  Vector2f uv_bottom_right = {1, 1});
// Appends `element`'s `area` as a quad relative to its border box, in
// `colour` (straight alpha; premultiplied here).
void GenerateBackground(Mesh& mesh, const Element& element, BoxArea area, Colourb colour);
// `colour` with red, green and blue multiplied by its alpha.
[[nodiscard]] Colourb Premultiply(Colourb colour);
}  // namespace MeshUtilities

}  // namespace Rml
