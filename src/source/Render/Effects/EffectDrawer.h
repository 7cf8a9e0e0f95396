#pragma once
// The effect drawer: the channel through which effect sprites, quads,
// decals, circles and planes reach the screen, so that a deferred recorder
// can take them over for a frame.
//
// Effect code and the camera-facing sprite primitives (WorldSprites.h)
// draw through ActiveEffectDrawer(): the installed drawer, or the default
// drawer, which draws at once through the legacy shorthands and the
// renderer. A recorder installs itself with SetEffectDrawer and puts the
// previous drawer back when it is done. Records are plain values (only
// QuadsDraw points at the caller's vertices, valid during the call). Main
// thread only.

#include <cstddef>
#include <cstdint>

namespace vaar {
struct Vertex3D;
}

namespace Render::EffectDrawing {

/// The state an effect draws in. Blend: 0 leave as it is, 1 opaque, 2
/// alpha-tested with depth writes, 3 alpha-tested leaving depth writes, 4
/// additive, 5 darkening, 6 screen, 7 alpha. Depth test and depth writes: 0
/// leave, 1 on, 2 off. A texture environment of 0 leaves it; a texture
/// below 0 binds none.
struct EffectState {
    std::int32_t blend = 0;
    std::int32_t depthTest = 0;
    std::int32_t depthWrite = 0;
    std::int32_t textureEnvironment = 0;
    std::int32_t texture = -1;
};

/// A camera-facing sprite, as RenderSprite takes it.
struct SpriteDraw {
    std::int32_t texture = 0;
    float position[3] = {};
    float width = 0.0f;
    float height = 0.0f;
    float light[3] = {1.0f, 1.0f, 1.0f};
    float rotation = 0.0f;  // degrees
    float u = 0.0f;
    float v = 0.0f;
    float uWidth = 1.0f;
    float vHeight = 1.0f;
};

/// World quads (4 vertices each) or a triangle list, with a texture id.
struct QuadsDraw {
    const vaar::Vertex3D* vertices = nullptr;
    std::size_t vertexCount = 0;
    std::uint32_t texture = 0;
    bool triangles = false;
};

/// A decal laid on the ground.
struct DecalDraw {
    std::int32_t texture = 0;
    float position[3] = {};
    float size = 0.0f;
    float rotation = 0.0f;
    float light[3] = {1.0f, 1.0f, 1.0f};
};

/// A ground circle.
struct CircleDraw {
    std::int32_t texture = 0;
    float position[3] = {};
    float radius = 0.0f;
    float light[3] = {1.0f, 1.0f, 1.0f};
};

/// A textured plane (RenderPlane3D) moved to a position.
struct PlaneDraw {
    float position[3] = {};
    float width = 0.0f;
    float height = 0.0f;
    float matrix[3][4] = {};
};

class EffectDrawer {
public:
    virtual ~EffectDrawer() = default;
    virtual void SetState(const EffectState& state) = 0;
    virtual void DrawSprite(const SpriteDraw& sprite) = 0;
    virtual void DrawQuads(const QuadsDraw& quads) = 0;
    virtual void DrawDecal(const DecalDraw& decal) = 0;
    virtual void DrawCircle(const CircleDraw& circle) = 0;
    virtual void DrawPlane(const PlaneDraw& plane) = 0;
};

/// The installed drawer, or the default drawer when none is installed.
[[nodiscard]] EffectDrawer& ActiveEffectDrawer();

/// Installs a drawer (not owned; it must outlive its installation); null
/// reinstalls the default drawer.
void SetEffectDrawer(EffectDrawer* drawer);

}  // namespace Render::EffectDrawing
