// The CPU path of a mesh draw: CPU-skinned positions (kept in the request
// or the model's rows), vertex light, shine coordinates and the wave, sent
// as one plain triangle list with the bound texture.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "Core/Shell/FrameTiming.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Models/Drawing/Internal/MeshDrawPaths.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainLighting.h"

namespace Render::ModelDrawing::Internal {
namespace {

// A mesh past the CPU rows draws on the GPU path only; say so once per model.
bool FitsCpuRows(const BMD& model, int meshIndex, const _Mesh_t& mesh)
{
    if (meshIndex < kCpuSkinMeshes && mesh.NumVertices <= kCpuSkinVertices && mesh.NumNormals <= kCpuSkinVertices)
        return true;
    static std::unordered_set<const BMD*> logged;
    if (logged.insert(&model).second)
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"),
                           "model {}: mesh {} is past the CPU drawing rows ({} meshes of {} vertices); it is not "
                           "drawn on the CPU path",
                           std::string(model.Name, strnlen(model.Name, sizeof(model.Name))), meshIndex,
                           kCpuSkinMeshes, kCpuSkinVertices);
    return false;
}

template <typename T>
bool Inside(T index, int count)
{
    return index >= 0 && index < count;
}

}  // namespace

void DrawMeshOnCpu(const BMD& model, const MeshDraw& draw, const MeshDrawContext& context)
{
    const _Mesh_t& mesh = *context.mesh;
    const int m = draw.mesh;
    if (!FitsCpuRows(model, m, mesh))
        return;

    const float* positions = draw.vertices;
    int positionCount = draw.vertexCount;
    if (positions == nullptr) {
        model.EnsureCpuVertices(m);
        positions = VertexTransform[m][0];
        positionCount = mesh.NumVertices;
    }
    const bool needsNormals = context.vertexLit || (draw.flags & MESH_NORMALS_MASK);
    const float* normals = draw.normals;
    const float* intensities = draw.intensities;
    int normalCount = draw.normalCount;
    if (normals == nullptr) {
        if (needsNormals)
            model.EnsureCpuNormals(m);
        normals = NormalTransform[m][0];
        intensities = IntensityTransform[m];
        normalCount = mesh.NumNormals;
    }
    normalCount = std::min<int>(normalCount, kCpuSkinVertices);

    if (context.vertexLit) {
        float light[3] = {draw.lightColor[0], draw.lightColor[1], draw.lightColor[2]};
        AddVertexLitDynamicLight(draw.origin[0], draw.origin[1], light);
        const float knee = Lighting::LightMood::Active().highlightKnee;
        for (int i = 0; i < std::min<int>(mesh.NumNormals, normalCount); ++i) {
            for (int k = 0; k < 3; ++k) {
                float value = intensities[i] * light[k];
                if (knee < 1.0f)
                    value = Lighting::LightMood::RollOffHighlight(value, knee);
                LightTransform[m][i][k] = value;
            }
        }
    }

    const double worldTime = WorldTime;
    float (*chrome)[2] = ChromeCoordinates();
    if (draw.flags & MESH_SHINE_MASK) {
        const ShineClock clock = ShineClockAt(worldTime);
        const int count = std::min<int>({mesh.NumNormals, normalCount, kChromeEntries});
        for (int i = 0; i < count; ++i)
            ShineTexCoord(draw.flags, normals + i * 3, clock, chrome[i]);
    }

    const bool black = (draw.flags & MESH_BLACK) != 0;
    const bool wave = (draw.flags & MESH_WAVE) && !black;
    const auto wholeTime = static_cast<long long>(worldTime);
    const float base[3] = {draw.lightColor[0] * context.lightFactor, draw.lightColor[1] * context.lightFactor,
                           draw.lightColor[2] * context.lightFactor};
    std::span<vaar::Vertex3D> corners = GetRendererVertexScratch(static_cast<std::size_t>(mesh.NumTriangles) * 3);
    std::size_t written = 0;
    for (int t = 0; t < mesh.NumTriangles; ++t) {
        const Triangle_t& triangle = mesh.Triangles[t];
        if (triangle.Polygon < 3)
            continue;
        for (int k = 0; k < 3; ++k) {
            vaar::Vertex3D corner{};
            const int vi = triangle.VertexIndex[k];
            const int ni = triangle.NormalIndex[k];
            const int ti = triangle.TexCoordIndex[k];
            float position[3] = {0.0f, 0.0f, 0.0f};
            if (Inside(vi, positionCount))
                std::memcpy(position, positions + vi * 3, sizeof position);
            float colour[3] = {base[0], base[1], base[2]};
            if (black)
                colour[0] = colour[1] = colour[2] = 0.0f;
            float uv[2] = {0.0f, 0.0f};
            if (Inside(ti, mesh.NumTexCoords) && mesh.TexCoords != nullptr) {
                uv[0] = mesh.TexCoords[ti].U;
                uv[1] = mesh.TexCoords[ti].V;
            }
            const bool normalInside = Inside(ni, std::min<int>(normalCount, kChromeEntries));
            switch (context.cornerMode) {
            case 2:
                if (context.scrolling) {
                    uv[0] += draw.scrollU;
                    uv[1] += draw.scrollV;
                }
                if (context.vertexLit && !black && normalInside)
                    std::memcpy(colour, LightTransform[m][ni], sizeof colour);
                break;
            case 4:
                if (normalInside) {
                    uv[0] = chrome[ni][0];
                    uv[1] = chrome[ni][1];
                }
                break;
            case 0x1000:
                if (normalInside) {
                    uv[0] = chrome[ni][0] + draw.scrollU;
                    uv[1] = chrome[ni][1] + draw.scrollV;
                }
                break;
            case 0x8000:
                if (normalInside) {
                    uv[0] = uv[0] * chrome[ni][0] + draw.scrollU;
                    uv[1] = uv[1] * chrome[ni][1] + draw.scrollV;
                }
                break;
            default:
                break;
            }
            if (wave && normalInside) {
                const float amount =
                    28.0f * std::sin(0.007f * static_cast<float>(931LL * vi + wholeTime));
                for (int c = 0; c < 3; ++c)
                    position[c] += normals[ni * 3 + c] * amount;
            }
            corner.x = position[0];
            corner.y = position[1];
            corner.z = position[2];
            corner.u = uv[0];
            corner.v = uv[1];
            corner.color = PackColor(colour[0], colour[1], colour[2], context.cornerAlpha);
            corners[written++] = corner;
        }
    }
    if (written > 0)
        vaar::GetRenderer().RenderTriangles(corners.first(written), 0);
}

}  // namespace Render::ModelDrawing::Internal
