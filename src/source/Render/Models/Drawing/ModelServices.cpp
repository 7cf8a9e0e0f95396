// Coin heaps, mesh effects, the line-to-mesh test and the bone boxes.
#include "Render/Models/Drawing/ModelServices.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/Random.h"
#include "Engine/Object/Angles.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Picking.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Models/Drawing/ModelDraw.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

using namespace Render::ModelDrawing;

namespace Render::ModelDrawing {
namespace {

MeshEffectCreators s_creators;

}  // namespace

void SetMeshEffectCreators(const MeshEffectCreators& creators)
{
    s_creators = creators;
}

}  // namespace Render::ModelDrawing

namespace {

constexpr int kStoneCoffin = 318;
constexpr int kGate = 320;
constexpr int kBigStone1 = 353;
constexpr int kBigStone2 = 354;
constexpr int kWall1 = 355;
constexpr int kGatePart1 = 357;
constexpr int kSkinShell = 363;
constexpr int kGolemStone = 368;
constexpr int kBitmapLight = 32002;
constexpr int kBitmapJointSpirit = 32220;
constexpr int kBitmapBubble = 32214;

bool Either()
{
    return Random::Rand() % 2 == 0;
}

void Effect(int type, const float* p, int sub, const float light[3], void* owner)
{
    static const float zero[3] = {0, 0, 0};
    if (s_creators.createEffect != nullptr)
        s_creators.createEffect(type, p, zero, light, sub, owner);
}

}  // namespace

void BMD::BeginRenderCoinHeap()
{
    int bitmap = 0;
    if (Meshes != nullptr && NumMeshes > 0 && TextureBitmaps != nullptr && Meshes[0].Texture >= 0)
        bitmap = TextureBitmaps[Meshes[0].Texture];
    BindTexture(bitmap);
    DisableAlphaBlend();
}

int BMD::AddToCoinHeap(int, int lastCorner)
{
    if (Meshes == nullptr || NumMeshes <= 0)
        return lastCorner;
    EnsureCpuVertices(0);
    const _Mesh_t& mesh = Meshes[0];
    RenderArrays& arrays = RenderArraysOfThread();
    int corner = lastCorner;
    for (int t = 0; t < mesh.NumTriangles; ++t) {
        const Triangle_t& triangle = mesh.Triangles[t];
        if (triangle.Polygon == 0)
            continue;
        for (int k = 0; k < std::min<int>(triangle.Polygon, 3); ++k) {
            ++corner;
            arrays.Reserve(static_cast<std::size_t>(corner) + 1);
            const auto at = static_cast<std::size_t>(corner);
            const int v = triangle.VertexIndex[k];
            const int ti = triangle.TexCoordIndex[k];
            for (int c = 0; c < 3; ++c) {
                arrays.vertices[at * 3 + static_cast<std::size_t>(c)] =
                    v >= 0 && v < mesh.NumVertices ? VertexTransform[0][v][c] : 0.0f;
                arrays.colors[at * 4 + static_cast<std::size_t>(c)] = LightColor[c];
            }
            arrays.colors[at * 4 + 3] = 1.0f;
            const bool uvInside = ti >= 0 && ti < mesh.NumTexCoords;
            arrays.texCoords[at * 2] = uvInside ? mesh.TexCoords[ti].U : 0.0f;
            arrays.texCoords[at * 2 + 1] = uvInside ? mesh.TexCoords[ti].V : 0.0f;
        }
    }
    return corner;
}

void BMD::EndRenderCoinHeap(int instances)
{
    const int triangles = Meshes != nullptr && NumMeshes > 0 ? Meshes[0].NumTriangles : 0;
    const auto corners = static_cast<std::size_t>(std::max(instances, 0)) * static_cast<std::size_t>(triangles) * 3;
    RenderArrays& arrays = RenderArraysOfThread();
    arrays.Reserve(corners);
    std::span<vaar::Vertex3D> out = GetRendererVertexScratch(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        vaar::Vertex3D vertex{};
        vertex.x = arrays.vertices[i * 3];
        vertex.y = arrays.vertices[i * 3 + 1];
        vertex.z = arrays.vertices[i * 3 + 2];
        vertex.u = arrays.texCoords[i * 2];
        vertex.v = arrays.texCoords[i * 2 + 1];
        vertex.color = PackColor(arrays.colors[i * 4], arrays.colors[i * 4 + 1], arrays.colors[i * 4 + 2],
                                 arrays.colors[i * 4 + 3]);
        out[i] = vertex;
    }
    Render::EffectDrawing::QuadsDraw draw;
    draw.vertices = out.data();
    draw.vertexCount = corners;
    draw.texture = 0;
    draw.triangles = true;
    Render::EffectDrawing::ActiveEffectDrawer().DrawQuads(draw);
}

void BMD::SpawnMeshEffects(int meshIndex, int type, int subType, float* angles, void* owner)
{
    if (Meshes == nullptr || meshIndex < 0 || meshIndex >= NumMeshes || Meshes[meshIndex].NumTriangles <= 0 ||
        meshIndex >= kCpuSkinMeshes)
        return;
    EnsureCpuVertices(meshIndex);
    const _Mesh_t& mesh = Meshes[meshIndex];
    const float white[3] = {1, 1, 1};
    const float dim[3] = {0.2f, 0.2f, 0.2f};
    int golemSpawned = 0;
    for (int t = 0; t < mesh.NumTriangles; ++t) {
        const Triangle_t& triangle = mesh.Triangles[t];
        for (int k = 0; k < std::min<int>(triangle.Polygon, 3); ++k) {
            const int v = triangle.VertexIndex[k];
            if (v < 0 || v >= mesh.NumVertices)
                continue;
            const float* p = VertexTransform[meshIndex][v];
            switch (type) {
            case kStoneCoffin:
                if (subType == 0) {
                    if (rand_fps_check(2))
                        Effect(kStoneCoffin + 1, p, 0, white, owner);
                    if (rand_fps_check(10))
                        Effect(kStoneCoffin, p, 0, white, owner);
                } else if (subType == 1 || subType == 2) {
                    Effect(kStoneCoffin + 1, p, subType + 1, white, owner);
                } else if (subType == 3) {
                    Effect(Either() ? kStoneCoffin : kStoneCoffin + 1, p, 4, white, owner);
                }
                break;
            case kGate:
                if (subType == 0) {
                    if (rand_fps_check(12))
                        Effect(kGate + 1, p, 0, dim, owner);
                    if (rand_fps_check(50))
                        Effect(kGate, p, 0, dim, owner);
                } else if (subType == 1) {
                    if (rand_fps_check(5))
                        Effect(kGate + 1, p, 2, dim, owner);
                    if (rand_fps_check(10))
                        Effect(kGate, p, 2, dim, owner);
                }
                break;
            case kBigStone1:
            case kBigStone2:
                if (rand_fps_check(3))
                    Effect(Either() ? kBigStone1 : kBigStone2, p, type == kBigStone1 ? 1 : 0, white, owner);
                break;
            case kWall1:
                if (rand_fps_check(3))
                    Effect(Either() ? kWall1 : kWall1 + 1, p, 0, white, owner);
                break;
            case kGatePart1:
                if (rand_fps_check(12))
                    Effect(kGatePart1 + 1, p, 0, dim, owner);
                if (rand_fps_check(40))
                    Effect(kGatePart1, p, 0, dim, owner);
                if (rand_fps_check(40))
                    Effect(kGatePart1 + 2, p, 0, dim, owner);
                break;
            case kSkinShell:
                if (rand_fps_check(8))
                    Effect(kSkinShell, p, subType, white, owner);
                break;
            case kGolemStone:
                if ((subType == 0 || subType == 1) && golemSpawned < 20 && rand_fps_check(45)) {
                    ++golemSpawned;
                    if (subType == 0) {
                        Effect(kGolemStone, p, 0, white, owner);
                    } else {
                        Effect(kBigStone1, p, 2, white, owner);
                        Effect(kBigStone2, p, 2, white, owner);
                    }
                }
                break;
            case kBitmapLight:
                if (subType == 0) {
                    const float light[3] = {0.08f, 0.08f, 0.08f};
                    if (s_creators.createSprite != nullptr)
                        s_creators.createSprite(kBitmapLight, p, Scale, light, owner);
                } else if (subType == 1 && t % 22 == 0 && s_creators.createJoint != nullptr) {
                    float target[3] = {p[0], p[1], p[2]};
                    if (s_creators.ownerPosition != nullptr)
                        (void)s_creators.ownerPosition(owner, target);
                    const float jointAngles[3] = {-static_cast<float>(Random::Rand() % 90), 0.0f,
                                                  (angles != nullptr ? angles[2] : 0.0f) +
                                                      static_cast<float>(Random::Rand() % 120) - 60.0f};
                    const float light[3] = {1.0f, 0.8f, 0.2f};
                    s_creators.createJoint(kBitmapJointSpirit, p, target, jointAngles, 13, owner, 20.0f, light);
                }
                break;
            case kBitmapBubble:
                if (rand_fps_check(30) && s_creators.createParticle != nullptr) {
                    static const float zero[3] = {0, 0, 0};
                    s_creators.createParticle(kBitmapBubble, p, zero, white, 2, 1.0f);
                }
                break;
            default:
                return;
            }
        }
    }
}

bool BMD::CollisionDetectLineToMesh(const float* start, const float* end, bool flag, int skipMesh, int skipTriangle)
{
    if (Meshes == nullptr || NumMeshes <= 0)
        return false;
    EnsureCpuVertices(-1);
    for (int m = 0; m < std::min<int>(NumMeshes, kCpuSkinMeshes); ++m) {
        const _Mesh_t& mesh = Meshes[m];
        for (int t = 0; t < mesh.NumTriangles; ++t) {
            if (m == skipMesh && t == skipTriangle)
                continue;
            const Triangle_t& triangle = mesh.Triangles[t];
            const float* corners[4];
            bool inside = true;
            for (int k = 0; k < 4; ++k) {
                const int v = triangle.VertexIndex[k];
                const bool used = k < std::min<int>(triangle.Polygon, 4);
                if (used && (v < 0 || v >= mesh.NumVertices))
                    inside = false;
                corners[k] = v >= 0 && v < mesh.NumVertices ? VertexTransform[m][v] : VertexTransform[m][0];
            }
            if (!inside || triangle.Polygon < 3)
                continue;
            float normal[3] = {0.0f, 0.0f, 0.0f};
            FaceNormalize(corners[0], corners[1], corners[2], normal);
            if (CollisionDetectLineToFace(start, end, triangle.Polygon, corners[0], corners[1], corners[2], corners[3],
                                          normal, flag))
                return true;
        }
    }
    return false;
}

void BMD::RenderObjectBoundingBox()
{
    DisableTexture(false);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.PushMatrix();
    renderer.Translate(Origin[0], Origin[1], Origin[2]);
    renderer.Scale(Scale, Scale, Scale);
    std::span<vaar::Vertex3D> out = GetRendererVertexScratch(36);
    for (int b = 0; b < NumBones && b < kMaxBones; ++b) {
        const Bone_t& bone = Bones[b];
        if (!bone.HasBounds)
            continue;
        float p[8][3];
        for (int k = 0; k < 8; ++k)
            VectorTransform(bone.BoundsCorners[k], BoneTransform[b], p[k]);
        const int faces[12][3] = {{7, 6, 4}, {7, 4, 5}, {0, 2, 3}, {0, 3, 1}, {7, 3, 2}, {7, 2, 6},
                                  {0, 1, 5}, {0, 5, 4}, {7, 5, 1}, {7, 1, 3}, {0, 4, 6}, {0, 6, 2}};
        const std::uint32_t greys[3] = {0xFF333333u, 0xFF999999u, 0xFF666666u};
        for (int f = 0; f < 12; ++f) {
            for (int k = 0; k < 3; ++k) {
                vaar::Vertex3D vertex{};
                std::memcpy(&vertex.x, p[faces[f][k]], sizeof(float) * 3);
                vertex.nz = 1.0f;
                vertex.color = greys[f / 4];
                out[static_cast<std::size_t>(f * 3 + k)] = vertex;
            }
        }
        renderer.RenderTriangles(out.first(36), 0);
    }
    renderer.PopMatrix();
    DisableAlphaBlend();
}
