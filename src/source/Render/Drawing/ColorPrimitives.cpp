#include "Render/Drawing/ColorPrimitives.h"

#include <cmath>
#include <vector>

#include "Render/Drawing/Internal/ScreenQuads.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Overlay2DRecorder.h"
#include "Render/Renderer/RendererAccess.h"

namespace {

using Render::Drawing::Internal::FlipHeight;
using Render::Drawing::Internal::FromArgb;

std::uint32_t g_renderColor = 0xFFFFFFFFu;

/// Builds the vertices of `count` quad-list entries into a buffer kept for
/// the run, and draws them as one white-textured draw.
template <typename Quad, typename ColorOf>
void RenderQuadList(const Quad* quads, int count, ColorOf colorOf)
{
    static std::vector<vaar::Vertex2D> s_vertices;
    if (quads == nullptr || count <= 0)
        return;
    DisableTexture(false);
    const float height = FlipHeight();
    s_vertices.resize(static_cast<std::size_t>(count) * 4);
    for (int q = 0; q < count; ++q) {
        for (int corner = 0; corner < 4; ++corner) {
            vaar::Vertex2D& vertex = s_vertices[static_cast<std::size_t>(q) * 4 + static_cast<std::size_t>(corner)];
            vertex.x = ConvertPositionX(quads[q].x[corner]);
            vertex.y = height - ConvertPositionY(quads[q].y[corner]);
            vertex.u = 0.0f;
            vertex.v = 0.0f;
            vertex.color = colorOf(quads[q], corner);
        }
    }
    vaar::GetRenderer().RenderQuad2D(s_vertices, 0);
}

}  // namespace

void SetRenderColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    g_renderColor = Render::Drawing::Internal::Pack(red, green, blue, alpha);
}

void RenderColor(float x, float y, float width, float height, float alpha, int black)
{
    DisableTexture(false);
    std::uint32_t color = g_renderColor;
    if (alpha > 0.0f) {
        const std::uint8_t rgb = black != 0 ? 0 : 255;
        color = Render::Drawing::Internal::Pack(rgb, rgb, rgb, Render::Drawing::Internal::ChannelByte(alpha));
    }
    const auto quad = Render::Drawing::Internal::ScreenRectangle(ConvertPositionX(x), ConvertPositionY(y),
                                                                 ConvertX(width), ConvertY(height), color);
    vaar::GetRenderer().RenderQuad2D(quad, 0);
}

void EndRenderColor()
{
    vaar::GetRenderer().SetTexture2D(true);
}

void RenderColorQuadARGB(float x, float y, float width, float height, std::uint32_t argb)
{
    const float px = ConvertPositionX(x);
    const float py = ConvertPositionY(y);
    const float pw = ConvertX(width);
    const float ph = ConvertY(height);
    if (Render::Renderer::IOverlay2DRecorder* recorder = Render::Renderer::ActiveOverlay2DRecorder()) {
        recorder->RecordQuad({px, py, pw, ph, argb, CurrentRecordedBlend()});
        return;
    }
    DisableTexture(false);
    vaar::GetRenderer().RenderQuad2D(Render::Drawing::Internal::ScreenRectangle(px, py, pw, ph, FromArgb(argb)), 0);
}

void RenderColorLineARGB(float x1, float y1, float x2, float y2, float width, std::uint32_t argb)
{
    DisableTexture(false);
    const float height = FlipHeight();
    const float ax = ConvertPositionX(x1);
    const float ay = height - ConvertPositionY(y1);
    const float bx = ConvertPositionX(x2);
    const float by = height - ConvertPositionY(y2);
    const float dx = bx - ax;
    const float dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length >= 0.000001f))
        return;
    const float half = ConvertX(width) / 2.0f;
    const float nx = -dy / length * half;
    const float ny = dx / length * half;
    const std::uint32_t color = FromArgb(argb);
    const vaar::Vertex2D quad[4] = {{ax + nx, ay + ny, 0.0f, 0.0f, color},
                                    {ax - nx, ay - ny, 0.0f, 0.0f, color},
                                    {bx - nx, by - ny, 0.0f, 0.0f, color},
                                    {bx + nx, by + ny, 0.0f, 0.0f, color}};
    vaar::GetRenderer().RenderQuad2D(quad, 0);
}

void RenderColorQuadsARGB(const ColorQuad2D* quads, int count)
{
    RenderQuadList(quads, count, [](const ColorQuad2D& quad, int) { return FromArgb(quad.color); });
}

void RenderGradientQuadsARGB(const GradientQuad2D* quads, int count)
{
    RenderQuadList(quads, count,
                   [](const GradientQuad2D& quad, int corner) { return FromArgb(quad.colors[corner]); });
}

std::int32_t CurrentRecordedBlend()
{
    if (AlphaBlendType == 3)
        return 1;
    if (AlphaBlendType == 0)
        return 2;
    return 0;
}

namespace Render::Drawing {

void ResetRenderColorForTests()
{
    g_renderColor = 0xFFFFFFFFu;
}

}  // namespace Render::Drawing
