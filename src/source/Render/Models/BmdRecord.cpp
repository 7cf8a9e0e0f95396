// Life of a model record: init, release, share, swap, per-bone boxes,
// triangle adjacency and the cached bone-name lookup.

#include <algorithm>
#include <cstring>
#include <utility>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

// Model texture bitmaps in this range are shared fixed slots no model frees.
constexpr std::int32_t kKeptBitmapFirst = 30500;
constexpr std::int32_t kKeptBitmapLast = 30524;

std::size_t BoneNameLength(const char (&name)[32])
{
    return static_cast<std::size_t>(std::find(name, name + 32, '\0') - name);
}

}  // namespace

BMD::BMD() = default;

BMD::~BMD()
{
    Release();
}

void BMD::Init(bool markDummies)
{
    if (markDummies && Bones != nullptr) {
        for (int i = 0; i < NumBones; ++i)
            if (Bones[i].Name[0] == 'D' && Bones[i].Name[1] == 'u')
                Bones[i].Dummy = true;
    }
    TurnBone = -1;
    ScrolledMesh = 255;
    CreateBoundingBox();
}

void BMD::Release()
{
    const bool othersUseIt = DataOwner && DataOwner.use_count() > 1;
    m_boneCache.clear();
    m_boneCacheBones = nullptr;
    m_boneCacheCount = 0;
    if (g_ModelDataReleaseHook != nullptr)
        g_ModelDataReleaseHook(*this, !othersUseIt);
    if (!othersUseIt && TextureBitmaps != nullptr && Meshes != nullptr) {
        for (int m = 0; m < NumMeshes; ++m) {
            const std::int16_t slot = Meshes[m].Texture;
            if (slot < 0 || slot >= NumMeshes)
                continue;
            const std::int32_t bitmap = TextureBitmaps[slot];
            if (bitmap > 0 && (bitmap < kKeptBitmapFirst || bitmap > kKeptBitmapLast))
                DeleteBitmap(static_cast<std::uint32_t>(bitmap), false);
        }
    }
    // The arrays belong to the data set: dropping the last token frees them.
    DataOwner.reset();
    GltfModel.reset();
    Meshes = nullptr;
    Bones = nullptr;
    Actions = nullptr;
    Textures = nullptr;
    TextureBitmaps = nullptr;
    NumMeshes = 0;
    NumBones = 0;
    NumActions = 0;
    Loaded = false;
    SharesData = false;
}

void BMD::ShareFrom(BMD& source)
{
    if (&source == this || source.Meshes == nullptr || source.NumMeshes <= 0)
        return;
    Release();
    if (!source.DataOwner)
        source.DataOwner = std::make_shared<Render::Models::ModelData>();
    DataOwner = source.DataOwner;
    std::memcpy(Name, source.Name, sizeof(Name));
    Version = source.Version;
    NumMeshes = source.NumMeshes;
    NumBones = source.NumBones;
    NumActions = source.NumActions;
    Meshes = source.Meshes;
    Bones = source.Bones;
    Actions = source.Actions;
    Textures = source.Textures;
    TextureBitmaps = source.TextureBitmaps;
    GltfModel = source.GltfModel;
    HeadIndex = source.HeadIndex;
    NeckIndex = source.NeckIndex;
    Spine1Index = source.Spine1Index;
    SpineIndex = source.SpineIndex;
    PonytailIndex = source.PonytailIndex;
    ScrolledMesh = 255;
    TurnBone = -1;
    Loaded = true;
    SharesData = true;
}

void BMD::SwapData(BMD& other)
{
    if (&other == this)
        return;
    if (g_ModelDataReleaseHook != nullptr) {
        g_ModelDataReleaseHook(*this, false);
        g_ModelDataReleaseHook(other, false);
    }
    std::swap_ranges(Name, Name + sizeof(Name), other.Name);
    std::swap(Version, other.Version);
    std::swap(NumMeshes, other.NumMeshes);
    std::swap(NumBones, other.NumBones);
    std::swap(NumActions, other.NumActions);
    std::swap(Meshes, other.Meshes);
    std::swap(Bones, other.Bones);
    std::swap(Actions, other.Actions);
    std::swap(Textures, other.Textures);
    std::swap(TextureBitmaps, other.TextureBitmaps);
    std::swap(GltfModel, other.GltfModel);
    std::swap(HeadIndex, other.HeadIndex);
    std::swap(NeckIndex, other.NeckIndex);
    std::swap(Spine1Index, other.Spine1Index);
    std::swap(SpineIndex, other.SpineIndex);
    std::swap(PonytailIndex, other.PonytailIndex);
    std::swap(SharesData, other.SharesData);
    std::swap(DataOwner, other.DataOwner);
    std::swap(Loaded, other.Loaded);
    m_boneCache.clear();
    m_boneCacheBones = nullptr;
    m_boneCacheCount = 0;
    other.m_boneCache.clear();
    other.m_boneCacheBones = nullptr;
    other.m_boneCacheCount = 0;
}

long BMD::GetDataUserCount() const
{
    if (!DataOwner)
        return Meshes != nullptr ? 1 : 0;
    return DataOwner.use_count();
}

void BMD::CreateBoundingBox()
{
    if (Bones == nullptr)
        return;
    const int bones = std::min<int>(NumBones, kMaxBones);
    float minimum[kMaxBones][3];
    float maximum[kMaxBones][3];
    int counts[kMaxBones] = {};
    for (int b = 0; b < bones; ++b)
        for (int k = 0; k < 3; ++k) {
            minimum[b][k] = 9999.0f;
            maximum[b][k] = -9999.0f;
        }
    for (int m = 0; Meshes != nullptr && m < NumMeshes; ++m) {
        const _Mesh_t& mesh = Meshes[m];
        for (int v = 0; mesh.Vertices != nullptr && v < mesh.NumVertices; ++v) {
            const Vertex_t& vertex = mesh.Vertices[v];
            if (vertex.Node < 0 || vertex.Node >= bones)
                continue;
            for (int k = 0; k < 3; ++k) {
                minimum[vertex.Node][k] = std::min(minimum[vertex.Node][k], vertex.Position[k]);
                maximum[vertex.Node][k] = std::max(maximum[vertex.Node][k], vertex.Position[k]);
            }
            ++counts[vertex.Node];
        }
    }
    for (int b = 0; b < bones; ++b) {
        Bone_t& bone = Bones[b];
        bone.HasBounds = counts[b] > 0;
        const float* lo = minimum[b];
        const float* hi = maximum[b];
        const float corners[8][3] = {
            {hi[0], hi[1], hi[2]}, {hi[0], hi[1], lo[2]}, {hi[0], lo[1], hi[2]}, {hi[0], lo[1], lo[2]},
            {lo[0], hi[1], hi[2]}, {lo[0], hi[1], lo[2]}, {lo[0], lo[1], hi[2]}, {lo[0], lo[1], lo[2]},
        };
        std::memcpy(bone.BoundsCorners, corners, sizeof(corners));
    }
}

void BMD::FindNearTriangle()
{
    for (int m = 0; Meshes != nullptr && m < NumMeshes; ++m) {
        _Mesh_t& mesh = Meshes[m];
        for (int t = 0; mesh.Triangles != nullptr && t < mesh.NumTriangles; ++t)
            for (auto& edge : mesh.Triangles[t].EdgeTriangle)
                edge = -1;
        for (int t = 0; mesh.Triangles != nullptr && t < mesh.NumTriangles; ++t)
            for (int k = 0; k < 3; ++k)
                FindTriangleForEdge(m, t, k);
    }
}

void BMD::FindTriangleForEdge(int mesh, int triangle, int edge)
{
    if (Meshes == nullptr || mesh < 0 || mesh >= NumMeshes)
        return;
    _Mesh_t& m = Meshes[mesh];
    if (triangle < 0 || triangle >= m.NumTriangles || edge < 0 || edge > 2)
        return;
    Triangle_t& t = m.Triangles[triangle];
    if (t.EdgeTriangle[edge] != -1)
        return;
    const std::int16_t a = t.VertexIndex[edge];
    const std::int16_t b = t.VertexIndex[(edge + 1) % 3];
    for (int u = 0; u < m.NumTriangles; ++u) {
        if (u == triangle)
            continue;
        Triangle_t& other = m.Triangles[u];
        for (int e = 0; e < 3; ++e) {
            if (other.EdgeTriangle[e] != -1)
                continue;
            if (other.VertexIndex[(e + 1) % 3] == a && other.VertexIndex[e] == b) {
                t.EdgeTriangle[edge] = static_cast<std::int16_t>(u);
                other.EdgeTriangle[e] = static_cast<std::int16_t>(triangle);
                return;
            }
        }
    }
}

void BMD::InterpolationTrans(const float a[3][4], float b[3][4], float factor)
{
    for (int row = 0; row < 3; ++row)
        b[row][3] = b[row][3] - (b[row][3] - a[row][3]) * (1.0f - factor);
}

const BoneLookup_t& BMD::LookupBone(std::string_view name) const
{
    if (m_boneCacheBones != Bones || m_boneCacheCount != NumBones) {
        m_boneCache.clear();
        m_boneCacheBones = Bones;
        m_boneCacheCount = NumBones;
    }
    for (const BoneLookup_t& entry : m_boneCache)
        if (entry.Name == name)
            return entry;
    BoneLookup_t entry;
    entry.Name = std::string(name);
    for (int i = 0; Bones != nullptr && i < NumBones; ++i) {
        const Bone_t& bone = Bones[i];
        if (bone.Dummy)
            continue;
        const std::size_t length = BoneNameLength(bone.Name);
        if (length == name.size() && std::memcmp(bone.Name, name.data(), length) == 0) {
            entry.Index = i;
            break;
        }
    }
    m_boneCache.push_back(std::move(entry));
    return m_boneCache.back();
}

int BMD::FindBone(std::string_view name) const
{
    return LookupBone(name).Index;
}

int BMD::FindBoneOrRoot(std::string_view name) const
{
    const BoneLookup_t& entry = LookupBone(name);
    if (entry.Index >= 0)
        return entry.Index;
    if (!entry.Logged) {
        const_cast<BoneLookup_t&>(entry).Logged = true;
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Model {} has no bone \"{}\"; the root bone stands in for it.",
                           std::string_view(Name, std::find(Name, Name + sizeof(Name), '\0') - Name), name);
    }
    return 0;
}
