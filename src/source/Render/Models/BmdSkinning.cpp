// CPU skinning: preparing a model with a bone set, and skinning vertices
// and normals lazily per mesh into the shared scratch rows, guarded by skin
// stamps.

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/ObjectEditor.h"
#include "Render/Lighting/ModelLightVector.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

// A mesh past the scratch rows is drawn by the GPU path only; say so once
// per model name.
bool FitsScratch(const BMD& model, int mesh)
{
    const _Mesh_t& m = model.Meshes[mesh];
    if (mesh < kCpuSkinMeshes && m.NumVertices <= kCpuSkinVertices && m.NumNormals <= kCpuSkinVertices)
        return true;
    static bool logged = false;
    if (!logged) {
        logged = true;
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"),
                           "model {}: mesh {} is past the CPU skinning rows ({} meshes of {} vertices); it is not "
                           "skinned on the CPU",
                           std::string(model.Name, strnlen(model.Name, sizeof(model.Name))), mesh, kCpuSkinMeshes,
                           kCpuSkinVertices);
    }
    return false;
}

}  // namespace

void BMD::TransformCheap(const BoneMatrix34* bones, const float* boxMin, const float* boxMax, float* obb, bool toWorld,
                         float vertexScale)
{
    SkinBones = bones;
    SetActiveBoneTransform(bones);
    SkinToWorld = toWorld;
    SkinStamp = ++g_SkinStampCounter;
    VertexScale = vertexScale;
    SkinBoneScale = BoneScale;
    std::fill(std::begin(VerticesSkinned), std::end(VerticesSkinned), false);
    std::fill(std::begin(NormalsSkinned), std::end(NormalsSkinned), false);
    if (LightingOn) {
        const auto light = Render::Lighting::ModelLightVector(HighLight);
        std::copy(light.begin(), light.end(), LightVector);
    }
    if (obb != nullptr && boxMin != nullptr && boxMax != nullptr) {
        for (int k = 0; k < 3; ++k)
            obb[k] = boxMin[k] + Origin[k];
        const float edges[9] = {boxMax[0] - boxMin[0], 0, 0, 0, boxMax[1] - boxMin[1], 0, 0, 0, boxMax[2] - boxMin[2]};
        std::copy(edges, edges + 9, obb + 3);
    }
}

void BMD::Transform(const BoneMatrix34* bones, const float* boxMin, const float* boxMax, float* obb, bool toWorld,
                    float vertexScale)
{
    const FrameProfiler::Scope profile(FrameProfiler::Pass::Skinning);
    TransformCheap(bones, boxMin, boxMax, obb, toWorld, vertexScale);
    if (EditFlag == 2 && bones != nullptr && Meshes != nullptr)
        SkinEverythingAndMeasure(obb);
}

void BMD::SkinEverythingAndMeasure(float* obb)
{
    float low[3] = {0.0f, 0.0f, 0.0f};
    float high[3] = {0.0f, 0.0f, 0.0f};
    bool any = false;
    for (int m = 0; m < NumMeshes; ++m) {
        const bool stored = FitsScratch(*this, m);
        for (int v = 0; v < Meshes[m].NumVertices; ++v) {
            float p[3];
            SkinVertexWith(m, v, SkinBones, BoneScale, VertexScale, false, p);
            if (SkinToWorld)
                for (float& c : p)
                    c *= Scale;
            for (int k = 0; k < 3; ++k) {
                low[k] = any ? std::min(low[k], p[k]) : p[k];
                high[k] = any ? std::max(high[k], p[k]) : p[k];
            }
            any = true;
            if (stored)
                for (int k = 0; k < 3; ++k)
                    VertexTransform[m][v][k] = p[k] + (SkinToWorld ? Origin[k] : 0.0f);
        }
        if (stored) {
            VerticesSkinned[m] = true;
            if (Meshes[m].NumNormals > 0) {
                SkinNormals(m);
                NormalsSkinned[m] = true;
            }
        }
    }
    const float sides[3] = {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
    Extent = std::max({sides[0], sides[1], sides[2]});
    if (obb == nullptr)
        return;
    for (int k = 0; k < 3; ++k)
        obb[k] = low[k] + Origin[k];
    const float edges[9] = {sides[0], 0, 0, 0, sides[1], 0, 0, 0, sides[2]};
    std::copy(edges, edges + 9, obb + 3);
}

void BMD::ClaimSkinStamp() const
{
    if (SkinStamp == g_SkinStampCounter)
        return;
    SkinStamp = ++g_SkinStampCounter;
    std::fill(std::begin(VerticesSkinned), std::end(VerticesSkinned), false);
    std::fill(std::begin(NormalsSkinned), std::end(NormalsSkinned), false);
}

void BMD::SkinVertexWith(int mesh, int vertex, const BoneMatrix34* bones, float boneScale, float vertexScale,
                         bool toWorld, float out[3]) const
{
    if (GltfModel != nullptr && static_cast<std::size_t>(mesh) < GltfModel->meshVertices.size() &&
        static_cast<std::size_t>(vertex) < GltfModel->meshVertices[static_cast<std::size_t>(mesh)].size()) {
        GltfModel->SkinPosition(mesh, vertex, bones, boneScale, vertexScale, out);
    } else {
        SkinLegacyVertex(Meshes[mesh].Vertices[vertex], bones, boneScale, vertexScale, out);
    }
    if (toWorld)
        for (int k = 0; k < 3; ++k)
            out[k] = out[k] * Scale + Origin[k];
}

void BMD::SkinLegacyVertex(const Vertex_t& v, const BoneMatrix34* bones, float boneScale, float vertexScale,
                           float out[3])
{
    const float (*m)[4] = bones[std::clamp<int>(v.Node, 0, kMaxBones - 1)];
    if (boneScale != 1.0f) {
        VectorRotate(v.Position, m, out);
        for (int k = 0; k < 3; ++k)
            out[k] = out[k] * boneScale + m[k][3];
    } else if (vertexScale != 0.0f) {
        const float scaled[3] = {v.Position[0] * vertexScale, v.Position[1] * vertexScale, v.Position[2] * vertexScale};
        VectorTransform(scaled, m, out);
    } else {
        VectorTransform(v.Position, m, out);
    }
}

void BMD::SkinVertex(int mesh, int vertex, const BoneMatrix34* bones, bool toWorld, float vertexScale,
                     float out[3]) const
{
    if (bones == nullptr || Meshes == nullptr || mesh < 0 || mesh >= NumMeshes || vertex < 0 ||
        vertex >= Meshes[mesh].NumVertices)
        return;
    SkinVertexWith(mesh, vertex, bones, SkinBoneScale, vertexScale, toWorld, out);
}

void BMD::SkinVertices(int mesh, const BoneMatrix34* bones, bool toWorld, float vertexScale) const
{
    if (bones == nullptr || Meshes == nullptr || mesh < 0 || mesh >= NumMeshes || !FitsScratch(*this, mesh))
        return;
    for (int v = 0; v < Meshes[mesh].NumVertices; ++v)
        SkinVertexWith(mesh, v, bones, SkinBoneScale, vertexScale, toWorld, VertexTransform[mesh][v]);
}

void BMD::EnsureCpuVertices(int mesh) const
{
    if (Meshes == nullptr || SkinBones == nullptr)
        return;
    if (mesh < 0) {
        for (int m = 0; m < std::min<int>(NumMeshes, kCpuSkinMeshes); ++m)
            EnsureCpuVertices(m);
        return;
    }
    ClaimSkinStamp();
    if (mesh >= kCpuSkinMeshes || mesh >= NumMeshes || VerticesSkinned[mesh])
        return;
    SkinVertices(mesh, SkinBones, SkinToWorld, VertexScale);
    VerticesSkinned[mesh] = true;
}

void BMD::SkinNormals(int mesh) const
{
    const _Mesh_t& m = Meshes[mesh];
    for (int n = 0; n < m.NumNormals; ++n) {
        const Normal_t& normal = m.Normals[n];
        if (GltfModel != nullptr && static_cast<std::size_t>(mesh) < GltfModel->meshVertices.size() &&
            static_cast<std::size_t>(n) < GltfModel->meshVertices[static_cast<std::size_t>(mesh)].size())
            GltfModel->SkinNormal(mesh, n, SkinBones, NormalTransform[mesh][n]);
        else
            VectorRotate(normal.Normal, SkinBones[std::clamp<int>(normal.Node, 0, kMaxBones - 1)],
                         NormalTransform[mesh][n]);
        if (LightingOn) {
            const float* s = NormalTransform[mesh][n];
            const float light = s[0] * LightVector[0] + s[1] * LightVector[1] + s[2] * LightVector[2];
            IntensityTransform[mesh][n] = std::max(light * 0.8f + 0.4f, 0.2f);
        }
    }
}

void BMD::EnsureCpuNormals(int mesh) const
{
    if (Meshes == nullptr || SkinBones == nullptr)
        return;
    if (mesh < 0) {
        for (int m = 0; m < std::min<int>(NumMeshes, kCpuSkinMeshes); ++m)
            EnsureCpuNormals(m);
        return;
    }
    ClaimSkinStamp();
    if (mesh >= kCpuSkinMeshes || mesh >= NumMeshes || NormalsSkinned[mesh] || Meshes[mesh].NumNormals <= 0 ||
        !FitsScratch(*this, mesh))
        return;
    SkinNormals(mesh);
    NormalsSkinned[mesh] = true;
}

void BMD::MarkCpuVerticesExternallyWritten(int mesh) const
{
    if (mesh < 0 || mesh >= kCpuSkinMeshes)
        return;
    ClaimSkinStamp();
    VerticesSkinned[mesh] = true;
}
