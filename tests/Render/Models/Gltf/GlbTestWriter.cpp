#include "Render/Models/Gltf/GlbTestWriter.h"

#include <cstring>
#include <memory>

#include <zlib.h>

namespace vaar::test {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

int ComponentsOf(const std::string& type)
{
    if (type == "SCALAR")
        return 1;
    if (type == "VEC2")
        return 2;
    if (type == "VEC3")
        return 3;
    if (type == "VEC4")
        return 4;
    if (type == "MAT4")
        return 16;
    return 1;
}

std::string Base64(std::span<const std::uint8_t> bytes)
{
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = bytes[i];
        const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t triple = (a << 16) | (b << 8) | c;
        out += kDigits[(triple >> 18) & 63];
        out += kDigits[(triple >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(triple >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[triple & 63] : '=';
    }
    return out;
}

}  // namespace

GlbScene::GlbScene()
{
    json = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", nlohmann::json::array()}}}}};
}

int GlbScene::View(const void* data, std::size_t bytes)
{
    while (bin.size() % 4 != 0)
        bin.push_back(0);
    const std::size_t offset = bin.size();
    const auto* first = static_cast<const std::uint8_t*>(data);
    bin.insert(bin.end(), first, first + bytes);
    return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
}

int GlbScene::Floats(std::span<const float> values, const char* type)
{
    const int view = View(values.data(), values.size_bytes());
    const auto count = values.size() / static_cast<std::size_t>(ComponentsOf(type));
    return Append("accessors", {{"bufferView", view}, {"componentType", 5126}, {"count", count}, {"type", type}});
}

int GlbScene::Integers(std::span<const std::uint32_t> values, int componentType, const char* type, bool normalized)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t v : values) {
        const int size = componentType == 5121 ? 1 : componentType == 5123 ? 2 : 4;
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    const int view = View(bytes.data(), bytes.size());
    const auto count = values.size() / static_cast<std::size_t>(ComponentsOf(type));
    nlohmann::json accessor = {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
    if (normalized)
        accessor["normalized"] = true;
    return Append("accessors", accessor);
}

int GlbScene::Append(const char* array, nlohmann::json item)
{
    auto& list = json[array];
    if (!list.is_array())
        list = nlohmann::json::array();
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

std::vector<std::uint8_t> GlbScene::Glb() const
{
    nlohmann::json document = json;
    std::vector<std::uint8_t> payload = bin;
    while (payload.size() % 4 != 0)
        payload.push_back(0);
    if (!document.contains("buffers"))
        document["buffers"] = {{{"byteLength", bin.size()}}};
    std::string text = document.dump();
    while (text.size() % 4 != 0)
        text += ' ';
    std::vector<std::uint8_t> out;
    PutU32(out, 0x46546C67);
    PutU32(out, 2);
    PutU32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + payload.size()));
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    PutU32(out, 0x4E4F534A);
    out.insert(out.end(), text.begin(), text.end());
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    PutU32(out, 0x004E4942);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::string GlbScene::JsonWithDataUri() const
{
    nlohmann::json document = json;
    document["buffers"] = {
        {{"byteLength", bin.size()}, {"uri", "data:application/octet-stream;base64," + Base64(bin)}}};
    return document.dump();
}

int AddSkin(GlbScene& scene, const std::vector<JointSpec>& joints)
{
    const int first = scene.json.contains("nodes") ? static_cast<int>(scene.json["nodes"].size()) : 0;
    std::vector<float> inverseBinds;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        nlohmann::json node = {{"name", joints[i].name}};
        if (joints[i].translation != std::array<float, 3>{})
            node["translation"] = joints[i].translation;
        scene.Append("nodes", node);
        std::array<float, 3> world{};
        for (int j = static_cast<int>(i); j != -1; j = joints[static_cast<std::size_t>(j)].parent)
            for (int k = 0; k < 3; ++k)
                world[static_cast<std::size_t>(k)] += joints[static_cast<std::size_t>(j)].translation[static_cast<std::size_t>(k)];
        const float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -world[0], -world[1], -world[2], 1};
        inverseBinds.insert(inverseBinds.end(), matrix, matrix + 16);
    }
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        list.push_back(first + static_cast<int>(i));
        if (joints[i].parent >= 0)
            scene.json["nodes"][static_cast<std::size_t>(first + joints[i].parent)]["children"].push_back(
                first + static_cast<int>(i));
        else
            scene.json["scenes"][0]["nodes"].push_back(first + static_cast<int>(i));
    }
    const int accessor = scene.Floats(inverseBinds, "MAT4");
    scene.Append("skins", {{"joints", list}, {"inverseBindMatrices", accessor}});
    return first;
}

int AddMeshNode(GlbScene& scene, const std::vector<PrimitiveSpec>& primitives, const std::string& name,
                const nlohmann::json& extras)
{
    nlohmann::json list = nlohmann::json::array();
    for (const PrimitiveSpec& p : primitives) {
        const std::size_t n = p.positions.size();
        std::vector<float> positions, normals, texCoords, weights;
        std::vector<std::uint32_t> joints;
        for (std::size_t v = 0; v < n; ++v) {
            positions.insert(positions.end(), p.positions[v].begin(), p.positions[v].end());
            const auto normal = v < p.normals.size() ? p.normals[v] : std::array<float, 3>{0, 0, 1};
            normals.insert(normals.end(), normal.begin(), normal.end());
            const auto uv = v < p.texCoords.size() ? p.texCoords[v] : std::array<float, 2>{};
            texCoords.insert(texCoords.end(), uv.begin(), uv.end());
            const auto j = v < p.joints.size() ? p.joints[v] : std::array<std::uint32_t, 4>{};
            joints.insert(joints.end(), j.begin(), j.end());
            const auto w = v < p.weights.size() ? p.weights[v] : std::array<float, 4>{1, 0, 0, 0};
            weights.insert(weights.end(), w.begin(), w.end());
        }
        nlohmann::json attributes = {
            {"POSITION", scene.Floats(positions, "VEC3")},
            {"NORMAL", scene.Floats(normals, "VEC3")},
            {"TEXCOORD_0", scene.Floats(texCoords, "VEC2")},
            {"JOINTS_0", scene.Integers(joints, 5121, "VEC4")},
            {"WEIGHTS_0", scene.Floats(weights, "VEC4")},
        };
        nlohmann::json primitive = {{"attributes", attributes},
                                    {"indices", scene.Integers(p.indices, 5125, "SCALAR")}};
        if (p.material >= 0)
            primitive["material"] = p.material;
        if (!p.extras.is_null())
            primitive["extras"] = p.extras;
        list.push_back(primitive);
    }
    const int mesh = scene.Append("meshes", {{"primitives", list}});
    nlohmann::json node = {{"name", name}, {"mesh", mesh}, {"skin", 0}};
    if (!extras.is_null())
        node["extras"] = extras;
    const int index = scene.Append("nodes", node);
    scene.json["scenes"][0]["nodes"].push_back(index);
    return index;
}

PrimitiveSpec Triangle()
{
    PrimitiveSpec p;
    p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    p.texCoords = {{0, 0}, {1, 0}, {0, 1}};
    p.indices = {0, 1, 2};
    return p;
}

PrimitiveSpec SeparateTriangles(int count)
{
    PrimitiveSpec p;
    for (int t = 0; t < count; ++t) {
        const auto x = static_cast<float>(t);
        p.positions.push_back({x, 0, 0});
        p.positions.push_back({x + 1, 0, 0});
        p.positions.push_back({x, 1, 0});
        for (std::uint32_t k = 0; k < 3; ++k)
            p.indices.push_back(static_cast<std::uint32_t>(3 * t) + k);
    }
    return p;
}

int AddAnimation(GlbScene& scene, const std::string& name, const std::vector<ChannelSpec>& channels)
{
    nlohmann::json samplers = nlohmann::json::array();
    nlohmann::json list = nlohmann::json::array();
    for (const ChannelSpec& c : channels) {
        const int input = scene.Floats(c.times, "SCALAR");
        const char* type = c.path == "rotation" ? "VEC4" : "VEC3";
        const int output = scene.Floats(c.values, c.values.size() % (c.path == "rotation" ? 4 : 3) == 0 ? type : "SCALAR");
        samplers.push_back({{"input", input}, {"output", output}, {"interpolation", c.interpolation}});
        list.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", c.node}, {"path", c.path}}}});
    }
    return scene.Append("animations", {{"name", name}, {"samplers", samplers}, {"channels", list}});
}

int AddEmbeddedTexture(GlbScene& scene, std::span<const std::uint8_t> bytes, const std::string& mimeType,
                       const std::string& name)
{
    const int view = scene.View(bytes.data(), bytes.size());
    nlohmann::json image = {{"bufferView", view}, {"mimeType", mimeType}};
    if (!name.empty())
        image["name"] = name;
    const int index = scene.Append("images", image);
    return scene.Append("textures", {{"source", index}});
}

std::vector<std::uint8_t> PngBytes(int width, int height, PngKind kind, std::array<std::uint8_t, 4> colour)
{
    const int channels = kind == PngKind::Rgba ? 4 : kind == PngKind::Rgb ? 3 : 1;
    const std::uint8_t colourType = kind == PngKind::Rgba ? 6 : kind == PngKind::Rgb ? 2 : kind == PngKind::Grey ? 0 : 3;
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                raw.push_back(kind == PngKind::Palette ? 0 : colour[static_cast<std::size_t>(c)]);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto chunk = [&out](const char* type, const std::vector<std::uint8_t>& data) {
        const auto size = static_cast<std::uint32_t>(data.size());
        for (int i = 3; i >= 0; --i)
            out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const auto crc = static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
        for (int i = 3; i >= 0; --i)
            out.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    };
    std::vector<std::uint8_t> header;
    for (const int v : {width, height})
        for (int i = 3; i >= 0; --i)
            header.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    chunk("IHDR", header);
    if (kind == PngKind::Palette)
        chunk("PLTE", {colour[0], colour[1], colour[2]});
    chunk("IDAT", packed);
    chunk("IEND", {});
    return out;
}

std::vector<std::uint8_t> PngBytes(int width, int height, bool alpha, std::array<std::uint8_t, 4> colour)
{
    return PngBytes(width, height, alpha ? PngKind::Rgba : PngKind::Rgb, colour);
}

}  // namespace vaar::test
