// Silhouette edges, stencil shadow volumes and their queue passes, and the
// outline strokes of CSideHair.
#include "Render/Models/Drawing/ShadowVolume.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Core/Shell/WindowState.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Models/Drawing/ModelDraw.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"

std::deque<CShadowVolume*> m_qSV;

namespace {

// OpenGL values the stencil passes hand to the renderer.
constexpr std::int32_t kCcw = 0x0901;
constexpr std::int32_t kCw = 0x0900;
constexpr std::int32_t kKeep = 0x1E00;
constexpr std::int32_t kIncrement = 0x1E02;
constexpr std::int32_t kDecrement = 0x1E03;
constexpr std::int32_t kAlways = 0x0207;
constexpr std::int32_t kLessOrEqual = 0x0203;
constexpr std::int32_t kLess = 0x0201;
constexpr std::int32_t kFrontAndBack = 0x0408;
constexpr std::int32_t kLine = 0x1B01;
constexpr std::int32_t kFill = 0x1B02;
constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;
constexpr int kOutlineBitmap = 30555;

bool MeshIsRgba(const BMD& model, int mesh)
{
    if (model.TextureBitmaps == nullptr || model.Meshes[mesh].Texture < 0)
        return false;
    return Bitmaps.GetTexture(static_cast<std::uint32_t>(model.TextureBitmaps[model.Meshes[mesh].Texture]))
               ->Components == 4;
}

bool Excluded(const ShadowVolumeSubject& subject)
{
    return subject.alpha < 0.01f || subject.hiddenMesh == -2 || subject.hiddenMesh2 == -2;
}

const float* Skinned(SkinnedRows vertices, int mesh, int vertex)
{
    return vertices[mesh][std::clamp(vertex, 0, kCpuSkinVertices - 1)];
}

}  // namespace

void CShadowVolume::Clear()
{
    m_sideVertices.clear();
    m_edges.clear();
    std::fill(std::begin(m_lightDirection), std::end(m_lightDirection), 0.0f);
}

void CShadowVolume::Destroy()
{
    m_sideVertices.clear();
    m_sideVertices.shrink_to_fit();
    m_edges.clear();
    m_edges.shrink_to_fit();
}

void CShadowVolume::Create(SkinnedRows vertices, const BMD& model, const ShadowVolumeSubject& subject,
                           bool skipAlphaMeshes)
{
    m_lightDirection[0] = -1.0f;
    m_lightDirection[1] = 0.03f;
    m_lightDirection[2] = -1.0f;
    VectorNormalize(m_lightDirection);
    if (GetReadyToCreate(vertices, model, subject, skipAlphaMeshes))
        GenerateSidePolygon(vertices);
    m_edges.clear();
}

bool CShadowVolume::GetReadyToCreate(SkinnedRows vertices, const BMD& model, const ShadowVolumeSubject& subject,
                                     bool skipAlphaMeshes)
{
    m_model = &model;
    m_edges.clear();
    if (Excluded(subject) || model.Meshes == nullptr)
        return false;
    std::size_t triangles = 0;
    const auto takesPart = [&](int m) {
        return m != subject.hiddenMesh && m != subject.hiddenMesh2 && m < kCpuSkinMeshes &&
               !(skipAlphaMeshes && MeshIsRgba(model, m));
    };
    for (int m = 0; m < model.NumMeshes; ++m)
        if (takesPart(m))
            triangles += static_cast<std::size_t>(std::max<int>(model.Meshes[m].NumTriangles, 0));
    m_edges.reserve(triangles * 3);
    for (int m = 0; m < model.NumMeshes; ++m)
        if (takesPart(m))
            DeterminateSilhouette(m, vertices, model.Meshes[m].NumTriangles, model.Meshes[m].Triangles);
    return true;
}

void CShadowVolume::DeterminateSilhouette(int mesh, SkinnedRows vertices, int triangleCount, Triangle_t* triangles)
{
    if (triangles == nullptr)
        return;
    for (int t = 0; t < triangleCount; ++t) {
        Triangle_t& triangle = triangles[t];
        float normal[3] = {0.0f, 0.0f, 0.0f};
        FaceNormalize(Skinned(vertices, mesh, triangle.VertexIndex[0]), Skinned(vertices, mesh, triangle.VertexIndex[1]),
                      Skinned(vertices, mesh, triangle.VertexIndex[2]), normal);
        const float facing = normal[0] * m_lightDirection[0] + normal[1] * m_lightDirection[1] +
                             normal[2] * m_lightDirection[2];
        triangle.FacesAway = facing <= 0.0f ? 1 : 0;
    }
    for (int t = 0; t < triangleCount; ++t) {
        const Triangle_t& triangle = triangles[t];
        if (!triangle.FacesAway)
            continue;
        for (int e = 0; e < 3; ++e)
            AddEdgeFast(triangle.VertexIndex[e], triangle.VertexIndex[(e + 1) % 3], mesh, t, e, triangles);
    }
    (void)triangleCount;
}

void CShadowVolume::AddEdgeFast(int a, int b, int mesh, int triangle, int edge, const Triangle_t* triangles)
{
    const Triangle_t& own = triangles[triangle];
    const int across = own.EdgeTriangle[edge];
    const int count = m_model != nullptr && mesh < m_model->NumMeshes ? m_model->Meshes[mesh].NumTriangles : 0;
    if (across >= 0 && across < count && triangles[across].FacesAway)
        return;
    m_edges.push_back({static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mesh),
                       own.NormalIndex[edge], own.NormalIndex[(edge + 1) % 3]});
}

bool CShadowVolume::AddEdge(int a, int b, int mesh)
{
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        const SilhouetteEdge& edge = m_edges[i];
        if (edge.mesh == mesh && edge.a == b && edge.b == a) {
            m_edges[i] = m_edges.back();
            m_edges.pop_back();
            return true;
        }
    }
    m_edges.push_back({static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), static_cast<std::int16_t>(mesh), 0,
                       0});
    return false;
}

void CShadowVolume::GenerateSidePolygon(SkinnedRows vertices)
{
    m_sideVertices.clear();
    m_sideVertices.reserve(m_edges.size() * 18);
    const float down = std::fabs(m_lightDirection[2]);
    const auto extruded = [&](const float* p, float out[3]) {
        const float t = down > 0.0f ? std::max(p[2], 22.5f) / down : 0.0f;
        for (int k = 0; k < 3; ++k)
            out[k] = p[k] + t * m_lightDirection[k];
    };
    for (const SilhouetteEdge& edge : m_edges) {
        const float* a = Skinned(vertices, edge.mesh, edge.a);
        const float* b = Skinned(vertices, edge.mesh, edge.b);
        float a2[3];
        float b2[3];
        extruded(a, a2);
        extruded(b, b2);
        for (const float* p : {a, static_cast<const float*>(a2), b, b, static_cast<const float*>(a2),
                               static_cast<const float*>(b2)})
            m_sideVertices.insert(m_sideVertices.end(), p, p + 3);
    }
}

void CShadowVolume::RenderShadowVolume() const
{
    const std::size_t count = m_sideVertices.size() / 3;
    if (count == 0)
        return;
    std::span<vaar::Vertex3D> out = Render::ModelDrawing::GetRendererVertexScratch(count);
    for (std::size_t i = 0; i < count; ++i) {
        vaar::Vertex3D vertex{};
        std::memcpy(&vertex.x, &m_sideVertices[i * 3], sizeof(float) * 3);
        vertex.nz = 1.0f;
        vertex.color = 0xFFFFFFFFu;
        out[i] = vertex;
    }
    vaar::GetRenderer().RenderTriangles(out.first(count), 0);
}

void CShadowVolume::RenderAsFrame() const
{
    RenderShadowVolume();
}

void CShadowVolume::Shade() const
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetFrontFace(kCcw);
    renderer.SetStencilOp(kKeep, kKeep, kIncrement);
    RenderShadowVolume();
    renderer.SetFrontFace(kCw);
    renderer.SetStencilOp(kKeep, kKeep, kDecrement);
    RenderShadowVolume();
}

void InsertShadowVolume(CShadowVolume* volume)
{
    if (volume != nullptr)
        m_qSV.push_back(volume);
}

void ShadeWithShadowVolumes()
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    DisableAlphaBlend();
    renderer.SetDepthMask(false);
    renderer.SetStencilTest(true);
    renderer.SetColorMask(false, false, false, false);
    renderer.SetStencilFunc(kAlways, -1, kAllOnes);
    while (!m_qSV.empty()) {
        CShadowVolume* volume = m_qSV.front();
        m_qSV.pop_front();
        volume->Shade();
        volume->Destroy();
        delete volume;
    }
    renderer.SetFrontFace(kCcw);
    renderer.SetColorMask(true, true, true, true);
    renderer.SetStencilTest(false);
    renderer.SetDepthMask(true);
}

void RenderShadowVolumesAsFrame()
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetPolygonMode(kFrontAndBack, kLine);
    renderer.SetDepthMask(true);
    DisableAlphaBlend();
    DisableTexture(false);
    while (!m_qSV.empty()) {
        CShadowVolume* volume = m_qSV.front();
        m_qSV.pop_front();
        volume->RenderAsFrame();
        volume->Destroy();
        delete volume;
    }
    renderer.SetPolygonMode(kFrontAndBack, kFill);
}

void RenderShadowToScreen()
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetDepthTest(false);
    renderer.SetDepthMask(false);
    renderer.SetStencilTest(true);
    renderer.SetStencilFunc(kLessOrEqual, 1, kAllOnes);
    renderer.SetStencilOp(kKeep, kKeep, kKeep);
    renderer.SetDepthFunc(kAlways);
    EnableAlphaBlendMinus();
    DisableTexture(false);
    const auto w = static_cast<float>(WindowWidth);
    const auto h = static_cast<float>(WindowHeight);
    const std::uint32_t colour = 0xFF7FB2B2u;
    const vaar::Vertex2D quad[4] = {{0, 0, 0, 0, colour}, {w, 0, 1, 0, colour}, {w, h, 1, 1, colour},
                                    {0, h, 0, 1, colour}};
    renderer.RenderQuad2D(quad, 0);
    renderer.SetDepthFunc(kLess);
    renderer.SetStencilTest(false);
    renderer.SetDepthMask(true);
}

void CSideHair::Create(SkinnedRows vertices, const BMD& model, const ShadowVolumeSubject& subject, bool skipAlphaMesh)
{
    m_model = &model;
    m_edges.clear();
    for (int k = 0; k < 3; ++k)
        m_lightDirection[k] = subject.viewTo[k] - subject.viewFrom[k];
    VectorNormalize(m_lightDirection);
    if (Excluded(subject) || model.Meshes == nullptr || model.NumMeshes < 2)
        return;
    constexpr int kMesh = 1;
    if (subject.hiddenMesh == kMesh || subject.hiddenMesh2 == kMesh || (skipAlphaMesh && MeshIsRgba(model, kMesh)))
        return;
    m_edges.reserve(static_cast<std::size_t>(std::max<int>(model.Meshes[kMesh].NumTriangles, 0)) * 3);
    DeterminateSilhouette(kMesh, vertices, model.Meshes[kMesh].NumTriangles, model.Meshes[kMesh].Triangles);
}

void CSideHair::Destroy()
{
    CShadowVolume::Destroy();
}

void CSideHair::Render(SkinnedRows vertices, const void* key)
{
    for (const SilhouetteEdge& edge : m_edges)
        RenderLine(Skinned(vertices, edge.mesh, edge.a), Skinned(vertices, edge.mesh, edge.b), key);
}

void CSideHair::RenderLine(const float a[3], const float b[3], const void* key)
{
    const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    float ends[2][3];
    for (int k = 0; k < 3; ++k) {
        ends[0][k] = a[k] - 0.1f * d[k];
        ends[1][k] = b[k] + 0.1f * d[k];
    }
    const float e = (50.0f - length) * 0.5f / 50.0f;
    const float r = static_cast<float>(Random::DrawRand(key != nullptr ? key : this, 1) % 100) * 0.01f;
    const float tenth[3] = {0.1f * d[0], 0.1f * d[1], 0.1f * d[2]};
    float k[3];
    CrossProduct(m_lightDirection, tenth, k);
    VectorNormalize(k);
    for (float& c : k)
        c *= 10.0f;
    BindTexture(kOutlineBitmap);
    EnableAlphaBlendMinus();
    const auto corner = [](const float p[3], const float offset[3], float sign, float u, float v) {
        vaar::Vertex3D vertex{};
        vertex.x = p[0] + sign * offset[0];
        vertex.y = p[1] + sign * offset[1];
        vertex.z = p[2] + sign * offset[2];
        vertex.nz = 1.0f;
        vertex.u = u;
        vertex.v = v;
        vertex.color = 0xFFFFFFFFu;
        return vertex;
    };
    const vaar::Vertex3D quad[4] = {corner(ends[0], k, -1.0f, 0.0f, e + r), corner(ends[1], k, -1.0f, 0.0f, 1.0f - e + r),
                                    corner(ends[1], k, 1.0f, 1.0f, 1.0f - e + r), corner(ends[0], k, 1.0f, 1.0f, e + r)};
    Render::EffectDrawing::QuadsDraw draw;
    draw.vertices = quad;
    draw.vertexCount = 4;
    draw.texture = 0;
    draw.triangles = false;
    Render::EffectDrawing::ActiveEffectDrawer().DrawQuads(draw);
}
