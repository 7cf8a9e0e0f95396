#include "Render/Models/SmdConversion.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <spdlog/spdlog.h>

#include "Core/Math/LegacyMath.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Textures/TextureScript.h"

SmdStaging SmdGroups;

namespace Render::Models::Smd {

namespace {

constexpr float kRadiansToDegrees = 57.295776f;

template <typename T, typename Equal>
std::int16_t FindOrAppend(std::vector<T>& list, const T& value, Equal equal)
{
    for (std::size_t i = list.size(); i-- > 0;)
        if (equal(list[i], value))
            return static_cast<std::int16_t>(i);
    list.push_back(value);
    return static_cast<std::int16_t>(list.size() - 1);
}

bool SameVector(const float a[3], const float b[3])
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

}  // namespace

bool Fixup(SmdStaging& staging, std::string& error)
{
    const int nodes = static_cast<int>(staging.Nodes.size());
    if (nodes > kSmdMaxNodes || static_cast<int>(staging.Triangles.size()) > kSmdMaxTriangles) {
        error = "more nodes or triangles than the staging holds";
        return false;
    }
    std::vector<SmdBoneFixup> fixups(staging.Nodes.size());
    for (int i = 0; i < nodes; ++i) {
        const SmdNode& node = staging.Nodes[static_cast<std::size_t>(i)];
        SmdBoneFixup& fix = fixups[static_cast<std::size_t>(i)];
        const float degrees[3] = {node.Rotation[0] * kRadiansToDegrees, node.Rotation[1] * kRadiansToDegrees,
                                  node.Rotation[2] * kRadiansToDegrees};
        float own[3][4];
        float ownInverse[3][4];
        AngleMatrix(degrees, own);
        AngleIMatrix(degrees, ownInverse);
        if (node.Parent < 0) {
            std::memcpy(fix.Matrix, own, sizeof(own));
            std::memcpy(fix.InverseMatrix, ownInverse, sizeof(ownInverse));
            std::memcpy(fix.Origin, node.Position, sizeof(fix.Origin));
            continue;
        }
        if (node.Parent >= i) {
            error = "node " + std::to_string(i) + " names a parent that does not come before it";
            return false;
        }
        const SmdBoneFixup& parent = fixups[static_cast<std::size_t>(node.Parent)];
        R_ConcatTransforms(parent.Matrix, own, fix.Matrix);
        R_ConcatTransforms(ownInverse, parent.InverseMatrix, fix.InverseMatrix);
        VectorRotate(node.Position, parent.Matrix, fix.Origin);
        for (int k = 0; k < 3; ++k)
            fix.Origin[k] += parent.Origin[k];
    }

    std::vector<SmdMesh> meshes;
    for (const SmdTriangle& triangle : staging.Triangles) {
        auto it = std::find_if(meshes.begin(), meshes.end(), [&triangle](const SmdMesh& mesh) {
            return std::strncmp(mesh.Texture, triangle.Texture, 32) == 0;
        });
        if (it == meshes.end()) {
            if (static_cast<int>(meshes.size()) >= kSmdMaxMeshes) {
                error = "more than " + std::to_string(kSmdMaxMeshes) + " textures";
                return false;
            }
            SmdMesh mesh;
            std::memcpy(mesh.Texture, triangle.Texture, 32);
            mesh.TextureIndex = static_cast<std::int16_t>(meshes.size());
            meshes.push_back(std::move(mesh));
            it = meshes.end() - 1;
        }
        SmdMesh& mesh = *it;
        SmdMeshTriangle out;
        out.Polygon = 3;
        for (int c = 0; c < 3; ++c) {
            const SmdCorner& corner = triangle.Corners[c];
            if (corner.Bone < 0 || corner.Bone >= nodes) {
                error = "a corner names bone " + std::to_string(corner.Bone) + " of " + std::to_string(nodes);
                return false;
            }
            const SmdBoneFixup& fix = fixups[static_cast<std::size_t>(corner.Bone)];
            Vertex_t vertex;
            vertex.Node = corner.Bone;
            const float offset[3] = {corner.Position[0] - fix.Origin[0], corner.Position[1] - fix.Origin[1],
                                     corner.Position[2] - fix.Origin[2]};
            VectorRotate(offset, fix.InverseMatrix, vertex.Position);
            const std::int16_t v = FindOrAppend(mesh.Vertices, vertex, [](const Vertex_t& a, const Vertex_t& b) {
                return SameVector(a.Position, b.Position);
            });
            Normal_t normal;
            normal.Node = corner.Bone;
            VectorRotate(corner.Normal, fix.InverseMatrix, normal.Normal);
            VectorNormalize(normal.Normal);
            normal.BindVertex = v;
            const std::int16_t n = FindOrAppend(mesh.Normals, normal, [](const Normal_t& a, const Normal_t& b) {
                return SameVector(a.Normal, b.Normal);
            });
            const TexCoord_t coordinate{corner.TexCoord[0], corner.TexCoord[1]};
            const std::int16_t t = FindOrAppend(mesh.TexCoords, coordinate, [](const TexCoord_t& a, const TexCoord_t& b) {
                return a.U == b.U && a.V == b.V;
            });
            out.VertexIndex[c] = v;
            out.NormalIndex[c] = n;
            out.TexCoordIndex[c] = t;
        }
        mesh.Triangles.push_back(out);
        if (static_cast<int>(mesh.Vertices.size()) > kSmdMaxMeshVertices ||
            static_cast<int>(mesh.Normals.size()) > kSmdMaxMeshVertices ||
            static_cast<int>(mesh.TexCoords.size()) > kSmdMaxMeshVertices ||
            static_cast<int>(mesh.Triangles.size()) > kSmdMaxMeshTriangles) {
            error = "a mesh holds more vertices or triangles than the staging holds";
            return false;
        }
    }
    staging.Fixups = std::move(fixups);
    staging.Meshes = std::move(meshes);
    return true;
}

bool BuildModel(const SmdStaging& staging, int actionCount, BMD& model, std::string& error)
{
    if (actionCount < 0 || actionCount > INT16_MAX || staging.Nodes.size() > kSmdMaxNodes ||
        staging.Meshes.size() > kSmdMaxMeshes) {
        error = "counts past the staging capacities";
        return false;
    }
    model.Release();
    auto data = std::make_shared<ModelData>();
    model.DataOwner = data;
    model.NumActions = 0;
    model.NumLightMaps = 0;
    model.NumBones = static_cast<std::int16_t>(staging.Nodes.size());
    model.NumMeshes = static_cast<std::int16_t>(staging.Meshes.size());
    model.Bones = data->Allocate<Bone_t>(staging.Nodes.size());
    model.Meshes = data->Allocate<_Mesh_t>(staging.Meshes.size());
    model.Textures = data->Allocate<char[32]>(staging.Meshes.size());
    model.TextureBitmaps = data->Allocate<std::int32_t>(staging.Meshes.size());
    model.Actions = data->Allocate<Action_t>(static_cast<std::size_t>(actionCount));
    for (std::size_t m = 0; m < staging.Meshes.size(); ++m) {
        const SmdMesh& in = staging.Meshes[m];
        _Mesh_t& mesh = model.Meshes[m];
        mesh.Texture = in.TextureIndex;
        mesh.NumVertices = static_cast<std::int16_t>(in.Vertices.size());
        mesh.NumNormals = static_cast<std::int16_t>(in.Normals.size());
        mesh.NumTexCoords = static_cast<std::int16_t>(in.TexCoords.size());
        mesh.NumTriangles = static_cast<std::int16_t>(in.Triangles.size());
        mesh.Vertices = data->Allocate<Vertex_t>(in.Vertices.size());
        std::copy(in.Vertices.begin(), in.Vertices.end(), mesh.Vertices);
        mesh.Normals = data->Allocate<Normal_t>(in.Normals.size());
        std::copy(in.Normals.begin(), in.Normals.end(), mesh.Normals);
        mesh.TexCoords = data->Allocate<TexCoord_t>(in.TexCoords.size());
        std::copy(in.TexCoords.begin(), in.TexCoords.end(), mesh.TexCoords);
        mesh.Triangles = data->Allocate<Triangle_t>(in.Triangles.size());
        for (std::size_t t = 0; t < in.Triangles.size(); ++t) {
            const SmdMeshTriangle& from = in.Triangles[t];
            Triangle_t& to = mesh.Triangles[t];
            to.Polygon = from.Polygon;
            for (int c = 0; c < std::min<int>(from.Polygon, 4); ++c) {
                to.VertexIndex[c] = from.VertexIndex[c];
                to.NormalIndex[c] = from.NormalIndex[c];
                to.TexCoordIndex[c] = from.TexCoordIndex[c];
            }
        }
        std::memcpy(model.Textures[m], in.Texture, 32);
        TextureScriptParsing parsing;
        if (parsing.parsingTScriptA(model.Textures[m])) {
            mesh.Script = data->Allocate<TextureScript>(1);
            mesh.Script->glow = parsing.glow;
            mesh.Script->hidden = parsing.hidden;
            mesh.Script->scroll = parsing.scroll;
            mesh.Script->noBlend = parsing.noBlend;
            mesh.Script->doublePass = parsing.doublePass;
        }
    }
    for (std::size_t b = 0; b < staging.Nodes.size(); ++b) {
        Bone_t& bone = model.Bones[b];
        std::memcpy(bone.Name, staging.Nodes[b].Name, 31);
        bone.Name[31] = '\0';
        bone.Parent = staging.Nodes[b].Parent;
        bone.Keys = data->Allocate<BoneKeys_t>(static_cast<std::size_t>(actionCount));
    }
    data->ActionRoom = actionCount;
    model.Init(true);
    model.Loaded = true;
    return true;
}

bool AppendAnimation(const SmdStaging& staging, bool lockPositions, BMD& model, std::string& error)
{
    const int action = model.NumLightMaps;
    const int frames = static_cast<int>(staging.Frames.size());
    if (!model.DataOwner || model.Actions == nullptr || action < 0 || action >= model.DataOwner->ActionRoom) {
        error = "the model has no room for another action";
        return false;
    }
    if (frames > kSmdMaxFrames) {
        error = "more than " + std::to_string(kSmdMaxFrames) + " frames";
        return false;
    }
    for (const auto& frame : staging.Frames)
        if (static_cast<int>(frame.size()) < model.NumBones) {
            error = "a frame holds fewer poses than the model has bones";
            return false;
        }
    ModelData& data = *model.DataOwner;
    for (int b = 0; b < model.NumBones; ++b) {
        Bone_t& bone = model.Bones[b];
        if (bone.Dummy || bone.Keys == nullptr || frames == 0)
            continue;
        BoneKeys_t& track = bone.Keys[action];
        track.Position = data.Allocate<float[3]>(static_cast<std::size_t>(frames));
        track.Rotation = data.Allocate<float[3]>(static_cast<std::size_t>(frames));
        track.Quaternion = data.Allocate<float[4]>(static_cast<std::size_t>(frames));
        for (int k = 0; k < frames; ++k) {
            const SmdBonePose& pose = staging.Frames[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)];
            std::memcpy(track.Position[k], pose.Position, sizeof(pose.Position));
            std::memcpy(track.Rotation[k], pose.Rotation, sizeof(pose.Rotation));
            AngleQuaternion(track.Rotation[k], track.Quaternion[k]);
        }
    }
    Action_t& out = model.Actions[action];
    out.HoldsLastKey = false;
    out.LockPositions = lockPositions;
    out.NumKeys = static_cast<std::int16_t>(frames);
    out.PlaySpeed = 0.3f;
    out.Positions = data.Allocate<float[3]>(static_cast<std::size_t>(frames));
    for (int j = 0; j < frames && model.NumBones > 0; ++j) {
        const int next = std::min(j + 1, frames - 1);
        for (int k = 0; k < 3; ++k)
            out.Positions[j][k] = staging.Frames[static_cast<std::size_t>(next)][0].Position[k] -
                                  staging.Frames[static_cast<std::size_t>(j)][0].Position[k];
    }
    model.NumLightMaps = static_cast<std::int16_t>(action + 1);
    return true;
}

}  // namespace Render::Models::Smd

namespace {

bool Report(const char* step, bool ok, const std::string& error)
{
    if (!ok)
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "[{}] ERROR: {}", step, error);
    return ok;
}

BMD* Slot(int slot)
{
    return (Models != nullptr && slot >= 0 && slot < kModelSlotCount) ? &Models[slot] : nullptr;
}

}  // namespace

bool FixupSMD()
{
    std::string error;
    return Report("FixupSMD", Render::Models::Smd::Fixup(SmdGroups, error), error);
}

bool SMD2BMDModel(int slot, int actionCount)
{
    BMD* model = Slot(slot);
    std::string error = "no model slot " + std::to_string(slot);
    return Report("SMD2BMDModel",
                  model != nullptr && Render::Models::Smd::BuildModel(SmdGroups, actionCount, *model, error), error);
}

bool SMD2BMDAnimation(int slot, bool lockPositions)
{
    BMD* model = Slot(slot);
    std::string error = "no model slot " + std::to_string(slot);
    return Report("SMD2BMDAnimation",
                  model != nullptr && Render::Models::Smd::AppendAnimation(SmdGroups, lockPositions, *model, error),
                  error);
}
