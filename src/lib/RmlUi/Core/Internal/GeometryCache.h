#pragma once
// Geometry an element drew, kept compiled in the render back end from one
// frame to the next until what it draws changes.
//
// Each piece (background and border, a line of text, an image, a clip mask
// ...) is compared by its mesh, built each frame relative to the whole-pixel
// part of the element's origin: the same vertices and indices reuse the
// compiled handle, anything else releases it and compiles the new mesh, so
// a change of text, size, colour, opacity, decorator or clip can never leave
// stale geometry behind, and moving by whole pixels recompiles nothing.
// Transforms are applied by the back end and do not touch the meshes.
//
// An element's pieces are released when it leaves its context, when it is
// destroyed, and by Rml::ReleaseCompiledGeometry; the back end must outlive
// them (as it outlives Rml::Shutdown).

#include <vector>

#include "RmlUi/Core/Geometry.h"

namespace Rml::Internal {

// One compiled mesh with the mesh it was compiled from. Move-only.
class CachedGeometry {
 public:
  CachedGeometry() = default;
  CachedGeometry(const CachedGeometry&) = delete;
  CachedGeometry& operator=(const CachedGeometry&) = delete;
  CachedGeometry(CachedGeometry&& other) noexcept;
  CachedGeometry& operator=(CachedGeometry&& other) noexcept;
  ~CachedGeometry() { Release(); }

  // The compiled form of `mesh` through `render`: the handle kept from the
  // last call when the mesh and back end are the same, else a new one (the
  // old one released first). 0 for an empty mesh or when the back end
  // refuses it (asked again next time).
  [[nodiscard]] CompiledGeometryHandle Compile(RenderInterface& render, const Mesh& mesh);
  void Release();
  [[nodiscard]] bool IsCompiled() const { return handle_ != 0; }

 private:
  RenderInterface* render_ = nullptr;
  CompiledGeometryHandle handle_ = 0;
  Mesh mesh_;
};

// The pieces one element draws outside its decorators (which keep their
// own element data).
struct ElementGeometry {
  CachedGeometry box;                // background and border
  std::vector<CachedGeometry> text;  // a quad per line and font effect
  CachedGeometry image;              // the picture of <img>
  CachedGeometry background_image;
  CachedGeometry overlay;            // a text field's selection, underline and caret
  CachedGeometry clip;               // mask of a rounded or transformed overflow clip
  CachedGeometry backdrop_clip;      // mask of the backdrop filter's area
  CachedGeometry mask_image;         // quad drawing the mask image
};

// The element's pieces, made on first use.
[[nodiscard]] ElementGeometry& GeometryOf(Element& element);

// Draws `mesh`, given in context pixels, through `slot`: the mesh is moved
// by the whole-pixel part of `origin` and drawn at that translation.
// Changes `mesh`.
void DrawCached(RenderInterface& render, CachedGeometry& slot, Mesh& mesh, Vector2f origin, TextureHandle texture = 0);
// Same, returning the handle for a clip mask drawn at `translation` instead.
[[nodiscard]] CompiledGeometryHandle CompileCached(RenderInterface& render, CachedGeometry& slot, Mesh& mesh,
                                                   Vector2f origin, Vector2f& translation);

// Releases what `element` and its descendants keep compiled: their pieces
// and their decorators' element data. The next frame that draws them makes
// them again.
void ReleaseSubtreeGeometry(Element& element);

}  // namespace Rml::Internal
