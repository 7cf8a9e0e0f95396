// GPU skin packing: legacy and weighted vertices, tangents, the weighted
// palette and the welded packed-mesh cache.
#include "Render/Models/GpuSkinPacking.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/IVaarRenderer.h"

namespace Render::Models {
namespace {

std::int16_t Snorm16(float value)
{
    if (value < -1.0f)
        return -32767;
    if (value > 1.0f)
        return 32767;
    return static_cast<std::int16_t>(std::lround(value * 32767.0f));
}

constexpr std::size_t kMaxIndexedVertices = 65536;

}  // namespace

vaar::SkinnedVertex3D PackBmdSkinnedVertex(const float position[3], int bone, const float normal[3], int normalBone,
                                           float u, float v)
{
    return {position[0], position[1], position[2], normal[0], normal[1], normal[2], u, v, bone, normalBone};
}

std::uint64_t PackTangent(const std::array<float, 4>& tangent)
{
    if (tangent[3] == 0.0f)
        return 0;
    const std::int16_t packed[4] = {Snorm16(tangent[0]), Snorm16(tangent[1]), Snorm16(tangent[2]),
                                    static_cast<std::int16_t>(tangent[3] < 0.0f ? -32767 : 32767)};
    std::uint64_t result = 0;
    for (int k = 0; k < 4; ++k)
        result |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(packed[k])) << (16 * k);
    return result;
}

vaar::SkinnedWeightedVertex3D PackWeightedSkinnedVertex(const Gltf::SkinnedVertex& vertex, float u, float v)
{
    const int count = std::clamp(vertex.count, 0, 4);
    int order[4] = {0, 1, 2, 3};
    if (count >= 2)
        std::stable_sort(order, order + count, [&vertex](int a, int b) { return vertex.weights[a] > vertex.weights[b]; });
    vaar::SkinnedWeightedVertex3D out{};
    out.x = vertex.position[0];
    out.y = vertex.position[1];
    out.z = vertex.position[2];
    out.nx = vertex.normal[0];
    out.ny = vertex.normal[1];
    out.nz = vertex.normal[2];
    out.u = u;
    out.v = v;
    const std::int32_t first = vertex.joints[order[0]];
    out.positionBoneIndex = first;
    out.normalBoneIndex = first;
    out.joints[0] = static_cast<std::uint8_t>(first & 0xFF);
    int rest = 0;
    for (int i = 1; i < count; ++i) {
        out.joints[i] = static_cast<std::uint8_t>(vertex.joints[order[i]] & 0xFF);
        const long weight = std::lround(vertex.weights[order[i]] * 255.0f);
        out.weights[i] = static_cast<std::uint8_t>(std::clamp<long>(weight, 0, 255));
        rest += out.weights[i];
    }
    out.weights[0] = count < 2 ? 255 : static_cast<std::uint8_t>(std::clamp(255 - rest, 1, 255));
    const std::uint64_t tangent =
        PackTangent({vertex.tangent[0], vertex.tangent[1], vertex.tangent[2], vertex.tangent[3]});
    std::memcpy(out.tangent, &tangent, sizeof tangent);
    return out;
}

void BuildWeightedSkinPalette(const Gltf::SkinnedModel& model, const float (*bones)[3][4], float boneScale,
                              float scale, std::vector<float>& palette)
{
    const float s = boneScale != 1.0f ? boneScale : (scale != 0.0f ? scale : 1.0f);
    palette.assign(model.joints.size() * 12, 0.0f);
    if (bones == nullptr)
        return;
    for (std::size_t j = 0; j < model.joints.size() && j < static_cast<std::size_t>(kMaxBones); ++j) {
        const float (*b)[4] = bones[j];
        const Gltf::Matrix34& inv = model.joints[j].inverseBind;
        float* out = palette.data() + j * 12;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                float sum = 0.0f;
                for (int k = 0; k < 3; ++k)
                    sum += b[r][k] * inv[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
                out[r * 4 + c] = s * sum;
            }
            float t = 0.0f;
            for (int k = 0; k < 3; ++k)
                t += b[r][k] * inv[static_cast<std::size_t>(k)][3];
            out[r * 4 + 3] = s * t + b[r][3];
        }
    }
}

const PackedMesh* PackedWeightedMeshOf(const Gltf::SkinnedModel& model, const _Mesh_t& mesh, int meshIndex, int level,
                                       const Gltf::LodMesh* lodMesh)
{
    auto& cache = model.packedMeshes;
    const auto levelIndex = static_cast<std::size_t>(std::max(level, 0));
    const auto meshSlot = static_cast<std::size_t>(std::max(meshIndex, 0));
    if (cache.size() < levelIndex + 1)
        cache.resize(levelIndex + 1);
    auto& list = cache[levelIndex];
    if (list.size() < meshSlot + 1)
        list.resize(meshSlot + 1);
    PackedMesh& entry = list[meshSlot];
    if (!entry.vertices.empty())
        return &entry;

    struct Corner {
        std::uint64_t key;
        const Gltf::SkinnedVertex* source;
        float u, v;
    };
    static const Gltf::SkinnedVertex kEmpty{};
    std::vector<Corner> corners;
    if (lodMesh != nullptr) {
        corners.reserve(lodMesh->triangles.size() * 3);
        for (const auto& triangle : lodMesh->triangles) {
            for (const std::int32_t index : triangle) {
                const auto i = static_cast<std::size_t>(index);
                const Gltf::SkinnedVertex* source = i < lodMesh->vertices.size() ? &lodMesh->vertices[i] : &kEmpty;
                const auto uv = i < lodMesh->texCoords.size() ? lodMesh->texCoords[i] : std::array<float, 2>{};
                corners.push_back({static_cast<std::uint32_t>(index), source, uv[0], uv[1]});
            }
        }
    } else {
        const auto* vertices = meshSlot < model.meshVertices.size() ? &model.meshVertices[meshSlot] : nullptr;
        for (int t = 0; t < mesh.NumTriangles; ++t) {
            const Triangle_t& triangle = mesh.Triangles[t];
            for (int k = 0; k < std::min<int>(triangle.Polygon, 3); ++k) {
                const std::int16_t vi = triangle.VertexIndex[k];
                const std::int16_t ti = triangle.TexCoordIndex[k];
                const Gltf::SkinnedVertex* source =
                    vertices != nullptr && vi >= 0 && static_cast<std::size_t>(vi) < vertices->size()
                        ? &(*vertices)[static_cast<std::size_t>(vi)]
                        : &kEmpty;
                const TexCoord_t uv = ti >= 0 && ti < mesh.NumTexCoords ? mesh.TexCoords[ti] : TexCoord_t{};
                const std::uint64_t key =
                    static_cast<std::uint64_t>(static_cast<std::uint32_t>(vi)) << 32 | static_cast<std::uint32_t>(ti);
                corners.push_back({key, source, uv.U, uv.V});
            }
        }
    }

    std::unordered_map<std::uint64_t, std::uint16_t> welded;
    entry.indices.reserve(corners.size());
    bool complete = true;
    for (const Corner& corner : corners) {
        const auto found = welded.find(corner.key);
        if (found != welded.end()) {
            entry.indices.push_back(found->second);
            continue;
        }
        if (entry.vertices.size() >= kMaxIndexedVertices) {
            complete = false;
            break;
        }
        const auto index = static_cast<std::uint16_t>(entry.vertices.size());
        entry.vertices.push_back(PackWeightedSkinnedVertex(*corner.source, corner.u, corner.v));
        welded.emplace(corner.key, index);
        entry.indices.push_back(index);
    }
    if (!complete) {
        entry.vertices.clear();
        entry.indices.clear();
        entry.vertices.reserve(corners.size());
        for (const Corner& corner : corners)
            entry.vertices.push_back(PackWeightedSkinnedVertex(*corner.source, corner.u, corner.v));
    }
    return &entry;
}

namespace Gltf {

SkinnedModel::~SkinnedModel()
{
    for (const auto& level : packedMeshes)
        for (const PackedMesh& mesh : level)
            if (!mesh.vertices.empty())
                vaar::GetRenderer().ReleaseSkinnedMesh(mesh.vertices.data());
}

}  // namespace Gltf

}  // namespace Render::Models
