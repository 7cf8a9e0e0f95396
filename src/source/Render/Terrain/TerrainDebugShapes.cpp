#include "Render/Terrain/TerrainDebugShapes.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"

namespace {

constexpr int kCircleSegments = 16;

std::uint32_t Channel(float value)
{
    if (!(value >= 0.0f)) {
        return 0;
    }
    if (value > 1.0f) {
        return 255;
    }
    return static_cast<std::uint32_t>(value * 255.0f + 0.5f);
}

std::uint32_t PackColour(float r, float g, float b)
{
    return Channel(r) | (Channel(g) << 8u) | (Channel(b) << 16u) | (255u << 24u);
}

vaar::Vertex3D Point(float x, float y, float z, std::uint32_t colour)
{
    return {x, y, z, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, colour};
}

}  // namespace

void RenderDebugSphere(const float centre[3], float radius, float r, float g, float b)
{
    const std::uint32_t colour = PackColour(r, g, b);
    std::vector<vaar::Vertex3D> lines;
    lines.reserve(3 * kCircleSegments * 2);
    // For each plane, the two axes the circle spans.
    const int planes[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& axes : planes) {
        for (int s = 0; s < kCircleSegments; ++s) {
            for (int end = 0; end < 2; ++end) {
                const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s + end) / kCircleSegments;
                float p[3] = {centre[0], centre[1], centre[2]};
                p[axes[0]] += radius * std::cos(angle);
                p[axes[1]] += radius * std::sin(angle);
                lines.push_back(Point(p[0], p[1], p[2], colour));
            }
        }
    }
    const bool depthWasOn = DepthTestEnable;
    EnableDepthTest();
    vaar::GetRenderer().RenderLines(lines, 0);
    if (!depthWasOn) {
        DisableDepthTest();
    }
}

void RenderDebugBox(const float corner[3], float sizeX, float sizeY, float sizeZ, float r, float g, float b)
{
    const std::uint32_t colour = PackColour(r, g, b);
    const float size[3] = {sizeX, sizeY, sizeZ};
    const auto at = [&](int bits) {
        return Point(corner[0] + ((bits & 1) != 0 ? size[0] : 0.0f), corner[1] + ((bits & 2) != 0 ? size[1] : 0.0f),
                     corner[2] + ((bits & 4) != 0 ? size[2] : 0.0f), colour);
    };
    std::vector<vaar::Vertex3D> lines;
    lines.reserve(24);
    // Each edge joins two corners that differ in one axis bit.
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            if ((from & axis) == 0) {
                lines.push_back(at(from));
                lines.push_back(at(from | axis));
            }
        }
    }
    EnableDepthTest();
    vaar::GetRenderer().RenderLines(lines, 0);
}
