#pragma once
// What the library hands its render back end each frame. Coordinates are
// context pixels with the origin at the top-left; the back end owns every
// handle it returns until the matching Release call. A handle of 0 means
// "none" (and is what a back end returns when it cannot make one).
//
// Only geometry is required; every effect has a default that does nothing,
// so a simple back end draws plain geometry and ignores transforms, layers,
// clip masks, filters and shaders.

#include <span>

#include "RmlUi/Core/Matrix4.h"
#include "RmlUi/Core/Types.h"
#include "RmlUi/Core/Variant.h"

namespace Rml {

struct Vertex {
  Vector2f position;
  Colourb colour;  // premultiplied by alpha
  Vector2f tex_coord;
};

// How RenderToClipMask combines a geometry with the current mask.
enum class ClipMaskOperation : std::uint8_t {
  Set,         // inside the geometry only
  SetInverse,  // outside the geometry only
  Intersect,   // the current mask narrowed to the geometry
};

// How CompositeLayers puts the source over the destination.
enum class BlendMode : std::uint8_t { Blend, Replace };

class RenderInterface {
 public:
  RenderInterface() = default;
  RenderInterface(const RenderInterface&) = delete;
  RenderInterface& operator=(const RenderInterface&) = delete;
  virtual ~RenderInterface();

  virtual CompiledGeometryHandle CompileGeometry(std::span<const Vertex> vertices,
                                                 std::span<const int> indices) = 0;
  virtual void RenderGeometry(CompiledGeometryHandle geometry, Vector2f translation,
                              TextureHandle texture) = 0;
  virtual void ReleaseGeometry(CompiledGeometryHandle geometry) = 0;

  // Loads an image by source name; returns 0 when it cannot. The library
  // passes the source as written in the document (file names, and sources
  // such as "gen:3" or "rtt:7" that the host resolves itself) and loads each
  // source once until it is released.
  virtual TextureHandle LoadTexture(Vector2i& dimensions, const String& source);
  // Creates a texture from premultiplied RGBA8 pixels; returns 0 on failure.
  virtual TextureHandle GenerateTexture(std::span<const byte> pixels, Vector2i dimensions);
  virtual void ReleaseTexture(TextureHandle texture);

  virtual void EnableScissorRegion(bool enable);
  virtual void SetScissorRegion(Rectanglei region);

  // Clip masks: while enabled, draws land only where the mask lets them.
  virtual void EnableClipMask(bool enable);
  virtual void RenderToClipMask(ClipMaskOperation operation, CompiledGeometryHandle geometry,
                                Vector2f translation);

  // Transform applied to every later draw and mask, mapping context pixels
  // (z = 0) to context pixels; nullptr for none. The matrix is column-major
  // and only valid during the call.
  virtual void SetTransform(const Matrix4f* transform);

  // Layers: PushLayer starts drawing into a new transparent layer and
  // returns its handle; CompositeLayers draws `source` over `destination`
  // through the filters in order; PopLayer goes back to the layer below.
  virtual LayerHandle PushLayer();
  virtual void CompositeLayers(LayerHandle source, LayerHandle destination, BlendMode blend_mode,
                               std::span<const CompiledFilterHandle> filters);
  virtual void PopLayer();
  // The top layer within the scissor region as a new texture / as a mask
  // filter ("mask-image"); 0 when not supported.
  virtual TextureHandle SaveLayerAsTexture();
  virtual CompiledFilterHandle SaveLayerAsMaskImage();

  // Filters by name: "opacity" (value), "blur" (sigma), "drop-shadow"
  // (color, offset, sigma), "brightness", "contrast", "invert", "grayscale",
  // "sepia", "saturate" (value) and "hue-rotate" (value, radians). 0 when
  // the back end does not support the filter.
  virtual CompiledFilterHandle CompileFilter(const String& name, const Dictionary& parameters);
  virtual void ReleaseFilter(CompiledFilterHandle filter);

  // Shaders by name: "linear-gradient" (p0, p1, color_stop_list, repeating),
  // "radial-gradient" (center, radius, ...), "conic-gradient" (center, angle,
  // ...) and "shader" (value, dimensions). 0 when not supported.
  virtual CompiledShaderHandle CompileShader(const String& name, const Dictionary& parameters);
  virtual void RenderShader(CompiledShaderHandle shader, CompiledGeometryHandle geometry, Vector2f translation,
                            TextureHandle texture);
  virtual void ReleaseShader(CompiledShaderHandle shader);
};

}  // namespace Rml
