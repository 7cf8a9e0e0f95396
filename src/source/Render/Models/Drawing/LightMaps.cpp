// Per-mesh light maps: each texel of a triangle's plane lit by a light
// unless the model itself blocks the ray, smoothed and bound once.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Core/Math/LegacyMath.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Picking.h"
#include "Render/Models/Drawing/ModelServices.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

float SubPixel = 16.0f;

void SmoothBitmap(int width, int height, std::uint8_t* rgb)
{
    if (width <= 2 || height <= 2 || rgb == nullptr)
        return;
    const auto at = [width, rgb](int x, int y, int c) -> std::uint8_t& {
        return rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3 +
                   static_cast<std::size_t>(c)];
    };
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0)
                            sum += at(x + dx, y + dy, c);
                at(x, y, c) = static_cast<std::uint8_t>(sum >> 3);
            }
        }
    }
}

void BMD::Lighting(float* out, const Light_t* light, const float* point, const float* normal)
{
    const float d[3] = {light->Position[0] - point[0], light->Position[1] - point[1], light->Position[2] - point[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(length > 0.0f))
        return;
    float k = (d[0] * normal[0] + d[1] * normal[1] + d[2] * normal[2]) / length * 0.8f + 0.3f;
    if (length > light->Range)
        k -= (length - light->Range) * 0.01f;
    k = std::max(k, 0.0f);
    for (int c = 0; c < 3; ++c)
        out[c] += light->Color[c] * k;
}

void BMD::CreateLightMapSurface(const Light_t* light, const _Mesh_t* mesh, int meshIndex, int triangle, int columns,
                                int rows, int width, int height, const float* start, const float* limit, int axis)
{
    if (light == nullptr || mesh == nullptr || LightMaps == nullptr || meshIndex < 0 || meshIndex >= kCpuSkinMeshes ||
        triangle < 0 || triangle >= mesh->NumTriangles || width <= 0 || height <= 0 || width > 255 || height > 255)
        return;
    EnsureCpuVertices(meshIndex);
    EnsureCpuNormals(meshIndex);
    const Triangle_t& face = mesh->Triangles[triangle];
    const int v0 = face.VertexIndex[0];
    const int n0 = face.NormalIndex[0];
    if (v0 < 0 || v0 >= mesh->NumVertices || n0 < 0 || n0 >= mesh->NumNormals)
        return;
    const float* corner = VertexTransform[meshIndex][v0];
    const float* n = NormalTransform[meshIndex][n0];
    const float d0 = corner[0] * n[0] + corner[1] * n[1] + corner[2] * n[2];
    LightMap_t& map = static_cast<LightMap_t*>(LightMaps)[NumLightMaps];
    if (map.Pixels == nullptr) {
        map.Width = static_cast<std::uint8_t>(width);
        map.Height = static_cast<std::uint8_t>(height);
        map.Pixels = new std::uint8_t[static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3]();
    }
    if (rows < 1 || columns < 1)
        return;
    // Texels outside the map would be written past its pixels.
    rows = std::min(rows, static_cast<int>(map.Height));
    columns = std::min(columns, static_cast<int>(map.Width));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            float p[3] = {0.0f, 0.0f, 0.0f};
            const float fr = static_cast<float>(r) * SubPixel;
            const float fc = static_cast<float>(c) * SubPixel;
            if (axis == 0) {
                p[1] = std::min(limit[1], start[1] + fr);
                p[2] = std::min(limit[2], start[2] + fc);
                p[0] = -(n[1] * p[1] + n[2] * p[2] - d0) / n[0];
            } else if (axis == 1) {
                p[0] = std::min(limit[0], start[0] + fc);
                p[2] = std::min(limit[2], start[2] + fr);
                p[1] = -(n[0] * p[0] + n[2] * p[2] - d0) / n[1];
            } else if (axis == 2) {
                p[0] = std::min(limit[0], start[0] + fc);
                p[1] = std::min(limit[1], start[1] + fr);
                p[2] = -(n[0] * p[0] + n[1] * p[1] - d0) / n[2];
            }
            float toward[3] = {p[0] - light->Position[0], p[1] - light->Position[1], p[2] - light->Position[2]};
            VectorNormalize(toward);
            for (int k = 0; k < 3; ++k)
                p[k] -= toward[k];
            // Each sample asks afresh whether anything blocks its ray: the face
            // test keeps its nearest hit, which would let an earlier sample's
            // hit hide later blockers. The picking state is left as it was.
            const float savedDistance = Distance;
            float savedPosition[3];
            std::memcpy(savedPosition, CollisionPosition, sizeof savedPosition);
            InitCollisionDetectLineToFace();
            const bool blocked = CollisionDetectLineToMesh(light->Position, p, true, meshIndex, triangle);
            Distance = savedDistance;
            std::memcpy(CollisionPosition, savedPosition, sizeof savedPosition);
            if (blocked)
                continue;
            float lit[3] = {0.0f, 0.0f, 0.0f};
            Lighting(lit, light, p, n);
            std::uint8_t* texel = map.Pixels + (static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                                                static_cast<std::size_t>(c)) * 3;
            for (int k = 0; k < 3; ++k)
                texel[k] = static_cast<std::uint8_t>(
                    std::min(255, static_cast<int>(texel[k]) + static_cast<int>(255.0f * lit[k])));
        }
    }
}

void BMD::CreateLightMaps() {}

void BMD::BindLightMaps()
{
    if (LightMapsBound)
        return;
    auto* maps = static_cast<LightMap_t*>(LightMaps);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    for (int i = 0; maps != nullptr && i < NumLightMaps; ++i) {
        LightMap_t& map = maps[i];
        if (map.Pixels == nullptr)
            continue;
        SmoothBitmap(map.Width, map.Height, map.Pixels);
        SmoothBitmap(map.Width, map.Height, map.Pixels);
        renderer.BindTexture(LightMapBitmap + i);
        renderer.SetTexEnv(0x2300, 0x2200, 0x2100);
        renderer.SetTexParameter(0x0DE1, 0x2800, 0x2601);
        renderer.SetTexParameter(0x0DE1, 0x2801, 0x2601);
        renderer.SetTexParameter(0x0DE1, 0x2802, 0x812F);
        renderer.SetTexParameter(0x0DE1, 0x2803, 0x812F);
    }
    LightMapsBound = true;
}

void BMD::ReleaseLightMaps()
{
    if (!LightMapsBound)
        return;
    auto* maps = static_cast<LightMap_t*>(LightMaps);
    for (int i = 0; maps != nullptr && i < NumLightMaps; ++i) {
        delete[] maps[i].Pixels;
        maps[i].Pixels = nullptr;
    }
    LightMapsBound = false;
}
