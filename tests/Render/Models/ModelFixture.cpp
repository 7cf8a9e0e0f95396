#include "Render/Models/ModelFixture.h"

#include <cstring>
#include <memory>

#include "Core/Math/LegacyMath.h"
#include "Render/Models/ModelData.h"
#include "Render/Textures/TextureScript.h"

namespace vaar::test {

namespace {

class Bytes {
public:
    void U8(std::uint8_t v) { out.push_back(v); }
    void I16(std::int16_t v)
    {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF));
    }
    void F32(float v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i)
            U8(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Name(const std::string& text)
    {
        for (std::size_t i = 0; i < 32; ++i)
            U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    }
    void Zeros(int n)
    {
        for (int i = 0; i < n; ++i)
            U8(0);
    }
    std::vector<std::uint8_t> out;
};

}  // namespace

void BuildModel(const ModelRecipe& recipe, BMD& model)
{
    model.Release();
    auto data = std::make_shared<Render::Models::ModelData>();
    model.DataOwner = data;
    std::strncpy(model.Name, recipe.name.c_str(), 31);
    model.NumMeshes = static_cast<std::int16_t>(recipe.meshes.size());
    model.NumBones = static_cast<std::int16_t>(recipe.bones.size());
    model.NumActions = static_cast<std::int16_t>(recipe.actions.size());
    model.Meshes = data->Allocate<_Mesh_t>(recipe.meshes.size());
    model.Bones = data->Allocate<Bone_t>(recipe.bones.size());
    model.Actions = data->Allocate<Action_t>(recipe.actions.size());
    model.Textures = data->Allocate<char[32]>(recipe.meshes.size());
    model.TextureBitmaps = data->Allocate<std::int32_t>(recipe.meshes.size());
    for (std::size_t m = 0; m < recipe.meshes.size(); ++m) {
        const MeshSpec& in = recipe.meshes[m];
        _Mesh_t& mesh = model.Meshes[m];
        mesh.Texture = in.textureSlot;
        mesh.NumVertices = static_cast<std::int16_t>(in.vertices.size());
        mesh.NumNormals = static_cast<std::int16_t>(in.normals.size());
        mesh.NumTexCoords = static_cast<std::int16_t>(in.texCoords.size());
        mesh.NumTriangles = static_cast<std::int16_t>(in.triangles.size());
        mesh.Vertices = data->Allocate<Vertex_t>(in.vertices.size());
        std::copy(in.vertices.begin(), in.vertices.end(), mesh.Vertices);
        mesh.Normals = data->Allocate<Normal_t>(in.normals.size());
        std::copy(in.normals.begin(), in.normals.end(), mesh.Normals);
        mesh.TexCoords = data->Allocate<TexCoord_t>(in.texCoords.size());
        std::copy(in.texCoords.begin(), in.texCoords.end(), mesh.TexCoords);
        mesh.Triangles = data->Allocate<Triangle_t>(in.triangles.size());
        std::copy(in.triangles.begin(), in.triangles.end(), mesh.Triangles);
        std::strncpy(model.Textures[m], in.texture.c_str(), 31);
    }
    for (std::size_t a = 0; a < recipe.actions.size(); ++a) {
        Action_t& action = model.Actions[a];
        action.NumKeys = static_cast<std::int16_t>(recipe.actions[a].keys);
        action.LockPositions = recipe.actions[a].lock;
        if (action.LockPositions && action.NumKeys > 0) {
            action.Positions = data->Allocate<float[3]>(static_cast<std::size_t>(action.NumKeys));
            for (int k = 0; k < action.NumKeys && k < static_cast<int>(recipe.actions[a].positions.size()); ++k)
                std::memcpy(action.Positions[k], recipe.actions[a].positions[k].data(), 12);
        }
    }
    for (std::size_t b = 0; b < recipe.bones.size(); ++b) {
        const BoneSpec& in = recipe.bones[b];
        Bone_t& bone = model.Bones[b];
        bone.Dummy = in.dummy;
        if (in.dummy) {
            bone.Parent = 0;
            continue;
        }
        std::strncpy(bone.Name, in.name.c_str(), 31);
        bone.Parent = in.parent;
        bone.Keys = data->Allocate<BoneKeys_t>(recipe.actions.size());
        for (std::size_t a = 0; a < recipe.actions.size(); ++a) {
            const int keys = recipe.actions[a].keys;
            if (keys <= 0)
                continue;
            BoneKeys_t& track = bone.Keys[a];
            track.Position = data->Allocate<float[3]>(static_cast<std::size_t>(keys));
            track.Rotation = data->Allocate<float[3]>(static_cast<std::size_t>(keys));
            track.Quaternion = data->Allocate<float[4]>(static_cast<std::size_t>(keys));
            for (int k = 0; k < keys; ++k) {
                const KeySpec key = a < in.keys.size() && k < static_cast<int>(in.keys[a].size()) ? in.keys[a][k]
                                                                                                   : KeySpec{};
                std::memcpy(track.Position[k], key.position.data(), 12);
                std::memcpy(track.Rotation[k], key.rotation.data(), 12);
                AngleQuaternion(track.Rotation[k], track.Quaternion[k]);
            }
        }
    }
    model.Init(false);
    model.Loaded = true;
}

std::vector<std::uint8_t> ModelBody(const ModelRecipe& recipe)
{
    Bytes b;
    b.Name(recipe.name);
    b.I16(static_cast<std::int16_t>(recipe.meshes.size()));
    b.I16(static_cast<std::int16_t>(recipe.bones.size()));
    b.I16(static_cast<std::int16_t>(recipe.actions.size()));
    for (const MeshSpec& mesh : recipe.meshes) {
        b.I16(static_cast<std::int16_t>(mesh.vertices.size()));
        b.I16(static_cast<std::int16_t>(mesh.normals.size()));
        b.I16(static_cast<std::int16_t>(mesh.texCoords.size()));
        b.I16(static_cast<std::int16_t>(mesh.triangles.size()));
        b.I16(mesh.textureSlot);
        for (const Vertex_t& v : mesh.vertices) {
            b.I16(v.Node);
            b.Zeros(2);
            for (float f : v.Position)
                b.F32(f);
        }
        for (const Normal_t& n : mesh.normals) {
            b.I16(n.Node);
            b.Zeros(2);
            for (float f : n.Normal)
                b.F32(f);
            b.I16(n.BindVertex);
            b.Zeros(2);
        }
        for (const TexCoord_t& t : mesh.texCoords) {
            b.F32(t.U);
            b.F32(t.V);
        }
        for (const Triangle_t& t : mesh.triangles) {
            b.U8(t.Polygon);
            b.U8(0);
            for (auto v : t.VertexIndex)
                b.I16(v);
            for (auto v : t.NormalIndex)
                b.I16(v);
            for (auto v : t.TexCoordIndex)
                b.I16(v);
            for (auto v : t.EdgeTriangle)
                b.I16(v);
            b.I16(0);
            b.U8(t.FacesAway);
            b.U8(0);
            b.Zeros(28);
        }
        b.Name(mesh.texture);
    }
    for (const ActionSpec& action : recipe.actions) {
        b.I16(static_cast<std::int16_t>(action.keys));
        b.U8(action.lock ? 1 : 0);
        if (action.lock)
            for (int k = 0; k < action.keys; ++k)
                for (int c = 0; c < 3; ++c)
                    b.F32(k < static_cast<int>(action.positions.size()) ? action.positions[k][c] : 0.0f);
    }
    for (const BoneSpec& bone : recipe.bones) {
        b.U8(bone.dummy ? 1 : 0);
        if (bone.dummy)
            continue;
        b.Name(bone.name);
        b.I16(bone.parent);
        for (std::size_t a = 0; a < recipe.actions.size(); ++a) {
            const int keys = recipe.actions[a].keys;
            auto key = [&](int k) {
                return a < bone.keys.size() && k < static_cast<int>(bone.keys[a].size()) ? bone.keys[a][k]
                                                                                         : KeySpec{};
            };
            for (int k = 0; k < keys; ++k)
                for (float f : key(k).position)
                    b.F32(f);
            for (int k = 0; k < keys; ++k)
                for (float f : key(k).rotation)
                    b.F32(f);
        }
    }
    return b.out;
}

std::vector<std::uint8_t> Version10File(const ModelRecipe& recipe)
{
    std::vector<std::uint8_t> file = {'B', 'M', 'D', 10};
    const auto body = ModelBody(recipe);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Triangle_t MakeTriangle(std::int16_t a, std::int16_t b, std::int16_t c)
{
    Triangle_t t;
    t.Polygon = 3;
    const std::int16_t corners[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        t.VertexIndex[k] = corners[k];
        t.NormalIndex[k] = corners[k];
        t.TexCoordIndex[k] = corners[k];
        t.EdgeTriangle[k] = -1;
    }
    return t;
}

ModelRecipe SmallModel()
{
    ModelRecipe recipe;
    recipe.name = "small";
    MeshSpec mesh;
    mesh.texture = "skin_R.jpg";
    mesh.vertices = {{0, {1, 0, 0}}, {1, {0, 1, 0}}, {1, {0, 0, 1}}};
    mesh.normals = {{0, {0, 0, 1}, 0}, {1, {1, 0, 0}, 1}, {1, {0, 1, 0}, 2}};
    mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}};
    mesh.triangles = {MakeTriangle(0, 1, 2)};
    recipe.meshes.push_back(mesh);
    recipe.actions = {{3, false, {}}, {4, true, {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 2, 3}}}};
    BoneSpec root{"Bip01", -1, false, {}};
    root.keys = {{{{0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 0, 1.5707964f}}, {{20, 0, 0}, {0, 0, 3.1415927f}}},
                 {{{5, 6, 7}, {0, 0, 0}}, {{8, 9, 10}, {0, 0, 0}}, {{11, 12, 13}, {0, 0, 0}}, {{5, 6, 7}, {0, 0, 0}}}};
    BoneSpec head{"Bip01 Head", 0, false, {}};
    head.keys = {{{{0, 0, 2}, {0, 0, 0}}, {{0, 0, 2}, {0, 0, 0}}, {{0, 0, 2}, {0, 0, 0}}},
                 {{{0, 0, 3}, {0, 0, 0}}, {{0, 0, 3}, {0, 0, 0}}, {{0, 0, 3}, {0, 0, 0}}, {{0, 0, 3}, {0, 0, 0}}}};
    recipe.bones = {root, head};
    return recipe;
}

}  // namespace vaar::test
