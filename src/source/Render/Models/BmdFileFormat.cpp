#include "Render/Models/BmdFileFormat.h"

#include <algorithm>
#include <cstring>

#include "Core/Math/LegacyMath.h"
#include "Render/Models/Cipher/BmdModulusCipher.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/TextureScript.h"

namespace Render::Models {

namespace {

constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kTriangleRecord = 64;
constexpr std::size_t kTriangleKept = 36;
constexpr std::size_t kVersion14Body = 42;

// Bounds-checked little-endian reader over the body.
class BodyReader {
public:
    explicit BodyReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] bool Has(std::size_t count) const { return m_bytes.size() - m_offset >= count; }
    [[nodiscard]] bool Failed() const { return m_failed; }

    std::uint8_t U8()
    {
        if (!Take(1))
            return 0;
        return m_bytes[m_offset++];
    }
    std::int16_t I16()
    {
        if (!Take(2))
            return 0;
        const auto value = static_cast<std::int16_t>(m_bytes[m_offset] | (m_bytes[m_offset + 1] << 8));
        m_offset += 2;
        return value;
    }
    float F32()
    {
        if (!Take(4))
            return 0.0f;
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | m_bytes[m_offset + static_cast<std::size_t>(i)];
        m_offset += 4;
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    }
    void Bytes(void* out, std::size_t count)
    {
        if (!Take(count))
            return;
        std::memcpy(out, m_bytes.data() + m_offset, count);
        m_offset += count;
    }
    void Skip(std::size_t count)
    {
        if (Take(count))
            m_offset += count;
    }

private:
    bool Take(std::size_t count)
    {
        if (m_failed || !Has(count)) {
            m_failed = true;
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
    bool m_failed = false;
};

class BodyWriter {
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void I16(std::int16_t value)
    {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    void F32(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Bytes(const void* data, std::size_t count)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), first, first + count);
    }
    void Zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    [[nodiscard]] std::size_t Size() const { return m_bytes.size(); }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

std::string CutPath(std::string_view path)
{
    return std::string(path.substr(0, 64));
}

std::string InvalidData(std::string_view path)
{
    return "[Open2] ERROR: Invalid model data in " + CutPath(path);
}

void ReadVec3(BodyReader& in, float (&out)[3])
{
    for (float& value : out)
        value = in.F32();
}

void ReadTriangle(BodyReader& in, Triangle_t& triangle)
{
    triangle.Polygon = in.U8();
    triangle.Padding = in.U8();
    for (auto& v : triangle.VertexIndex)
        v = in.I16();
    for (auto& v : triangle.NormalIndex)
        v = in.I16();
    for (auto& v : triangle.TexCoordIndex)
        v = in.I16();
    for (auto& v : triangle.EdgeTriangle)
        v = in.I16();
    triangle.Unused = in.I16();
    triangle.FacesAway = in.U8();
    triangle.Unused2 = in.U8();
    in.Skip(kTriangleRecord - kTriangleKept);
}

// Finds the named head, neck and spine chain and the ponytail.
void FindNamedBones(BMD& model)
{
    model.HeadIndex = model.NeckIndex = model.Spine1Index = model.SpineIndex = -1;
    auto valid = [&model](int index, std::string_view name) {
        if (index < 0 || index >= model.NumBones || model.Bones[index].Dummy)
            return false;
        const char* bone = model.Bones[index].Name;
        return name.empty() || std::string_view(bone, strnlen(bone, 32)) == name;
    };
    const int head = model.FindBone("Bip01 Head");
    if (valid(head, {})) {
        model.HeadIndex = static_cast<std::int16_t>(head);
        const int neck = model.Bones[head].Parent;
        if (valid(neck, "Bip01 Neck")) {
            model.NeckIndex = static_cast<std::int16_t>(neck);
            const int spine1 = model.Bones[neck].Parent;
            if (valid(spine1, "Bip01 Spine1")) {
                model.Spine1Index = static_cast<std::int16_t>(spine1);
                const int spine = model.Bones[spine1].Parent;
                if (valid(spine, "Bip01 Spine"))
                    model.SpineIndex = static_cast<std::int16_t>(spine);
            }
        }
    }
    model.PonytailIndex = static_cast<std::int16_t>(model.FindBone("Bip01 Ponytail1"));
}

// Parses the body into the model; false on a short body or bad counts.
bool ParseBody(std::span<const std::uint8_t> body, BMD& model)
{
    BodyReader in(body);
    char name[kNameBytes] = {};
    in.Bytes(name, kNameBytes);
    const std::int16_t meshes = in.I16();
    const std::int16_t bones = in.I16();
    const std::int16_t actions = in.I16();
    if (in.Failed() || meshes < 0 || bones < 0 || actions < 0 || bones > kMaxBones)
        return false;

    auto data = std::make_shared<ModelData>();
    model.DataOwner = data;
    std::memcpy(model.Name, name, kNameBytes);
    model.NumMeshes = meshes;
    model.NumBones = bones;
    model.NumActions = actions;
    model.Meshes = data->Allocate<_Mesh_t>(static_cast<std::size_t>(meshes));
    model.Bones = data->Allocate<Bone_t>(static_cast<std::size_t>(bones));
    model.Actions = data->Allocate<Action_t>(static_cast<std::size_t>(actions));
    model.Textures = data->Allocate<char[32]>(static_cast<std::size_t>(meshes));
    model.TextureBitmaps = data->Allocate<std::int32_t>(static_cast<std::size_t>(meshes));

    for (int m = 0; m < meshes; ++m) {
        _Mesh_t& mesh = model.Meshes[m];
        mesh.NumVertices = in.I16();
        mesh.NumNormals = in.I16();
        mesh.NumTexCoords = in.I16();
        mesh.NumTriangles = in.I16();
        mesh.Texture = in.I16();
        if (in.Failed() || mesh.NumVertices < 0 || mesh.NumNormals < 0 || mesh.NumTexCoords < 0 ||
            mesh.NumTriangles < 0)
            return false;
        const std::size_t need = 16u * static_cast<std::size_t>(mesh.NumVertices) +
                                 20u * static_cast<std::size_t>(mesh.NumNormals) +
                                 8u * static_cast<std::size_t>(mesh.NumTexCoords) +
                                 kTriangleRecord * static_cast<std::size_t>(mesh.NumTriangles) + kNameBytes;
        if (!in.Has(need))
            return false;
        mesh.Vertices = data->Allocate<Vertex_t>(static_cast<std::size_t>(mesh.NumVertices));
        for (int v = 0; v < mesh.NumVertices; ++v) {
            Vertex_t& vertex = mesh.Vertices[v];
            vertex.Node = in.I16();
            in.Skip(2);
            ReadVec3(in, vertex.Position);
            if (vertex.Node < 0 || vertex.Node >= bones)
                vertex.Node = 0;
        }
        mesh.Normals = data->Allocate<Normal_t>(static_cast<std::size_t>(mesh.NumNormals));
        for (int n = 0; n < mesh.NumNormals; ++n) {
            Normal_t& normal = mesh.Normals[n];
            normal.Node = in.I16();
            in.Skip(2);
            ReadVec3(in, normal.Normal);
            normal.BindVertex = in.I16();
            in.Skip(2);
            if (normal.Node < 0 || normal.Node >= bones)
                normal.Node = 0;
        }
        mesh.TexCoords = data->Allocate<TexCoord_t>(static_cast<std::size_t>(mesh.NumTexCoords));
        for (int t = 0; t < mesh.NumTexCoords; ++t) {
            mesh.TexCoords[t].U = in.F32();
            mesh.TexCoords[t].V = in.F32();
        }
        mesh.Triangles = data->Allocate<Triangle_t>(static_cast<std::size_t>(mesh.NumTriangles));
        for (int t = 0; t < mesh.NumTriangles; ++t)
            ReadTriangle(in, mesh.Triangles[t]);
        in.Bytes(model.Textures[m], kNameBytes);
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

    for (int a = 0; a < actions; ++a) {
        Action_t& action = model.Actions[a];
        action.NumKeys = in.I16();
        action.LockPositions = in.U8() != 0;
        if (in.Failed() || action.NumKeys < 0)
            return false;
        if (action.LockPositions && action.NumKeys > 0) {
            if (!in.Has(12u * static_cast<std::size_t>(action.NumKeys)))
                return false;
            action.Positions = data->Allocate<float[3]>(static_cast<std::size_t>(action.NumKeys));
            for (int k = 0; k < action.NumKeys; ++k)
                ReadVec3(in, action.Positions[k]);
        }
    }

    for (int b = 0; b < bones; ++b) {
        Bone_t& bone = model.Bones[b];
        bone.Dummy = in.U8() != 0;
        if (bone.Dummy) {
            bone.Parent = 0;
            continue;
        }
        in.Bytes(bone.Name, kNameBytes);
        bone.Parent = in.I16();
        if (in.Failed())
            return false;
        bone.Keys = data->Allocate<BoneKeys_t>(static_cast<std::size_t>(actions));
        for (int a = 0; a < actions; ++a) {
            const int keys = model.Actions[a].NumKeys;
            if (keys <= 0)
                continue;
            if (!in.Has(24u * static_cast<std::size_t>(keys)))
                return false;
            BoneKeys_t& track = bone.Keys[a];
            track.Position = data->Allocate<float[3]>(static_cast<std::size_t>(keys));
            track.Rotation = data->Allocate<float[3]>(static_cast<std::size_t>(keys));
            track.Quaternion = data->Allocate<float[4]>(static_cast<std::size_t>(keys));
            for (int k = 0; k < keys; ++k)
                ReadVec3(in, track.Position[k]);
            for (int k = 0; k < keys; ++k) {
                ReadVec3(in, track.Rotation[k]);
                AngleQuaternion(track.Rotation[k], track.Quaternion[k]);
            }
        }
    }
    if (in.Failed())
        return false;
    // A parent outside the bone list would send the evaluation astray: such
    // a bone hangs from the model's root transform instead.
    for (int b = 0; b < bones; ++b)
        if (model.Bones[b].Parent >= b)
            model.Bones[b].Parent = -1;

    FindNamedBones(model);
    model.Init(false);
    return true;
}

}  // namespace

std::optional<std::string> ReadModelFile(std::span<std::uint8_t> file, std::string_view path,
                                         const ModelFileKeys& keys, BMD& model)
{
    model.Release();
    if (file.size() < 4 || file[0] != 'B' || file[1] != 'M' || file[2] != 'D')
        return "[Open2] ERROR: Invalid file header (expected 'BMD') in file " + CutPath(path);
    const std::uint8_t version = file[3];
    auto readSize = [&file]() {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(file[4]) | (static_cast<std::uint32_t>(file[5]) << 8) |
                                         (static_cast<std::uint32_t>(file[6]) << 16) |
                                         (static_cast<std::uint32_t>(file[7]) << 24));
    };
    std::vector<std::uint8_t> unscrambled;
    std::span<const std::uint8_t> body;
    switch (version) {
    case 10:
        body = file.subspan(4);
        break;
    case 12: {
        if (file.size() < 8)
            return "[Open2] ERROR: Version 12 model without its size in " + CutPath(path);
        const std::int32_t size = readSize();
        if (size < 0 || static_cast<std::size_t>(size) > file.size() - 8)
            return "[Open2] ERROR: Invalid version 12 model size in " + CutPath(path);
        if (!keys.scrambler)
            return "[Open2] ERROR: " + keys.scramblerError + "; cannot read " + CutPath(path);
        unscrambled = BmdScrambler::Unscramble(file.subspan(8, static_cast<std::size_t>(size)), *keys.scrambler);
        body = unscrambled;
        break;
    }
    case 14: {
        if (!keys.firstStageKey)
            return "[Open2] ERROR: " + keys.firstStageKeyError + "; cannot read " + CutPath(path);
        const std::int32_t size = file.size() >= 8 ? readSize() : -1;
        if (file.size() < 8 || size < 0 || static_cast<std::size_t>(size) > file.size() - 8 ||
            !BmdModulusCipher::DecryptInPlace(file.data() + 8, static_cast<std::size_t>(size), *keys.firstStageKey))
            return "[Open2] ERROR: Invalid version 14 model data in " + CutPath(path);
        body = std::span<const std::uint8_t>(file).subspan(kVersion14Body);
        break;
    }
    default:
        return "[Open2] Unknown BMD version: " + std::to_string(version) + " in " + CutPath(path);
    }
    model.Version = version;
    if (!ParseBody(body, model)) {
        model.Release();
        model.Version = 0;
        return InvalidData(path);
    }
    model.Loaded = true;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> WriteModelBody(const BMD& model, std::string& error)
{
    if (model.NumMeshes < 0 || model.NumBones < 0 || model.NumActions < 0) {
        error = "negative counts";
        return std::nullopt;
    }
    BodyWriter out;
    out.Bytes(model.Name, kNameBytes);
    out.I16(model.NumMeshes);
    out.I16(model.NumBones);
    out.I16(model.NumActions);
    for (int m = 0; m < model.NumMeshes; ++m) {
        const _Mesh_t& mesh = model.Meshes[m];
        const std::size_t size = out.Size() + 10 + 16u * std::max<int>(mesh.NumVertices, 0) +
                                 20u * std::max<int>(mesh.NumNormals, 0) + 8u * std::max<int>(mesh.NumTexCoords, 0) +
                                 kTriangleRecord * std::max<int>(mesh.NumTriangles, 0) + kNameBytes;
        if (size > kMaxSavedBody) {
            error = "the body is larger than " + std::to_string(kMaxSavedBody) + " bytes";
            return std::nullopt;
        }
        out.I16(mesh.NumVertices);
        out.I16(mesh.NumNormals);
        out.I16(mesh.NumTexCoords);
        out.I16(mesh.NumTriangles);
        out.I16(mesh.Texture);
        for (int v = 0; v < mesh.NumVertices; ++v) {
            out.I16(mesh.Vertices[v].Node);
            out.Zeros(2);
            for (float value : mesh.Vertices[v].Position)
                out.F32(value);
        }
        for (int n = 0; n < mesh.NumNormals; ++n) {
            out.I16(mesh.Normals[n].Node);
            out.Zeros(2);
            for (float value : mesh.Normals[n].Normal)
                out.F32(value);
            out.I16(mesh.Normals[n].BindVertex);
            out.Zeros(2);
        }
        for (int t = 0; t < mesh.NumTexCoords; ++t) {
            out.F32(mesh.TexCoords[t].U);
            out.F32(mesh.TexCoords[t].V);
        }
        for (int t = 0; t < mesh.NumTriangles; ++t) {
            const Triangle_t& triangle = mesh.Triangles[t];
            out.U8(triangle.Polygon);
            out.U8(triangle.Padding);
            for (auto v : triangle.VertexIndex)
                out.I16(v);
            for (auto v : triangle.NormalIndex)
                out.I16(v);
            for (auto v : triangle.TexCoordIndex)
                out.I16(v);
            for (auto v : triangle.EdgeTriangle)
                out.I16(v);
            out.I16(triangle.Unused);
            out.U8(triangle.FacesAway);
            out.U8(triangle.Unused2);
            out.Zeros(kTriangleRecord - kTriangleKept);
        }
        if (model.Textures != nullptr)
            out.Bytes(model.Textures[m], kNameBytes);
        else
            out.Zeros(kNameBytes);
    }
    for (int a = 0; a < model.NumActions; ++a) {
        const Action_t& action = model.Actions[a];
        out.I16(action.NumKeys);
        out.U8(action.LockPositions ? 1 : 0);
        if (action.LockPositions && action.Positions != nullptr)
            for (int k = 0; k < action.NumKeys; ++k)
                for (float value : action.Positions[k])
                    out.F32(value);
    }
    for (int b = 0; b < model.NumBones; ++b) {
        const Bone_t& bone = model.Bones[b];
        out.U8(bone.Dummy ? 1 : 0);
        if (bone.Dummy)
            continue;
        out.Bytes(bone.Name, kNameBytes);
        out.I16(bone.Parent);
        for (int a = 0; a < model.NumActions; ++a) {
            const int keys = model.Actions[a].NumKeys;
            const BoneKeys_t* track = bone.Keys != nullptr ? &bone.Keys[a] : nullptr;
            for (int k = 0; k < keys; ++k)
                for (int c = 0; c < 3; ++c)
                    out.F32(track != nullptr && track->Position != nullptr ? track->Position[k][c] : 0.0f);
            for (int k = 0; k < keys; ++k)
                for (int c = 0; c < 3; ++c)
                    out.F32(track != nullptr && track->Rotation != nullptr ? track->Rotation[k][c] : 0.0f);
        }
        if (out.Size() > kMaxSavedBody)
            break;
    }
    if (out.Size() > kMaxSavedBody) {
        error = "the body is larger than " + std::to_string(kMaxSavedBody) + " bytes";
        return std::nullopt;
    }
    return out.Take();
}

std::optional<std::vector<std::uint8_t>> WriteVersion12File(std::span<const std::uint8_t> body,
                                                            const ModelFileKeys& keys, std::string& error)
{
    if (!keys.scrambler) {
        error = keys.scramblerError;
        return std::nullopt;
    }
    std::vector<std::uint8_t> file = {'B', 'M', 'D', 12};
    const auto size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    const auto scrambled = BmdScrambler::Scramble(body, *keys.scrambler);
    file.insert(file.end(), scrambled.begin(), scrambled.end());
    return file;
}

}  // namespace Render::Models
