// Levels of detail of a GLB replacement: gathering each level's primitives
// by the "lod" extra of their nodes and cutting them into meshes that fit a
// legacy mesh (15000 vertices, 32767 triangles).

#include <cmath>
#include <cstdint>
#include <limits>

#include "Render/Models/Gltf/Internal/GlbLoaderState.h"

namespace Render::Models::Gltf::Internal {

namespace {

// The node's "lod" extra as an integer: integers as they are, floating-point
// numbers truncated toward zero, booleans 0 or 1. False for any other type.
bool LodValue(const nlohmann::json& value, std::int64_t& out)
{
    if (value.is_boolean()) {
        out = value.get<bool>() ? 1 : 0;
    } else if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        out = v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                  ? std::numeric_limits<std::int64_t>::max()
                  : static_cast<std::int64_t>(v);
    } else if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const double v = std::trunc(value.get<double>());
        constexpr double kLimit = 9.2e18;
        out = v >= kLimit ? std::numeric_limits<std::int64_t>::max()
              : v <= -kLimit ? std::numeric_limits<std::int64_t>::min()
                             : static_cast<std::int64_t>(v);
    } else {
        return false;
    }
    return true;
}

// The "texture" string of an extras object: true with `out` set when the
// key is there and a string, false with `error` when it has another type;
// true with `out` untouched when absent.
bool TextureExtra(const std::optional<nlohmann::json>& extras, std::optional<std::string>& out, std::string& error)
{
    if (!extras)
        return true;
    const auto texture = extras->find("texture");
    if (texture == extras->end())
        return true;
    if (!texture->is_string()) {
        error = std::string("a mesh's texture extra is no text: type must be string, but is ") + texture->type_name();
        return false;
    }
    out = texture->get<std::string>();
    return true;
}

}  // namespace

bool Loader::LodPrimitives(int level, std::vector<PrimitiveRef>& out, std::string& error) const
{
    const tinygltf::Model& gltf = document.model;
    for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
        const tinygltf::Node& node = gltf.nodes[n];
        if (node.mesh < 0)
            continue;
        std::int64_t lod = 0;
        if (const auto extras = Extras(Element(document, "nodes", static_cast<int>(n)))) {
            const auto value = extras->find("lod");
            if (value != extras->end() && !LodValue(*value, lod)) {
                error = "mesh node \"" + node.name + "\" has a lod extra that is no number: type must be number, but is " +
                        value->type_name();
                return false;
            }
        }
        if (static_cast<std::uint64_t>(lod) > kMaxCoarserLevel) {
            error = "mesh node \"" + node.name + "\" has LOD " + std::to_string(lod) + ", the conventions allow 0 to " +
                    std::to_string(kMaxCoarserLevel);
            return false;
        }
        if (lod != level)
            continue;
        if (node.skin != skinIndex) {
            error = "mesh node \"" + node.name + "\" is not on the skin";
            return false;
        }
        const tinygltf::Mesh& mesh = gltf.meshes[static_cast<std::size_t>(node.mesh)];
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p)
            out.push_back({node.mesh, static_cast<int>(p)});
    }
    return true;
}

bool Loader::ReadLodPrimitives(const std::vector<PrimitiveRef>& list, std::vector<MeshPart>& out, std::string& error)
{
    for (const PrimitiveRef& ref : list) {
        primitives.emplace_back();
        const int dataIndex = static_cast<int>(primitives.size()) - 1;
        if (!ReadPrimitive(ref, primitives.back(), error))
            return false;
        const PrimitiveData& data = primitives.back();

        std::optional<std::string> texture;
        const nlohmann::json* meshJson = Element(document, "meshes", ref.mesh);
        const nlohmann::json* primitiveJson = nullptr;
        if (meshJson != nullptr && meshJson->is_object()) {
            const auto entries = meshJson->find("primitives");
            if (entries != meshJson->end() && entries->is_array() &&
                static_cast<std::size_t>(ref.primitive) < entries->size())
                primitiveJson = &(*entries)[static_cast<std::size_t>(ref.primitive)];
        }
        if (!TextureExtra(Extras(primitiveJson), texture, error))
            return false;
        if (!texture && !TextureExtra(Extras(Element(document, "materials", PrimitiveOf(ref).material)), texture, error))
            return false;

        const std::size_t vertexCount = data.positions.size() / 3;
        std::vector<std::int32_t> remap(vertexCount, -1);
        const auto startPart = [&] {
            MeshPart part;
            part.primitive = ref;
            part.primitiveIndex = dataIndex;
            part.texture = texture.value_or(std::string());
            return part;
        };
        MeshPart part = startPart();
        const std::size_t triangles = data.indices.size() / 3;
        for (std::size_t t = 0; t < triangles; ++t) {
            const std::int32_t corners[3] = {static_cast<std::int32_t>(data.indices[3 * t]),
                                             static_cast<std::int32_t>(data.indices[3 * t + 1]),
                                             static_cast<std::int32_t>(data.indices[3 * t + 2])};
            int fresh = 0;
            for (const std::int32_t c : corners)
                if (remap[static_cast<std::size_t>(c)] == -1)
                    ++fresh;
            if (static_cast<int>(part.vertices.size()) + fresh > kMaxPartVertices ||
                static_cast<int>(part.triangles.size()) > kMaxPartTriangles - 1) {
                if (!part.triangles.empty()) {
                    for (const std::int32_t v : part.vertices)
                        remap[static_cast<std::size_t>(v)] = -1;
                    out.push_back(std::move(part));
                    part = startPart();
                }
            }
            std::array<std::int32_t, 3> triangle{};
            for (int k = 0; k < 3; ++k) {
                std::int32_t& slot = remap[static_cast<std::size_t>(corners[k])];
                if (slot == -1) {
                    slot = static_cast<std::int32_t>(part.vertices.size());
                    part.vertices.push_back(corners[k]);
                }
                triangle[static_cast<std::size_t>(k)] = slot;
            }
            part.triangles.push_back(triangle);
        }
        if (!part.triangles.empty())
            out.push_back(std::move(part));
    }
    return true;
}

bool Loader::ReadCoarserLods(std::string& error)
{
    for (int level = 1; level <= kMaxCoarserLevel; ++level) {
        std::vector<PrimitiveRef> list;
        if (!LodPrimitives(level, list, error))
            return false;
        if (list.empty())
            continue;
        if (static_cast<int>(coarserLodParts.size()) != level - 1) {
            error = "it has a LOD " + std::to_string(level) + " but no LOD " + std::to_string(level - 1);
            return false;
        }
        std::vector<MeshPart> parts;
        if (!ReadLodPrimitives(list, parts, error))
            return false;
        if (parts.empty() || parts.size() > meshParts.size()) {
            error = "its LOD " + std::to_string(level) + " needs " + std::to_string(parts.size()) +
                    " BMD meshes, from 1 to LOD 0's " + std::to_string(meshParts.size()) + " are allowed";
            return false;
        }
        coarserLodParts.push_back(std::move(parts));
    }
    return true;
}

}  // namespace Render::Models::Gltf::Internal
