#include "Render/Effects/EffectDrawer.h"

#include <span>

#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Effects/WorldSprites.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace Render::EffectDrawing {
namespace {

constexpr std::int32_t kTextureEnvironment = 8960;
constexpr std::int32_t kTextureEnvironmentMode = 8704;

/// Draws at once, through the legacy shorthands and the renderer.
class DefaultEffectDrawer final : public EffectDrawer {
public:
    void SetState(const EffectState& state) override
    {
        switch (state.blend) {
        case 1:
            DisableAlphaBlend();
            break;
        case 2:
            EnableAlphaTest(true);
            break;
        case 3:
            EnableAlphaTest(false);
            break;
        case 4:
            EnableAlphaBlend();
            break;
        case 5:
            EnableAlphaBlendMinus();
            break;
        case 6:
            EnableAlphaBlend2();
            break;
        case 7:
            EnableAlphaBlend3();
            break;
        default:
            break;
        }
        if (state.depthTest == 1)
            EnableDepthTest();
        else if (state.depthTest == 2)
            DisableDepthTest();
        if (state.depthWrite == 1)
            EnableDepthMask();
        else if (state.depthWrite == 2)
            DisableDepthMask();
        if (state.textureEnvironment != 0)
            vaar::GetRenderer().SetTexEnv(kTextureEnvironment, kTextureEnvironmentMode, state.textureEnvironment);
        if (state.texture >= 0)
            BindTexture(state.texture);
    }

    void DrawSprite(const SpriteDraw& sprite) override
    {
        RenderSprite(sprite.texture, sprite.position, sprite.width, sprite.height, sprite.light, sprite.rotation,
                     sprite.u, sprite.v, sprite.uWidth, sprite.vHeight);
    }

    void DrawQuads(const QuadsDraw& quads) override
    {
        if (quads.vertices == nullptr)
            return;
        const std::span<const vaar::Vertex3D> vertices(quads.vertices, quads.vertexCount);
        if (quads.triangles)
            vaar::GetRenderer().RenderTriangles(vertices, quads.texture);
        else
            vaar::GetRenderer().RenderQuad3D(vertices, quads.texture);
    }

    // Decals and circles belong to the effect objects, which install a
    // drawer of their own; drawn directly they have no form yet.
    void DrawDecal(const DecalDraw&) override {}
    void DrawCircle(const CircleDraw&) override {}

    void DrawPlane(const PlaneDraw& plane) override
    {
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        renderer.PushMatrix();
        renderer.Translate(plane.position[0], plane.position[1], plane.position[2]);
        RenderPlane3D(plane.width, plane.height, plane.matrix);
        vaar::GetRenderer().PopMatrix();
    }
};

DefaultEffectDrawer s_defaultDrawer;
EffectDrawer* s_installed = nullptr;

}  // namespace

EffectDrawer& ActiveEffectDrawer()
{
    return s_installed != nullptr ? *s_installed : s_defaultDrawer;
}

void SetEffectDrawer(EffectDrawer* drawer)
{
    s_installed = drawer;
}

}  // namespace Render::EffectDrawing
