#include "Render/Drawing/Primitives3D.h"

#include <array>
#include <vector>

#include "Core/Math/LegacyMath.h"
#include "Render/Drawing/LegacyCalls.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

vaar::Vertex3D Transformed(const float (&local)[3], const float matrix[3][4], float u, float v, std::uint32_t color)
{
    float world[3];
    VectorTransform(local, matrix, world);
    return {world[0], world[1], world[2], 0.0f, 0.0f, 1.0f, u, v, color};
}

}  // namespace

void BeginSprite()
{
    if (Render::Drawing::RecordsLegacyCall(Render::Drawing::LegacyCall::BeginSprite, 0))
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.PushMatrix();
    renderer.LoadIdentity();
}

void EndSprite()
{
    if (Render::Drawing::RecordsLegacyCall(Render::Drawing::LegacyCall::EndSprite, 0))
        return;
    vaar::GetRenderer().PopMatrix();
}

void RenderPlane3D(float width, float height, const float matrix[3][4])
{
    const float corners[4][3] = {
        {-width, -width, -height}, {width, width, -height}, {width, width, height}, {-width, -width, height}};
    const float uvs[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    std::array<vaar::Vertex3D, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i)
        quad[i] = Transformed(corners[i], matrix, uvs[i][0], uvs[i][1], kWhite);
    vaar::GetRenderer().RenderQuad3D(quad, 0);
}

void RenderBox(const float matrix[3][4])
{
    // Corners by their sign on x (-10 / 10), y (-30 / 0) and z (-10 / 10).
    const auto corner = [](int x, int y, int z) {
        return std::array<float, 3>{x != 0 ? 10.0f : -10.0f, y != 0 ? 0.0f : -30.0f, z != 0 ? 10.0f : -10.0f};
    };
    struct Face {
        int corners[4][3];
        std::uint32_t color;
    };
    static constexpr Face kFaces[6] = {
        {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, 0xFF333333u},  // x = -10
        {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, 0xFF333333u},  // x = 10
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 0xFF999999u},  // y = -30
        {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, 0xFF999999u},  // y = 0
        {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 0xFF666666u},  // z = -10
        {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, 0xFF666666u},  // z = 10
    };
    const float uvs[4][2] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    std::vector<vaar::Vertex3D> vertices;
    vertices.reserve(24);
    for (const Face& face : kFaces) {
        for (std::size_t i = 0; i < 4; ++i) {
            const auto local = corner(face.corners[i][0], face.corners[i][1], face.corners[i][2]);
            const float point[3] = {local[0], local[1], local[2]};
            vertices.push_back(Transformed(point, matrix, uvs[i][0], uvs[i][1], face.color));
        }
    }
    vaar::GetRenderer().RenderQuad3D(vertices, 0);
}
