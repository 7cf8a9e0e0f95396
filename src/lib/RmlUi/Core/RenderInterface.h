#pragma once
// What the library hands its render back end each frame. Coordinates are
// context pixels with the origin at the top-left; the back end owns every
// handle it returns until the matching Release call.

#include <span>

#include "RmlUi/Core/Types.h"

namespace Rml {

struct Vertex {
  Vector2f position;
  Colourb colour;
  Vector2f tex_coord;
};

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

  // Loads an image by source name; returns 0 when it cannot.
  virtual TextureHandle LoadTexture(Vector2i& dimensions, const String& source);
  // Creates a texture from premultiplied RGBA8 pixels; returns 0 on failure.
  virtual TextureHandle GenerateTexture(std::span<const byte> pixels, Vector2i dimensions);
  virtual void ReleaseTexture(TextureHandle texture);

  virtual void EnableScissorRegion(bool enable);
  virtual void SetScissorRegion(Rectanglei region);
};

}  // namespace Rml
