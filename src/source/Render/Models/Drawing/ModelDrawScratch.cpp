// Per-thread scratch of model drawing (grown, never shrunk), the weighted
// palette memo, the shine clock and colour packing.
#include <algorithm>
#include <cmath>

#include "Render/Models/Drawing/ModelDraw.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/GpuSkinPacking.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Renderer/RendererTypes.h"

namespace Render::ModelDrawing {
namespace {

template <typename T>
std::span<T> Grown(std::vector<T>& storage, std::size_t count)
{
    if (storage.size() < count)
        storage.resize(count, T{});
    return std::span<T>(storage.data(), count);
}

std::uint8_t ColorByte(float value)
{
    if (value < 0.0f)
        return 0;
    if (value > 1.0f)
        return 255;
    return static_cast<std::uint8_t>(value * 255.0f);
}

}  // namespace

std::span<vaar::Vertex3D> GetRendererVertexScratch(std::size_t count)
{
    thread_local std::vector<vaar::Vertex3D> scratch;
    return Grown(scratch, count);
}

std::span<vaar::SkinnedVertex3D> GetRendererSkinnedVertexScratch(std::size_t count)
{
    thread_local std::vector<vaar::SkinnedVertex3D> scratch;
    return Grown(scratch, count);
}

std::span<const vaar::SkinnedWeightedVertex3D> WeightedCorners(const Models::PackedMesh& mesh, float u, float v)
{
    thread_local std::vector<vaar::SkinnedWeightedVertex3D> corners;
    const std::size_t count = mesh.indices.empty() ? mesh.vertices.size() : mesh.indices.size();
    std::span<vaar::SkinnedWeightedVertex3D> out = Grown(corners, count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t source = mesh.indices.empty() ? i : mesh.indices[i];
        out[i] = source < mesh.vertices.size() ? mesh.vertices[source] : vaar::SkinnedWeightedVertex3D{};
        out[i].u += u;
        out[i].v += v;
    }
    return out;
}

WeightedPalette CurrentWeightedSkinPalette(const Models::Gltf::SkinnedModel& model, const ModelSkin& skin)
{
    struct Memo {
        const Models::Gltf::SkinnedModel* model = nullptr;
        const float (*bones)[3][4] = nullptr;
        std::uint32_t boneVersion = 0;
        float boneScale = 0.0f;
        float vertexScale = 0.0f;
        std::vector<float> palette;
        std::uint32_t version = 0;
    };
    thread_local Memo memo;
    const bool same = memo.model == &model && memo.bones == skin.bones && memo.boneVersion == skin.boneVersion &&
                      memo.boneScale == skin.boneScale && memo.vertexScale == skin.vertexScale;
    if (!same || memo.palette.empty()) {
        Models::BuildWeightedSkinPalette(model, skin.bones, skin.boneScale, skin.vertexScale, memo.palette);
        memo.model = &model;
        memo.bones = skin.bones;
        memo.boneVersion = skin.boneVersion;
        memo.boneScale = skin.boneScale;
        memo.vertexScale = skin.vertexScale;
        ++memo.version;
    }
    return {memo.palette.data(), memo.palette.size(), memo.version};
}

ShineClock ShineClockAt(double worldTime)
{
    const auto whole = static_cast<long long>(worldTime);
    ShineClock clock;
    clock.f = static_cast<float>(whole % 10000) * 0.0001f;
    clock.t = static_cast<float>(whole % 5000) * 0.00024f - 0.4f;
    clock.c = static_cast<float>(std::cos(0.001 * worldTime));
    clock.s = static_cast<float>(std::sin(0.002 * worldTime));
    clock.d = static_cast<float>(worldTime * 0.00006);
    return clock;
}

void ShineTexCoord(int flags, const float n[3], const ShineClock& k, float out[2])
{
    const float nx = n[0], ny = n[1], nz = n[2];
    if (flags & MESH_FAST_SWEEP) {
        out[0] = 0.8f * (nz + nx) + 2.0f * k.t;
        out[1] = ny + nx + 3.0f * k.t;
    } else if (flags & MESH_FOLLOWS_LIGHT) {
        out[0] = -0.1f * ny - 0.8f * nz;
        out[1] = 1.0f - out[0];
    } else if (flags & MESH_SWIRL) {
        const float a = nx * k.c + ny * k.s + nz;
        out[0] = a + 0.5f * ny + 3.0f * k.s;
        out[1] = 1.0f - a - 0.5f * nz - 3.0f * k.f;
    } else if (flags & MESH_STRONG_SWIRL) {
        const float a = nx * k.c + ny * k.s + nz;
        out[0] = a + 3.0f * ny + 5.0f * k.s;
        out[1] = 1.0f - a - 2.5f * nz - k.f;
    } else if (flags & MESH_STRIPES) {
        out[0] = 0.8f * (nz + nx) + 2.0f * k.t;
        out[1] = out[0];
    } else if (flags & MESH_VERY_SLOW_DRIFT) {
        out[0] = 0.8f * (nz + nx) + k.d;
        out[1] = out[0];
    } else if (flags & MESH_OIL_SHEEN) {
        out[0] = nx;
        out[1] = ny;
    } else if (flags & MESH_SLOW_DRIFT) {
        out[0] = 0.5f * nz + k.f;
        out[1] = 0.5f * ny + 2.0f * k.f;
    } else {
        out[0] = 0.5f * nz + 0.2f;
        out[1] = 0.5f * ny + 0.5f;
    }
}

std::uint32_t PackColor(float r, float g, float b, float a)
{
    return static_cast<std::uint32_t>(ColorByte(r)) | static_cast<std::uint32_t>(ColorByte(g)) << 8 |
           static_cast<std::uint32_t>(ColorByte(b)) << 16 | static_cast<std::uint32_t>(ColorByte(a)) << 24;
}

void RenderArrays::Reserve(std::size_t corners)
{
    if (vertices.size() < corners * 3)
        vertices.resize(corners * 3, 0.0f);
    if (colors.size() < corners * 4)
        colors.resize(corners * 4, 0.0f);
    if (texCoords.size() < corners * 2)
        texCoords.resize(corners * 2, 0.0f);
}

RenderArrays& RenderArraysOfThread()
{
    thread_local RenderArrays arrays;
    return arrays;
}

float (*ChromeCoordinates())[2]
{
    static float chrome[kChromeEntries][2];
    return chrome;
}

}  // namespace Render::ModelDrawing
