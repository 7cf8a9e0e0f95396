// Model ground shadows: building the request, the sun and light-caster
// brackets, the GPU projection of cached shadow meshes and the CPU paths.
#include "Render/Models/Drawing/GroundShadows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <span>
#include <tuple>

#include "Core/Shell/SceneState.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Lighting/DynamicLights.h"
#include "Render/Lighting/ShadowCasters.h"
#include "Render/Look/LookValue.h"
#include "Render/Models/Drawing/ModelDraw.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/GpuSkinPacking.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

using namespace Render::ModelDrawing;

namespace Render::Shadow {

ShadowVertexMemo g_shadowVertexMemo;

void ShadowVertexMemo::Begin(std::size_t entries)
{
    if (stamps.size() < entries) {
        stamps.resize(entries, 0);
        projected.resize(entries * 3, 0.0f);
    }
    if (generation == -1) {
        std::fill(stamps.begin(), stamps.end(), 0);
        generation = 1;
    } else {
        ++generation;
        if (generation == 0)
            generation = 1;
    }
}

void ShadowVertexMemo::Project(int index, const float* point, const vaar::ShadowProjection& projection, float out[3])
{
    if (index >= 0 && static_cast<std::size_t>(index) < stamps.size()) {
        float* kept = &projected[static_cast<std::size_t>(index) * 3];
        if (stamps[static_cast<std::size_t>(index)] != generation) {
            std::memcpy(kept, point, sizeof(float) * 3);
            ProjectOntoGround(kept, &projection);
            stamps[static_cast<std::size_t>(index)] = generation;
        }
        std::memcpy(out, kept, sizeof(float) * 3);
        return;
    }
    std::memcpy(out, point, sizeof(float) * 3);
    ProjectOntoGround(out, &projection);
}

}  // namespace Render::Shadow

namespace Render::ModelDrawing {
namespace {

bool s_modelShadows = true;
ClothReader s_clothReader = nullptr;

constexpr std::size_t kMaxBatchVertices = 65536;

struct ShadowStreamKey {
    const BMD* model;
    int first;
    int end;
    int hidden;
    int blend;
    bool operator<(const ShadowStreamKey& other) const
    {
        return std::tie(model, first, end, hidden, blend) <
               std::tie(other.model, other.first, other.end, other.hidden, other.blend);
    }
};

// Lives to process exit, never destroyed: models released during static
// destruction still find it.
std::set<ShadowStreamKey>& ShadowStreams()
{
    static auto* streams = new std::set<ShadowStreamKey>();
    return *streams;
}

// The model record calls this when a model's data goes or is swapped: its
// cached shadow meshes no longer match it, and the meshes cached under the
// addresses of data that goes could be confused with a later data set given
// the same addresses.
void ReleaseModelGpuData(BMD& model, bool lastUser)
{
    model.ReleaseShadowStreams();
    if (!lastUser || model.Meshes == nullptr)
        return;
    for (int m = 0; m < model.NumMeshes; ++m)
        vaar::GetRenderer().ReleaseSkinnedMesh(&model.Meshes[m]);
}

[[maybe_unused]] const bool s_releaseHookInstalled = [] {
    g_ModelDataReleaseHook = &ReleaseModelGpuData;
    return true;
}();

bool Casts(const BMD& model, int mesh, int hiddenMesh, int blendMesh)
{
    const _Mesh_t& m = model.Meshes[mesh];
    return mesh != hiddenMesh && m.NumTriangles > 0 && m.Triangles != nullptr && m.Texture != blendMesh;
}

std::uint32_t ShadowColour(float alpha, float strength)
{
    const float a = std::clamp(alpha * strength, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(a * 255.0f) << 24;
}

void DrawCorners(std::size_t corners, std::uint32_t colour)
{
    if (corners == 0)
        return;
    RenderArrays& arrays = RenderArraysOfThread();
    std::span<vaar::Vertex3D> out = GetRendererVertexScratch(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        out[i] = vaar::Vertex3D{};
        out[i].x = arrays.vertices[i * 3];
        out[i].y = arrays.vertices[i * 3 + 1];
        out[i].z = arrays.vertices[i * 3 + 2];
        out[i].color = colour;
    }
    vaar::GetRenderer().RenderTriangles(out.first(corners), 0);
}

void AddCorner(std::size_t& count, const float position[3])
{
    RenderArrays& arrays = RenderArraysOfThread();
    arrays.Reserve(count + 1);
    std::memcpy(&arrays.vertices[count * 3], position, sizeof(float) * 3);
    ++count;
}

bool HandTerrainHeights()
{
    return vaar::GetRenderer().SetTerrainHeights(std::span<const float>(BackTerrainHeight, kTerrainCells),
                                                 std::span<const std::uint16_t>(TerrainWall.data(), kTerrainCells),
                                                 TerrainHeightVersion());
}

vaar::SkinningParameters ShadowParameters(const ShadowDraw& draw, const float* palette, std::size_t floats,
                                          std::uint32_t version)
{
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette;
    parameters.bonePaletteFloats = floats;
    parameters.paletteVersion = version;
    for (int k = 0; k < 3; ++k)
        parameters.bodyOrigin[k] = draw.origin[k];
    parameters.bodyScale = draw.scale;
    parameters.boneScale = draw.skin.boneScale;
    parameters.restPoseScale = draw.skin.vertexScale;
    parameters.lightDirection[3] = 1.0f;
    parameters.applyBodyTransform = draw.skin.toWorld ? 1 : 0;
    return parameters;
}

/// A closed bracket even when drawing is left early.
class ScopedGroundShadow {
public:
    explicit ScopedGroundShadow(vaar::GroundShadowSource source) : m_source(source)
    {
        vaar::GetRenderer().BeginGroundShadow(source);
    }
    ~ScopedGroundShadow() { vaar::GetRenderer().EndGroundShadow(m_source); }
    ScopedGroundShadow(const ScopedGroundShadow&) = delete;
    ScopedGroundShadow& operator=(const ScopedGroundShadow&) = delete;

private:
    vaar::GroundShadowSource m_source;
};

}  // namespace

bool ModelShadowsEnabled()
{
    return s_modelShadows && !IsBodyShadowsDisabledDebug();
}

void SetModelShadowsEnabled(bool on)
{
    s_modelShadows = on;
}

void SetClothReader(ClothReader reader)
{
    s_clothReader = reader;
}

void ProjectOntoGround(float* p, const void* projectionData)
{
    const auto& projection = *static_cast<const vaar::ShadowProjection*>(projectionData);
    const float relX = p[0] - projection.origin[0];
    const float relY = p[1] - projection.origin[1];
    const float h = p[2] - projection.origin[2];
    const float c = std::cos(projection.angle);
    const float s = std::sin(projection.angle);
    const float k = (relX * c + relY * s + projection.alongOffset) * h / (h - projection.lightHeight);
    p[0] += k * c;
    p[1] += k * s;
    p[2] = RequestTerrainHeight(p[0], p[1]) + 5.0f;
}

}  // namespace Render::ModelDrawing

void BMD::RenderBodyShadow(int blendMesh, int hiddenMesh, int firstMesh, int endMesh, void* clothes, int clothCount,
                           float alpha)
{
    using Data::Maps::LookValue;
    ShadowDraw draw;
    draw.model = this;
    draw.blendMesh = blendMesh;
    draw.hiddenMesh = hiddenMesh;
    draw.firstMesh = firstMesh;
    draw.endMesh = endMesh;
    draw.alpha = alpha;
    for (int k = 0; k < 3; ++k)
        draw.origin[k] = Origin[k];
    draw.scale = Scale;
    draw.lodLevel = LodLevel;
    draw.skin = CurrentSkin();
    draw.lightHeight = 4000.0f;
    draw.shear = gMapManager.InBattleCastle(-1) ? 2500.0f : 2000.0f;
    draw.sunAngle = Render::Lighting::SunlightActive()
                        ? (Render::Look::Value(LookValue::DynamicShadowAngle) + 180.0f) * 0.017453292f
                        : 0.0f;
    float strength = 1.0f;
    if (const auto& sun = Render::Lighting::FrameSun(); sun.active) {
        const auto [angle, length] = Render::Lighting::FlatShadowFromSun(sun.direction, 3.0f);
        draw.sunAngle = angle;
        draw.shear = length * 4000.0f;
        strength = Render::Look::Value(LookValue::DynamicFlatSunShadow);
    }
    draw.sunStrength = (1.0f - Render::Lighting::SunShadowShare()) * strength;
    if (Render::Lighting::DynamicLightsActive() && Render::Lighting::FrameWorldDynamicLights().prepared) {
        const int wanted = static_cast<int>(Render::Look::Value(LookValue::DynamicShadowLights));
        const auto casters =
            Render::Lighting::SelectLightShadowCasters(Render::Lighting::FrameWorldDynamicLights().lights, Origin, wanted);
        for (const auto& [angle, share] : casters) {
            if (draw.lightCasterCount >= 4)
                break;
            draw.lightCasters[draw.lightCasterCount][0] = angle + 3.1415927f;
            draw.lightCasters[draw.lightCasterCount][1] = share;
            ++draw.lightCasterCount;
        }
    }

    thread_local std::vector<float> clothPositions;
    thread_local std::vector<ClothShadow> clothList;
    clothList.clear();
    if (clothes != nullptr && clothCount > 0 && s_clothReader != nullptr) {
        // Read every cloth first: the list points into the one array.
        std::vector<std::pair<int, int>> sizes;
        std::vector<float> one;
        clothPositions.clear();
        for (int i = 0; i < clothCount; ++i) {
            int rows = 0;
            int columns = 0;
            one.clear();
            if (!s_clothReader(clothes, i, one, rows, columns) || rows < 0 || columns < 0 ||
                one.size() < static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) * 3)
                rows = columns = 0;
            sizes.emplace_back(rows, columns);
            clothPositions.insert(clothPositions.end(), one.begin(),
                                  one.begin() + static_cast<std::ptrdiff_t>(rows * columns * 3));
        }
        std::size_t offset = 0;
        for (const auto& [rows, columns] : sizes) {
            clothList.push_back({clothPositions.data() + offset, rows, columns});
            offset += static_cast<std::size_t>(rows * columns * 3);
        }
        draw.clothes = clothList.data();
        draw.clothCount = static_cast<int>(clothList.size());
    }

    ModelDrawer& drawer = ActiveModelDrawer();
    thread_local std::vector<float> keptPositions;
    thread_local std::vector<CpuShadowMesh> keptMeshes;
    if (draw.clothCount == 0 && drawer.DrawsLater() && draw.skin.bones != nullptr && Meshes != nullptr) {
        const int first = firstMesh == -1 ? 0 : std::max(firstMesh, 0);
        const int end = endMesh == -1 ? NumMeshes : std::min<int>(endMesh, NumMeshes);
        std::size_t total = 0;
        for (int m = first; m < end; ++m)
            if (Casts(*this, m, hiddenMesh, blendMesh))
                total += static_cast<std::size_t>(std::max<int>(Meshes[m].NumVertices, 0)) * 3;
        keptPositions.assign(total, 0.0f);
        keptMeshes.assign(static_cast<std::size_t>(NumMeshes), CpuShadowMesh{});
        std::size_t offset = 0;
        for (int m = first; m < end; ++m) {
            if (!Casts(*this, m, hiddenMesh, blendMesh))
                continue;
            const float* source = ShadowVertices(draw, m);
            const std::size_t floats = static_cast<std::size_t>(std::max<int>(Meshes[m].NumVertices, 0)) * 3;
            if (source != nullptr)
                std::memcpy(keptPositions.data() + offset, source, floats * sizeof(float));
            keptMeshes[static_cast<std::size_t>(m)] = {keptPositions.data() + offset, Meshes[m].NumVertices,
                                                       OwnsCpuVertices(m)};
            offset += floats;
        }
        draw.meshes = keptMeshes.data();
        draw.meshCount = static_cast<int>(keptMeshes.size());
    }
    drawer.DrawShadow(draw);
}

void BMD::DrawShadow(const ShadowDraw& draw) const
{
    if (!ModelShadowsEnabled() || ((NumMeshes <= 0 || Meshes == nullptr) && draw.clothCount <= 0))
        return;
    EnableAlphaTest(false);
    DisableTexture(false);
    DisableDepthMask();
    BeginRender(1.0f);
    const int first = draw.firstMesh == -1 ? 0 : draw.firstMesh;
    const int end = draw.endMesh == -1 ? NumMeshes : draw.endMesh;
    vaar::ShadowProjection projection;
    for (int k = 0; k < 3; ++k)
        projection.origin[k] = draw.origin[k];
    projection.alongOffset = draw.shear;
    projection.lightHeight = draw.lightHeight;
    projection.angle = draw.sunAngle;
    projection.fallbackHeight = g_fSpecialHeight;
    projection.followTerrain = SceneFlag > 1 && SceneFlag != 3;
    const bool gltf = Render::Models::Gltf::SkinnedModelOf(*this) != nullptr;
    const auto oneShadow = [&](std::uint32_t colour) {
        if (draw.clothCount > 0)
            AddClothesShadowTriangles(draw.clothes, draw.clothCount, projection, colour);
        else if (gltf)
            RenderWeightedMeshShadow(draw, first, end, projection, colour);
        else if (!RenderGpuMeshShadow(draw, first, end, projection, colour))
            AddMeshShadowTriangles(draw, draw.blendMesh, draw.hiddenMesh, first, end, projection, colour);
    };
    if (draw.sunStrength > 0.0f) {
        ScopedGroundShadow bracket(vaar::GroundShadowSource::Body);
        oneShadow(ShadowColour(draw.alpha, draw.sunStrength));
    }
    if (draw.lightCasterCount > 0) {
        ScopedGroundShadow bracket(vaar::GroundShadowSource::Light);
        for (int i = 0; i < std::min(draw.lightCasterCount, 4); ++i) {
            projection.angle = draw.lightCasters[i][0];
            oneShadow(ShadowColour(draw.alpha, draw.lightCasters[i][1]));
        }
    }
    EndRender();
    EnableDepthMask();
}

bool BMD::OwnsCpuVertices(int mesh) const
{
    return mesh >= 0 && mesh < kCpuSkinMeshes && g_SkinStampCounter == SkinStamp && VerticesSkinned[mesh];
}

bool BMD::ShadowOwnsVertices(const ShadowDraw& draw, int mesh) const
{
    if (draw.meshes != nullptr && draw.meshCount > 0)
        return mesh >= 0 && mesh < draw.meshCount && draw.meshes[mesh].ownsVertices;
    return OwnsCpuVertices(mesh);
}

const float* BMD::ShadowVertices(const ShadowDraw& draw, int mesh) const
{
    if (draw.meshes != nullptr && draw.meshCount > 0)
        return mesh >= 0 && mesh < draw.meshCount ? draw.meshes[mesh].vertices : nullptr;
    if (Meshes == nullptr || mesh < 0 || mesh >= NumMeshes)
        return nullptr;
    if (OwnsCpuVertices(mesh) || draw.skin.bones == nullptr) {
        if (mesh >= kCpuSkinMeshes || Meshes[mesh].NumVertices > kCpuSkinVertices)
            return nullptr;
        EnsureCpuVertices(mesh);
        return VertexTransform[mesh][0];
    }
    thread_local std::vector<float> skinned;
    const int count = std::max<int>(Meshes[mesh].NumVertices, 0);
    if (skinned.size() < static_cast<std::size_t>(count) * 3)
        skinned.resize(static_cast<std::size_t>(count) * 3);
    for (int i = 0; i < count; ++i)
        SkinVertex(mesh, i, draw.skin.bones, draw.skin.toWorld, draw.skin.vertexScale, &skinned[static_cast<std::size_t>(i) * 3]);
    return skinned.data();
}

void BMD::AddMeshShadowTriangles(const ShadowDraw& draw, int blendMesh, int hiddenMesh, int first, int end,
                                 const vaar::ShadowProjection& projection, unsigned colour) const
{
    if (Meshes == nullptr)
        return;
    auto& memo = Render::Shadow::g_shadowVertexMemo;
    std::size_t corners = 0;
    for (int m = std::max(first, 0); m < std::min<int>(end, NumMeshes); ++m) {
        if (!Casts(*this, m, hiddenMesh, blendMesh))
            continue;
        const float* positions = ShadowVertices(draw, m);
        const _Mesh_t& mesh = Meshes[m];
        const int vertexCount = std::max<int>(mesh.NumVertices, 0);
        memo.Begin(static_cast<std::size_t>(vertexCount));
        if (positions == nullptr)
            continue;
        for (int t = 0; t < mesh.NumTriangles; ++t) {
            const Triangle_t& triangle = mesh.Triangles[t];
            if (triangle.Polygon < 3)
                continue;
            for (int j = 0; j < 3; ++j) {
                const int v = triangle.VertexIndex[j];
                float point[3] = {draw.origin[0], draw.origin[1], draw.origin[2]};
                if (v >= 0 && v < vertexCount)
                    std::memcpy(point, positions + static_cast<std::size_t>(v) * 3, sizeof point);
                float projected[3];
                memo.Project(v >= 0 && v < vertexCount ? v : -1, point, projection, projected);
                AddCorner(corners, projected);
            }
        }
    }
    DrawCorners(corners, colour);
}

void BMD::AddClothesShadowTriangles(const ClothShadow* clothes, int clothCount, const vaar::ShadowProjection& projection,
                                    unsigned colour) const
{
    auto& memo = Render::Shadow::g_shadowVertexMemo;
    std::size_t corners = 0;
    for (int i = 0; i < clothCount; ++i) {
        const ClothShadow& cloth = clothes[i];
        if (cloth.rows <= 0 || cloth.columns <= 0 || cloth.vertices == nullptr) {
            memo.Begin(0);
            continue;
        }
        memo.Begin(static_cast<std::size_t>(cloth.rows) * static_cast<std::size_t>(cloth.columns));
        const auto at = [&](int r, int c, float out[3]) {
            const int index = r * cloth.columns + c;
            memo.Project(index, cloth.vertices + static_cast<std::size_t>(index) * 3, projection, out);
        };
        for (int r = 0; r + 1 < cloth.rows; ++r) {
            for (int c = 0; c + 1 < cloth.columns; ++c) {
                const int order[6][2] = {{r, c}, {r + 1, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}, {r, c + 1}};
                for (const auto& corner : order) {
                    float p[3];
                    at(corner[0], corner[1], p);
                    AddCorner(corners, p);
                }
            }
        }
    }
    DrawCorners(corners, colour);
}

bool BMD::RenderGpuMeshShadow(const ShadowDraw& draw, int first, int end, const vaar::ShadowProjection& projection,
                              unsigned colour) const
{
    if (draw.skin.bones == nullptr || Meshes == nullptr || first < 0 || end > std::min<int>(NumMeshes, kCpuSkinMeshes))
        return false;
    for (int m = first; m < end; ++m)
        if (Casts(*this, m, draw.hiddenMesh, draw.blendMesh) && ShadowOwnsVertices(draw, m))
            return false;
    if (!HandTerrainHeights())
        return false;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const auto stored = ShadowStreams().insert({this, first, end, draw.hiddenMesh, draw.blendMesh}).first;
    const void* key = &*stored;
    if (!renderer.IsSkinnedMeshCached(key)) {
        std::size_t count = 0;
        for (int m = first; m < end; ++m)
            if (Casts(*this, m, draw.hiddenMesh, draw.blendMesh))
                count += static_cast<std::size_t>(Meshes[m].NumTriangles) * 3;
        std::span<vaar::SkinnedVertex3D> corners = GetRendererSkinnedVertexScratch(count);
        std::size_t written = 0;
        for (int m = first; m < end; ++m) {
            if (!Casts(*this, m, draw.hiddenMesh, draw.blendMesh))
                continue;
            const _Mesh_t& mesh = Meshes[m];
            for (int t = 0; t < mesh.NumTriangles; ++t) {
                const Triangle_t& triangle = mesh.Triangles[t];
                if (triangle.Polygon < 3)
                    continue;
                for (int j = 0; j < 3; ++j) {
                    const int v = triangle.VertexIndex[j];
                    static const Vertex_t kZero{};
                    const Vertex_t& vertex = v >= 0 && v < mesh.NumVertices ? mesh.Vertices[v] : kZero;
                    vaar::SkinnedVertex3D corner{};
                    corner.x = vertex.Position[0];
                    corner.y = vertex.Position[1];
                    corner.z = vertex.Position[2];
                    corner.positionBoneIndex = vertex.Node;
                    corner.normalBoneIndex = -1;
                    corners[written++] = corner;
                }
            }
        }
        if (!renderer.CacheSkinnedMesh(key, corners.first(written)))
            return false;
    }
    const vaar::SkinningParameters parameters =
        ShadowParameters(draw, &draw.skin.bones[0][0][0], static_cast<std::size_t>(kMaxBones) * 12, draw.skin.boneVersion);
    return renderer.RenderCachedSkinnedShadow(key, colour, parameters, projection);
}

void BMD::ProjectWeightedShadowMesh(const ShadowDraw& draw, int mesh, void (*project)(float*, const void*),
                                    const void* projection, std::vector<float>& positions,
                                    std::vector<std::uint32_t>& indices) const
{
    positions.clear();
    indices.clear();
    const Render::Models::Gltf::SkinnedModel* gltf = Render::Models::Gltf::SkinnedModelOf(*this);
    if (gltf == nullptr || Meshes == nullptr || mesh < 0 || mesh >= NumMeshes)
        return;
    bool outOfRange = false;
    const Render::Models::Gltf::LodMesh* lod = gltf->LodMeshFor(draw.lodLevel, mesh, outOfRange);
    if (outOfRange)
        return;
    if (lod != nullptr) {
        for (const auto& vertex : lod->vertices) {
            float p[3];
            Render::Models::Gltf::SkinnedModel::SkinPosition(vertex, draw.skin.bones, draw.skin.boneScale,
                                                             draw.skin.vertexScale, p);
            if (draw.skin.toWorld)
                for (int k = 0; k < 3; ++k)
                    p[k] = p[k] * draw.scale + draw.origin[k];
            project(p, projection);
            positions.insert(positions.end(), p, p + 3);
        }
        for (const auto& triangle : lod->triangles)
            for (const std::int32_t index : triangle)
                if (index >= 0 && static_cast<std::size_t>(index) < lod->vertices.size())
                    indices.push_back(static_cast<std::uint32_t>(index));
        return;
    }
    const float* source = ShadowVertices(draw, mesh);
    if (source == nullptr)
        return;
    const _Mesh_t& m = Meshes[mesh];
    for (int v = 0; v < m.NumVertices; ++v) {
        float p[3];
        std::memcpy(p, source + static_cast<std::size_t>(v) * 3, sizeof p);
        project(p, projection);
        positions.insert(positions.end(), p, p + 3);
    }
    for (int t = 0; t < m.NumTriangles; ++t) {
        const Triangle_t& triangle = m.Triangles[t];
        if (triangle.Polygon < 3)
            continue;
        for (int j = 0; j < 3; ++j)
            indices.push_back(static_cast<std::uint32_t>(
                std::clamp<int>(triangle.VertexIndex[j], 0, std::max<int>(m.NumVertices - 1, 0))));
    }
}

void BMD::AddWeightedMeshShadowTriangles(const ShadowDraw& draw, int first, int end,
                                         const vaar::ShadowProjection& projection, unsigned colour) const
{
    if (Meshes == nullptr)
        return;
    thread_local std::vector<vaar::Vertex3D> batchVertices;
    thread_local std::vector<std::uint16_t> batchIndices;
    thread_local std::vector<float> positions;
    thread_local std::vector<std::uint32_t> indices;
    batchVertices.clear();
    batchIndices.clear();
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const auto flush = [&]() {
        if (!batchIndices.empty())
            renderer.RenderIndexedTriangles(batchVertices, batchIndices, 0);
        batchVertices.clear();
        batchIndices.clear();
    };
    const auto vertexAt = [colour](const float* p) {
        vaar::Vertex3D vertex{};
        vertex.x = p[0];
        vertex.y = p[1];
        vertex.z = p[2];
        vertex.color = colour;
        return vertex;
    };
    for (int m = std::max(first, 0); m < std::min<int>(end, NumMeshes); ++m) {
        if (!Casts(*this, m, draw.hiddenMesh, draw.blendMesh))
            continue;
        ProjectWeightedShadowMesh(draw, m, &ProjectOntoGround, &projection, positions, indices);
        if (indices.empty())
            continue;
        const std::size_t count = positions.size() / 3;
        if (count > kMaxBatchVertices) {
            flush();
            std::span<vaar::Vertex3D> list = GetRendererVertexScratch(indices.size());
            for (std::size_t i = 0; i < indices.size(); ++i)
                list[i] = vertexAt(&positions[static_cast<std::size_t>(indices[i]) * 3]);
            renderer.RenderTriangles(list.first(indices.size()), 0);
            continue;
        }
        if (batchVertices.size() + count > kMaxBatchVertices)
            flush();
        const auto base = static_cast<std::uint32_t>(batchVertices.size());
        for (std::size_t i = 0; i < count; ++i)
            batchVertices.push_back(vertexAt(&positions[i * 3]));
        for (const std::uint32_t index : indices)
            batchIndices.push_back(static_cast<std::uint16_t>(base + index));
    }
    flush();
}

void BMD::RenderWeightedMeshShadow(const ShadowDraw& draw, int first, int end, const vaar::ShadowProjection& projection,
                                   unsigned colour) const
{
    const Render::Models::Gltf::SkinnedModel* gltf = Render::Models::Gltf::SkinnedModelOf(*this);
    if (gltf == nullptr || draw.skin.bones == nullptr || Meshes == nullptr || first < 0 ||
        end > std::min<int>(NumMeshes, kCpuSkinMeshes) || !HandTerrainHeights()) {
        AddWeightedMeshShadowTriangles(draw, first, end, projection, colour);
        return;
    }
    const WeightedPalette palette = CurrentWeightedSkinPalette(*gltf, draw.skin);
    const vaar::SkinningParameters parameters = ShadowParameters(draw, palette.data, palette.floats, palette.version);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    for (int m = first; m < end; ++m) {
        if (!Casts(*this, m, draw.hiddenMesh, draw.blendMesh))
            continue;
        bool outOfRange = false;
        const Render::Models::Gltf::LodMesh* lod = gltf->LodMeshFor(draw.lodLevel, m, outOfRange);
        if (outOfRange)
            continue;
        if (lod == nullptr && ShadowOwnsVertices(draw, m)) {
            AddWeightedMeshShadowTriangles(draw, m, m + 1, projection, colour);
            continue;
        }
        const int level = lod != nullptr ? draw.lodLevel : 0;
        const Render::Models::PackedMesh* packed = Render::Models::PackedWeightedMeshOf(*gltf, Meshes[m], m, level, lod);
        bool drawn = false;
        if (packed != nullptr && !packed->vertices.empty()) {
            const void* key = packed->vertices.data();
            if (renderer.IsSkinnedMeshCached(key) ||
                renderer.CacheWeightedSkinnedMesh(key, WeightedCorners(*packed, 0.0f, 0.0f)))
                drawn = renderer.RenderCachedSkinnedShadow(key, colour, parameters, projection);
        }
        if (!drawn)
            AddWeightedMeshShadowTriangles(draw, m, m + 1, projection, colour);
    }
}

void BMD::ReleaseShadowStreams()
{
    auto& streams = ShadowStreams();
    for (auto it = streams.begin(); it != streams.end();) {
        if (it->model == this) {
            vaar::GetRenderer().ReleaseSkinnedMesh(&*it);
            it = streams.erase(it);
        } else {
            ++it;
        }
    }
}
