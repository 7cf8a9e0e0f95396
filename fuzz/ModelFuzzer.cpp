// Model files: the first byte picks the target, the rest is its input.
//   0..2  ReadModelFile on "BMD" + version 10, 12 or 14 + the rest
//   3     ReadModelFile on the rest as a whole file
//   4     BmdModulusCipher::DecryptInPlace on the rest
//   5     LoadGlbIntoBmd on the rest as a glTF or GLB file, replacing a
//         two-bone model ("Bip01", "Bip01 Head") with two actions
// Whatever reads must write a body that reads back; a replaced model must
// hold what its skinned model describes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Render/Models/BmdFileFormat.h"
#include "Render/Models/Cipher/BmdModulusCipher.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/Gltf/Internal/GlbLoaderState.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ZzzBMD.h"

namespace {

Render::Models::ModelFileKeys Keys()
{
    Render::Models::ModelFileKeys keys;
    Render::Models::ScramblerKeys scrambler;
    for (std::size_t i = 0; i < 16; ++i)
        scrambler.table[i] = static_cast<std::uint8_t>(i * 29 + 7);
    scrambler.start = 0x5e;
    scrambler.addend = 0x3d;
    keys.scrambler = scrambler;
    keys.firstStageKey = Render::Models::BmdModulusCipher::DefaultFirstStageKey();
    return keys;
}

// The legacy model a GLB file replaces: two bones, one action of three
// keys and one of four with locked positions, one triangle.
void BuildLegacyModel(BMD& model)
{
    auto data = std::make_shared<Render::Models::ModelData>();
    model.DataOwner = data;
    model.NumBones = 2;
    model.NumActions = 2;
    model.NumMeshes = 1;
    model.Bones = data->Allocate<Bone_t>(2);
    model.Actions = data->Allocate<Action_t>(2);
    model.Meshes = data->Allocate<_Mesh_t>(1);
    model.Textures = data->Allocate<char[32]>(1);
    model.TextureBitmaps = data->Allocate<std::int32_t>(1);
    const char* names[2] = {"Bip01", "Bip01 Head"};
    const int keys[2] = {3, 4};
    for (int a = 0; a < 2; ++a) {
        model.Actions[a].NumKeys = static_cast<std::int16_t>(keys[a]);
        model.Actions[a].LockPositions = a == 1;
    }
    for (int b = 0; b < 2; ++b) {
        Bone_t& bone = model.Bones[b];
        std::strcpy(bone.Name, names[b]);
        bone.Parent = static_cast<std::int16_t>(b - 1);
        bone.Keys = data->Allocate<BoneKeys_t>(2);
        for (int a = 0; a < 2; ++a) {
            bone.Keys[a].Position = data->Allocate<float[3]>(static_cast<std::size_t>(keys[a]));
            bone.Keys[a].Rotation = data->Allocate<float[3]>(static_cast<std::size_t>(keys[a]));
            bone.Keys[a].Quaternion = data->Allocate<float[4]>(static_cast<std::size_t>(keys[a]));
        }
    }
    _Mesh_t& mesh = model.Meshes[0];
    mesh.NumVertices = mesh.NumNormals = mesh.NumTexCoords = 3;
    mesh.NumTriangles = 1;
    mesh.Vertices = data->Allocate<Vertex_t>(3);
    mesh.Normals = data->Allocate<Normal_t>(3);
    mesh.TexCoords = data->Allocate<TexCoord_t>(3);
    mesh.Triangles = data->Allocate<Triangle_t>(1);
    mesh.Triangles[0].Polygon = 3;
    mesh.Triangles[0].VertexIndex[1] = 1;
    mesh.Triangles[0].VertexIndex[2] = 2;
    model.Loaded = true;
}

void ReplaceByGlb(const std::vector<std::uint8_t>& file)
{
    BMD model;
    BuildLegacyModel(model);
    Render::Models::Gltf::ActionClips clips;
    clips[1] = {"", 2.0f};
    std::string error;
    if (!Render::Models::Gltf::Internal::LoadGlbBytesIntoBmd(model, file, "fuzz.glb", clips, error, {})) {
        if (error.empty() || model.GltfModel != nullptr || model.NumBones != 2)
            __builtin_trap();
        return;
    }
    const auto& skinned = *model.GltfModel;
    if (skinned.joints.size() != static_cast<std::size_t>(model.NumBones) ||
        skinned.meshVertices.size() != static_cast<std::size_t>(model.NumMeshes) || model.NumMeshes < 1 ||
        model.NumMeshes > 50)
        __builtin_trap();
    for (int m = 0; m < model.NumMeshes; ++m) {
        const _Mesh_t& mesh = model.Meshes[m];
        for (int t = 0; t < mesh.NumTriangles; ++t)
            for (int k = 0; k < 3; ++k)
                if (mesh.Triangles[t].VertexIndex[k] < 0 || mesh.Triangles[t].VertexIndex[k] >= mesh.NumVertices)
                    __builtin_trap();
        for (int v = 0; v < mesh.NumVertices; ++v)
            if (mesh.Vertices[v].Node < 0 || mesh.Vertices[v].Node >= model.NumBones)
                __builtin_trap();
    }
    // Sampling and skinning the rest pose must stay within the joints.
    const auto rest = skinned.RestPose();
    for (std::size_t j = 0; j < skinned.joints.size(); ++j) {
        Render::Models::Gltf::JointPose pose;
        skinned.SampleJoint(static_cast<int>(j), 1, 1.5f, 3, pose);
    }
    float out[3];
    for (std::size_t m = 0; m < skinned.meshVertices.size(); ++m)
        for (std::size_t v = 0; v < skinned.meshVertices[m].size(); ++v)
            skinned.SkinPosition(static_cast<int>(m), static_cast<int>(v),
                                 reinterpret_cast<const float(*)[3][4]>(rest.data()), 1.0f, 0.0f, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto keys = Keys();
    const std::uint8_t target = data[0] % 6;
    std::vector<std::uint8_t> rest(data + 1, data + size);
    if (target == 5) {
        ReplaceByGlb(rest);
        return 0;
    }
    if (target == 4) {
        (void)Render::Models::BmdModulusCipher::DecryptInPlace(rest.data(), rest.size(), *keys.firstStageKey);
        return 0;
    }
    std::vector<std::uint8_t> file;
    if (target < 3) {
        const std::uint8_t versions[3] = {10, 12, 14};
        file = {'B', 'M', 'D', versions[target]};
    }
    file.insert(file.end(), rest.begin(), rest.end());
    BMD model;
    if (Render::Models::ReadModelFile(file, "fuzz.bmd", keys, model))
        return 0;
    std::string error;
    const auto body = Render::Models::WriteModelBody(model, error);
    if (!body)
        return 0;
    std::vector<std::uint8_t> again = {'B', 'M', 'D', 10};
    again.insert(again.end(), body->begin(), body->end());
    BMD reread;
    if (Render::Models::ReadModelFile(again, "again.bmd", keys, reread))
        __builtin_trap();
    return 0;
}
