// Reading a glTF document from memory and checking it before the loader
// trusts any index or byte range in it.

#include "Render/Models/Gltf/Internal/GltfDocument.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace Render::Models::Gltf::Internal {

namespace {

constexpr std::uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinChunk = 0x004E4942;

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// The GLB container: its JSON text and the size of its binary chunk (none
// when it has none). False for a container that is cut short or malformed.
bool SplitGlb(std::span<const std::uint8_t> bytes, std::string_view& json, std::optional<std::size_t>& binSize)
{
    if (bytes.size() < 20 || ReadU32(bytes, 4) != 2)
        return false;
    const std::size_t length = ReadU32(bytes, 8);
    if (length > bytes.size() || length < 20)
        return false;
    const std::size_t jsonLength = ReadU32(bytes, 12);
    if (ReadU32(bytes, 16) != kJsonChunk || jsonLength > length - 20)
        return false;
    json = std::string_view(reinterpret_cast<const char*>(bytes.data() + 20), jsonLength);
    const std::size_t binAt = 20 + jsonLength;
    if (binAt + 8 <= length) {
        const std::size_t binLength = ReadU32(bytes, binAt);
        if (ReadU32(bytes, binAt + 4) != kBinChunk || binLength > length - binAt - 8)
            return false;
        binSize = binLength;
    }
    return true;
}

bool RefuseFileExists(const std::string&, void*) { return false; }
std::string KeepPath(const std::string& path, void*) { return path; }
bool RefuseRead(std::vector<unsigned char>*, std::string* error, const std::string&, void*)
{
    if (error != nullptr)
        *error += "outside files are not read\n";
    return false;
}
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Images stay encoded: the embedded textures decode them when the model's
// textures are opened.
bool KeepImageEncoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                      void*)
{
    return true;
}

int ComponentBytes(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

template <typename T>
bool InRange(int index, const std::vector<T>& list)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

template <typename T>
bool OptionalInRange(int index, const std::vector<T>& list)
{
    return index == -1 || InRange(index, list);
}

// The byte range [offset, offset + length) lies within a view.
bool ViewHolds(const tinygltf::Model& model, int view, std::uint64_t offset, std::uint64_t length)
{
    if (!InRange(view, model.bufferViews))
        return false;
    const tinygltf::BufferView& v = model.bufferViews[static_cast<std::size_t>(view)];
    return offset <= v.byteLength && length <= v.byteLength - offset;
}

bool AccessorValid(const tinygltf::Model& model, const tinygltf::Accessor& a)
{
    const int components = ComponentCount(a.type);
    const int bytes = ComponentBytes(a.componentType);
    if (components == 0 || bytes == 0 || a.count > (std::uint64_t{1} << 31))
        return false;
    const std::uint64_t element = static_cast<std::uint64_t>(components) * static_cast<std::uint64_t>(bytes);
    if (a.bufferView != -1) {
        if (!InRange(a.bufferView, model.bufferViews))
            return false;
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        const std::uint64_t stride = view.byteStride != 0 ? view.byteStride : element;
        if (stride < element)
            return false;
        if (a.count > 0 && !ViewHolds(model, a.bufferView, a.byteOffset, stride * (a.count - 1) + element))
            return false;
    }
    if (a.sparse.isSparse) {
        const auto& s = a.sparse;
        const int indexBytes = ComponentBytes(s.indices.componentType);
        if (s.count < 1 || static_cast<std::uint64_t>(s.count) > a.count || s.indices.byteOffset < 0 ||
            s.values.byteOffset < 0 || indexBytes == 0 || s.indices.componentType == TINYGLTF_COMPONENT_TYPE_BYTE ||
            s.indices.componentType == TINYGLTF_COMPONENT_TYPE_SHORT ||
            s.indices.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
            return false;
        const auto count = static_cast<std::uint64_t>(s.count);
        if (!ViewHolds(model, s.indices.bufferView, static_cast<std::uint64_t>(s.indices.byteOffset),
                       count * static_cast<std::uint64_t>(indexBytes)) ||
            !ViewHolds(model, s.values.bufferView, static_cast<std::uint64_t>(s.values.byteOffset), count * element))
            return false;
    }
    return true;
}

bool NodeTransformValid(const tinygltf::Node& n)
{
    return (n.matrix.empty() || n.matrix.size() == 16) && (n.translation.empty() || n.translation.size() == 3) &&
           (n.rotation.empty() || n.rotation.size() == 4) && (n.scale.empty() || n.scale.size() == 3);
}

// Every index in range, every view within its buffer, every accessor within
// its view, and the nodes a forest. Fills the parent table.
bool Validate(Document& document)
{
    const tinygltf::Model& m = document.model;
    for (const auto& view : m.bufferViews) {
        if (!InRange(view.buffer, m.buffers))
            return false;
        const std::size_t size = m.buffers[static_cast<std::size_t>(view.buffer)].data.size();
        if (view.byteOffset > size || view.byteLength > size - view.byteOffset ||
            (view.byteStride != 0 && (view.byteStride < 4 || view.byteStride > 252)))
            return false;
    }
    for (const auto& accessor : m.accessors)
        if (!AccessorValid(m, accessor))
            return false;
    for (const auto& image : m.images)
        if (!OptionalInRange(image.bufferView, m.bufferViews))
            return false;
    for (const auto& texture : m.textures)
        if (!OptionalInRange(texture.source, m.images))
            return false;
    for (const auto& material : m.materials)
        if (!OptionalInRange(material.pbrMetallicRoughness.baseColorTexture.index, m.textures) ||
            !OptionalInRange(material.normalTexture.index, m.textures))
            return false;
    for (const auto& mesh : m.meshes)
        for (const auto& primitive : mesh.primitives) {
            for (const auto& [name, accessor] : primitive.attributes)
                if (!InRange(accessor, m.accessors))
                    return false;
            if (!OptionalInRange(primitive.indices, m.accessors) || !OptionalInRange(primitive.material, m.materials))
                return false;
        }
    for (const auto& skin : m.skins) {
        if (!OptionalInRange(skin.inverseBindMatrices, m.accessors))
            return false;
        for (const int joint : skin.joints)
            if (!InRange(joint, m.nodes))
                return false;
    }
    for (const auto& animation : m.animations) {
        for (const auto& sampler : animation.samplers)
            if (!InRange(sampler.input, m.accessors) || !InRange(sampler.output, m.accessors))
                return false;
        for (const auto& channel : animation.channels)
            if (!OptionalInRange(channel.sampler, animation.samplers) ||
                !OptionalInRange(channel.target_node, m.nodes))
                return false;
    }
    document.parent.assign(m.nodes.size(), -1);
    for (std::size_t n = 0; n < m.nodes.size(); ++n) {
        const tinygltf::Node& node = m.nodes[n];
        if (!OptionalInRange(node.mesh, m.meshes) || !OptionalInRange(node.skin, m.skins) || !NodeTransformValid(node))
            return false;
        for (const int child : node.children) {
            if (!InRange(child, m.nodes) || document.parent[static_cast<std::size_t>(child)] != -1 ||
                static_cast<std::size_t>(child) == n)
                return false;
            document.parent[static_cast<std::size_t>(child)] = static_cast<std::int32_t>(n);
        }
    }
    // With one parent per node, a walk up longer than the node count is a cycle.
    for (std::size_t n = 0; n < m.nodes.size(); ++n) {
        std::size_t steps = 0;
        for (int p = document.parent[n]; p != -1; p = document.parent[static_cast<std::size_t>(p)])
            if (++steps > m.nodes.size())
                return false;
    }
    return true;
}

float ReadComponent(const std::uint8_t* at, int componentType, bool normalized)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        std::int8_t v;
        std::memcpy(&v, at, 1);
        return normalized ? std::max(static_cast<float>(v) / 127.0f, -1.0f) : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? static_cast<float>(*at) / 255.0f : static_cast<float>(*at);
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t v;
        std::memcpy(&v, at, 2);
        return normalized ? std::max(static_cast<float>(v) / 32767.0f, -1.0f) : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v;
        std::memcpy(&v, at, 2);
        return normalized ? static_cast<float>(v) / 65535.0f : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t v;
        std::memcpy(&v, at, 4);
        return normalized ? static_cast<float>(static_cast<double>(v) / 4294967295.0) : static_cast<float>(v);
    }
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, at, 4);
        return v;
    }
    default:
        return 0.0f;
    }
}

const std::uint8_t* ViewData(const tinygltf::Model& model, int view, std::size_t offset)
{
    const tinygltf::BufferView& v = model.bufferViews[static_cast<std::size_t>(view)];
    return model.buffers[static_cast<std::size_t>(v.buffer)].data.data() + v.byteOffset + offset;
}

}  // namespace

ParseStatus ParseDocument(std::span<const std::uint8_t> bytes, Document& document, int& uriBuffer)
{
    const bool glb = bytes.size() >= 4 && ReadU32(bytes, 0) == kGlbMagic;
    std::string_view jsonText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<std::size_t> binSize;
    if (glb && !SplitGlb(bytes, jsonText, binSize))
        return ParseStatus::Unreadable;
    document.json = nlohmann::json::parse(jsonText, nullptr, false);
    if (!document.json.is_object())
        return ParseStatus::Unreadable;

    const auto buffers = document.json.find("buffers");
    if (buffers != document.json.end() && buffers->is_array()) {
        for (std::size_t i = 0; i < buffers->size(); ++i) {
            const nlohmann::json& buffer = (*buffers)[i];
            if (buffer.is_object() && buffer.contains("uri")) {
                uriBuffer = static_cast<int>(i);
                return ParseStatus::BufferUri;
            }
        }
        for (std::size_t i = 0; i < buffers->size(); ++i) {
            const nlohmann::json& buffer = (*buffers)[i];
            const auto length = buffer.is_object() ? buffer.find("byteLength") : buffer.end();
            const bool fits = length != buffer.end() && length->is_number_unsigned() && binSize.has_value() &&
                              length->get<std::uint64_t>() <= *binSize;
            if (i != 0 || !glb || !fits)
                return ParseStatus::BuffersUnreadable;
        }
    }

    tinygltf::TinyGLTF reader;
    reader.SetFsCallbacks({&RefuseFileExists, &KeepPath, &RefuseRead, &RefuseWrite, nullptr});
    reader.SetImageLoader(&KeepImageEncoded, nullptr);
    std::string error;
    std::string warning;
    bool parsed = false;
    try {
        parsed = glb ? reader.LoadBinaryFromMemory(&document.model, &error, &warning, bytes.data(),
                                                   static_cast<unsigned int>(bytes.size()), "")
                     : reader.LoadASCIIFromString(&document.model, &error, &warning, jsonText.data(),
                                                  static_cast<unsigned int>(jsonText.size()), "");
    } catch (...) {
        parsed = false;
    }
    if (!parsed)
        return ParseStatus::Unreadable;
    return Validate(document) ? ParseStatus::Ok : ParseStatus::Invalid;
}

int ComponentCount(int type)
{
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return 1;
    case TINYGLTF_TYPE_VEC2:
        return 2;
    case TINYGLTF_TYPE_VEC3:
        return 3;
    case TINYGLTF_TYPE_VEC4:
    case TINYGLTF_TYPE_MAT2:
        return 4;
    case TINYGLTF_TYPE_MAT3:
        return 9;
    case TINYGLTF_TYPE_MAT4:
        return 16;
    default:
        return 0;
    }
}

std::vector<float> ReadFloats(const tinygltf::Model& model, int index)
{
    if (!InRange(index, model.accessors))
        return {};
    const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
    const auto components = static_cast<std::size_t>(ComponentCount(a.type));
    const auto bytes = static_cast<std::size_t>(ComponentBytes(a.componentType));
    std::vector<float> out(a.count * components, 0.0f);
    if (a.bufferView != -1 && a.count > 0) {
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : components * bytes;
        const std::uint8_t* first = ViewData(model, a.bufferView, a.byteOffset);
        for (std::size_t e = 0; e < a.count; ++e)
            for (std::size_t c = 0; c < components; ++c)
                out[e * components + c] = ReadComponent(first + e * stride + c * bytes, a.componentType, a.normalized);
    }
    if (a.sparse.isSparse) {
        const auto& s = a.sparse;
        const auto indexBytes = static_cast<std::size_t>(ComponentBytes(s.indices.componentType));
        const std::uint8_t* indices = ViewData(model, s.indices.bufferView, static_cast<std::size_t>(s.indices.byteOffset));
        const std::uint8_t* values = ViewData(model, s.values.bufferView, static_cast<std::size_t>(s.values.byteOffset));
        for (std::size_t i = 0; i < static_cast<std::size_t>(s.count); ++i) {
            const auto target =
                static_cast<std::size_t>(ReadComponent(indices + i * indexBytes, s.indices.componentType, false));
            if (target >= a.count)
                continue;  // an index past the accessor changes nothing
            for (std::size_t c = 0; c < components; ++c)
                out[target * components + c] =
                    ReadComponent(values + (i * components + c) * bytes, a.componentType, a.normalized);
        }
    }
    return out;
}

bool AllFinite(std::span<const float> values)
{
    for (const float v : values)
        if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
            return false;
    return true;
}

std::optional<nlohmann::json> Extras(const nlohmann::json* element)
{
    if (element == nullptr || !element->is_object())
        return std::nullopt;
    const auto extras = element->find("extras");
    if (extras == element->end() || !extras->is_object())
        return std::nullopt;
    return *extras;
}

const nlohmann::json* Element(const Document& document, const char* array, int index)
{
    const auto list = document.json.find(array);
    if (list == document.json.end() || !list->is_array() || index < 0 ||
        static_cast<std::size_t>(index) >= list->size())
        return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}

Matrix4 Multiply(const Matrix4& a, const Matrix4& b)
{
    Matrix4 out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                out[r][c] += a[r][k] * b[k][c];
    return out;
}

Matrix4 LocalTransform(const tinygltf::Node& node)
{
    Matrix4 m{};
    if (node.matrix.size() == 16) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = node.matrix[static_cast<std::size_t>(c * 4 + r)];  // stored by columns
        return m;
    }
    double q[4] = {0, 0, 0, 1};
    if (node.rotation.size() == 4)
        for (int k = 0; k < 4; ++k)
            q[k] = node.rotation[static_cast<std::size_t>(k)];
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    const double rotation[3][3] = {
        {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
        {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
        {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)},
    };
    double scale[3] = {1, 1, 1};
    if (node.scale.size() == 3)
        for (int k = 0; k < 3; ++k)
            scale[k] = node.scale[static_cast<std::size_t>(k)];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m[r][c] = rotation[r][c] * scale[c];
        m[r][3] = node.translation.size() == 3 ? node.translation[static_cast<std::size_t>(r)] : 0.0;
    }
    m[3][3] = 1;
    return m;
}

Matrix4 WorldTransform(const Document& document, int node)
{
    Matrix4 world = LocalTransform(document.model.nodes[static_cast<std::size_t>(node)]);
    for (int p = document.parent[static_cast<std::size_t>(node)]; p != -1;
         p = document.parent[static_cast<std::size_t>(p)])
        world = Multiply(LocalTransform(document.model.nodes[static_cast<std::size_t>(p)]), world);
    return world;
}

}  // namespace Render::Models::Gltf::Internal
