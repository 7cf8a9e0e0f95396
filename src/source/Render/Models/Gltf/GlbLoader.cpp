// The GLB loader's entry, the reading of primitives, the recording of
// embedded images and the final transfer into the legacy model.

#include "Render/Models/Gltf/GlbLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Models/Gltf/Internal/GlbLoaderState.h"
#include "Render/Models/ModelData.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/TextureScript.h"

namespace Render::Models::Gltf::Internal {

namespace {

constexpr std::int32_t kNoBitmap = 30000;

struct AttributeRule {
    const char* name;
    int components;
    std::vector<float> PrimitiveData::*field;
};

constexpr AttributeRule kAttributes[] = {
    {"POSITION", 3, &PrimitiveData::positions}, {"NORMAL", 3, &PrimitiveData::normals},
    {"TEXCOORD_0", 2, &PrimitiveData::texCoords}, {"JOINTS_0", 4, &PrimitiveData::joints},
    {"WEIGHTS_0", 4, &PrimitiveData::weights},
};

}  // namespace

Loader::Loader(BMD& target, const std::filesystem::path& file, const ActionClips& clipTable,
               const Data::Models::LodSettings& lodSettings)
    : model(target), path(file), clips(clipTable), skinned(std::make_shared<SkinnedModel>())
{
    skinned->lodSettings = lodSettings;
}

const tinygltf::Primitive& Loader::PrimitiveOf(const PrimitiveRef& ref) const
{
    return document.model.meshes[static_cast<std::size_t>(ref.mesh)].primitives[static_cast<std::size_t>(ref.primitive)];
}

const tinygltf::Skin& Loader::Skin() const
{
    return document.model.skins[static_cast<std::size_t>(skinIndex)];
}

std::string Loader::NodeName(int node) const
{
    if (node < 0 || static_cast<std::size_t>(node) >= document.model.nodes.size())
        return {};
    return document.model.nodes[static_cast<std::size_t>(node)].name;
}

int Loader::EmbeddedImageOfTexture(int texture) const
{
    const tinygltf::Model& gltf = document.model;
    if (texture < 0 || static_cast<std::size_t>(texture) >= gltf.textures.size())
        return -1;
    const int image = gltf.textures[static_cast<std::size_t>(texture)].source;
    if (image < 0 || gltf.images[static_cast<std::size_t>(image)].bufferView < 0)
        return -1;
    return image;
}

bool Loader::ReadPrimitive(const PrimitiveRef& ref, PrimitiveData& data, std::string& error) const
{
    const tinygltf::Model& gltf = document.model;
    const tinygltf::Primitive& primitive = PrimitiveOf(ref);
    if ((primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) || primitive.indices < 0) {
        error = "a mesh is not made of indexed triangles";
        return false;
    }
    std::size_t vertexCount = 0;
    for (const AttributeRule& rule : kAttributes) {
        const auto found = primitive.attributes.find(rule.name);
        if (found == primitive.attributes.end() ||
            ComponentCount(gltf.accessors[static_cast<std::size_t>(found->second)].type) != rule.components) {
            error = std::string("a mesh lacks ") + rule.name;
            return false;
        }
        const tinygltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(found->second)];
        if (rule.field == &PrimitiveData::positions)
            vertexCount = accessor.count;
        else if (accessor.count != vertexCount) {
            error = std::string("a mesh has another count of ") + rule.name + " than of POSITION";
            return false;
        }
        if (rule.field == &PrimitiveData::joints &&
            ((accessor.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
              accessor.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) ||
             accessor.normalized)) {
            error = "a mesh's JOINTS_0 is no UNSIGNED_BYTE or UNSIGNED_SHORT";
            return false;
        }
        data.*rule.field = ReadFloats(gltf, found->second);
        if (!AllFinite(data.*rule.field)) {
            error = std::string("a mesh's ") + rule.name + " holds a value that is not finite";
            return false;
        }
    }
    if (std::any_of(data.weights.begin(), data.weights.end(), [](float w) { return w < 0.0f; })) {
        error = "a mesh has a negative weight";
        return false;
    }
    if (primitive.material >= 0 &&
        EmbeddedImageOfTexture(gltf.materials[static_cast<std::size_t>(primitive.material)].normalTexture.index) >= 0) {
        const auto found = primitive.attributes.find("TANGENT");
        if (found == primitive.attributes.end() ||
            ComponentCount(gltf.accessors[static_cast<std::size_t>(found->second)].type) != 4 ||
            gltf.accessors[static_cast<std::size_t>(found->second)].count != vertexCount) {
            error = "a mesh with a normal map lacks TANGENT (4 components per vertex)";
            return false;
        }
        data.tangents = ReadFloats(gltf, found->second);
        if (!AllFinite(data.tangents)) {
            error = "a mesh's TANGENT holds a value that is not finite";
            return false;
        }
    }
    data.indices = ReadFloats(gltf, primitive.indices);
    for (const float index : data.indices)
        if (!(index >= 0.0f && index < static_cast<float>(vertexCount))) {
            error = "a mesh has an index beyond its vertices";
            return false;
        }
    const auto jointCount = static_cast<float>(Skin().joints.size());
    for (const float joint : data.joints)
        if (!(joint >= 0.0f && joint < jointCount)) {
            error = "a vertex names a joint the skin does not have";
            return false;
        }
    return true;
}

int Loader::EmbeddedImageIndex(int image, std::unordered_map<int, std::int32_t>& seen)
{
    if (image < 0)
        return -1;
    if (const auto found = seen.find(image); found != seen.end())
        return found->second;
    const tinygltf::Model& gltf = document.model;
    const tinygltf::Image& source = gltf.images[static_cast<std::size_t>(image)];
    EmbeddedImage embedded;
    embedded.name = source.name.empty() ? "image" + std::to_string(image) : source.name;
    embedded.mimeType = source.mimeType;
    const tinygltf::BufferView& view = gltf.bufferViews[static_cast<std::size_t>(source.bufferView)];
    const auto& buffer = gltf.buffers[static_cast<std::size_t>(view.buffer)].data;
    embedded.bytes.assign(buffer.begin() + static_cast<std::ptrdiff_t>(view.byteOffset),
                          buffer.begin() + static_cast<std::ptrdiff_t>(view.byteOffset + view.byteLength));
    const auto index = static_cast<std::int32_t>(skinned->images.size());
    skinned->images.push_back(std::move(embedded));
    seen.emplace(image, index);
    return index;
}

SkinnedVertex Loader::MakeSkinnedVertex(const PrimitiveData& data, int vertex) const
{
    const auto v = static_cast<std::size_t>(vertex);
    SkinnedVertex out;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const float weight = data.weights[4 * v + slot];
        if (weight > 0.0f) {
            const auto joint = static_cast<std::size_t>(data.joints[4 * v + slot]);
            out.joints[out.count] = static_cast<std::int16_t>(jointOfSkinIndex[joint]);
            out.weights[out.count] = weight;
            ++out.count;
        }
    }
    if (out.count == 0) {
        out.count = 1;
        out.joints[0] = static_cast<std::int16_t>(jointOfSkinIndex[static_cast<std::size_t>(data.joints[4 * v])]);
        out.weights[0] = 1.0f;
    }
    float sum = 0.0f;
    for (int q = 0; q < out.count; ++q)
        sum += out.weights[q];
    for (int q = 0; q < out.count; ++q)
        out.weights[q] /= sum;
    for (int k = 0; k < 3; ++k) {
        out.position[k] = data.positions[3 * v + static_cast<std::size_t>(k)];
        out.normal[k] = data.normals[3 * v + static_cast<std::size_t>(k)];
    }
    for (int q = 0; q < out.count; ++q) {
        const Matrix34& m = skinned->joints[static_cast<std::size_t>(out.joints[q])].inverseBind;
        float length = 0.0f;
        for (std::size_t r = 0; r < 3; ++r) {
            out.offsets[q][r] = m[r][0] * out.position[0] + m[r][1] * out.position[1] + m[r][2] * out.position[2] + m[r][3];
            out.normalOffsets[q][r] = m[r][0] * out.normal[0] + m[r][1] * out.normal[1] + m[r][2] * out.normal[2];
            length += out.normalOffsets[q][r] * out.normalOffsets[q][r];
        }
        length = std::sqrt(length);
        if (length > 1e-12f)
            for (float& c : out.normalOffsets[q])
                c /= length;
    }
    if (!data.tangents.empty()) {
        for (std::size_t k = 0; k < 3; ++k)
            out.tangent[k] = data.tangents[4 * v + k];
        out.tangent[3] = data.tangents[4 * v + 3] < 0.0f ? -1.0f : 1.0f;
    }
    return out;
}

void Loader::Apply()
{
    std::unordered_map<int, std::int32_t> seen;
    if (!model.DataOwner)
        model.DataOwner = std::make_shared<ModelData>();
    ModelData& data = *model.DataOwner;
    BuildBones();

    const tinygltf::Model& gltf = document.model;
    const auto materialImages = [&](const MeshPart& part, std::int32_t& image, NormalImage& normal) {
        image = -1;
        normal = NormalImage{};
        const int material = PrimitiveOf(part.primitive).material;
        if (material < 0)
            return;
        const tinygltf::Material& m = gltf.materials[static_cast<std::size_t>(material)];
        image = EmbeddedImageIndex(EmbeddedImageOfTexture(m.pbrMetallicRoughness.baseColorTexture.index), seen);
        normal.image = EmbeddedImageIndex(EmbeddedImageOfTexture(m.normalTexture.index), seen);
        if (normal.image >= 0)
            normal.scale = static_cast<float>(m.normalTexture.scale);
    };

    const std::size_t meshCount = meshParts.size();
    auto* meshes = data.Allocate<_Mesh_t>(meshCount);
    auto* textures = data.Allocate<char[32]>(meshCount);
    auto* bitmaps = data.Allocate<std::int32_t>(meshCount);
    skinned->meshVertices.assign(meshCount, {});
    skinned->meshImage.assign(meshCount, -1);
    skinned->meshNormalImage.assign(meshCount, NormalImage{});
    skinned->meshNormalMap.assign(meshCount, kNoBitmap);
    for (std::size_t i = 0; i < meshCount; ++i) {
        const MeshPart& part = meshParts[i];
        const PrimitiveData& source = primitives[static_cast<std::size_t>(part.primitiveIndex)];
        _Mesh_t& mesh = meshes[i];
        const auto vertexCount = part.vertices.size();
        mesh.Texture = static_cast<std::int16_t>(i);
        mesh.NumVertices = mesh.NumNormals = mesh.NumTexCoords = static_cast<std::int16_t>(vertexCount);
        mesh.NumTriangles = static_cast<std::int16_t>(part.triangles.size());
        mesh.Vertices = data.Allocate<Vertex_t>(vertexCount);
        mesh.Normals = data.Allocate<Normal_t>(vertexCount);
        mesh.TexCoords = data.Allocate<TexCoord_t>(vertexCount);
        mesh.Triangles = data.Allocate<Triangle_t>(part.triangles.size());
        auto& skinVertices = skinned->meshVertices[i];
        skinVertices.reserve(vertexCount);
        for (std::size_t n = 0; n < vertexCount; ++n) {
            const int v = part.vertices[n];
            skinVertices.push_back(MakeSkinnedVertex(source, v));
            const SkinnedVertex& sv = skinVertices.back();
            int heaviest = 0;
            for (int q = 1; q < sv.count; ++q)
                if (sv.weights[q] > sv.weights[heaviest])
                    heaviest = q;
            mesh.Vertices[n].Node = sv.joints[heaviest];
            mesh.Normals[n].Node = sv.joints[heaviest];
            mesh.Normals[n].BindVertex = static_cast<std::int16_t>(n);
            for (int k = 0; k < 3; ++k) {
                mesh.Vertices[n].Position[k] = sv.offsets[heaviest][k];
                mesh.Normals[n].Normal[k] = sv.normalOffsets[heaviest][k];
            }
            mesh.TexCoords[n].U = source.texCoords[2 * static_cast<std::size_t>(v)];
            mesh.TexCoords[n].V = source.texCoords[2 * static_cast<std::size_t>(v) + 1];
        }
        for (std::size_t t = 0; t < part.triangles.size(); ++t) {
            Triangle_t& triangle = mesh.Triangles[t];
            triangle.Polygon = 3;
            for (int k = 0; k < 3; ++k) {
                const auto corner = static_cast<std::int16_t>(part.triangles[t][static_cast<std::size_t>(k)]);
                triangle.VertexIndex[k] = triangle.NormalIndex[k] = triangle.TexCoordIndex[k] = corner;
                triangle.EdgeTriangle[k] = -1;
            }
        }
        const std::size_t nameLength = std::min(part.texture.size(), kMeshTextureChars);
        std::memcpy(textures[i], part.texture.data(), nameLength);
        materialImages(part, skinned->meshImage[i], skinned->meshNormalImage[i]);
        TextureScriptParsing parsing;
        if (parsing.parsingTScriptA(textures[i])) {
            mesh.Script = data.Allocate<TextureScript>(1);
            mesh.Script->glow = parsing.glow;
            mesh.Script->hidden = parsing.hidden;
            mesh.Script->scroll = parsing.scroll;
            mesh.Script->noBlend = parsing.noBlend;
            mesh.Script->doublePass = parsing.doublePass;
        }
    }

    for (int m = 0; model.Meshes != nullptr && m < model.NumMeshes; ++m) {
        const _Mesh_t& old = model.Meshes[m];
        data.Free(old.Vertices);
        data.Free(old.Normals);
        data.Free(old.TexCoords);
        data.Free(old.Triangles);
        data.Free(old.Script);
    }
    data.Free(model.Meshes);
    data.Free(model.Textures);
    data.Free(model.TextureBitmaps);
    model.Meshes = meshes;
    model.NumMeshes = static_cast<std::int16_t>(meshCount);
    model.Textures = textures;
    model.TextureBitmaps = bitmaps;
    model.CreateBoundingBox();

    skinned->lods.assign(coarserLodParts.size(), {});
    skinned->lodTextures.assign(coarserLodParts.size(), {});
    skinned->lodNormalMaps.assign(coarserLodParts.size(), {});
    for (std::size_t level = 0; level < coarserLodParts.size(); ++level) {
        const auto& parts = coarserLodParts[level];
        skinned->lods[level].resize(parts.size());
        skinned->lodTextures[level].assign(parts.size(), kNoBitmap);
        skinned->lodNormalMaps[level].assign(parts.size(), kNoBitmap);
        for (std::size_t m = 0; m < parts.size(); ++m) {
            const MeshPart& part = parts[m];
            const PrimitiveData& source = primitives[static_cast<std::size_t>(part.primitiveIndex)];
            LodMesh& lod = skinned->lods[level][m];
            lod.vertices.reserve(part.vertices.size());
            lod.texCoords.reserve(part.vertices.size());
            for (const int v : part.vertices) {
                lod.vertices.push_back(MakeSkinnedVertex(source, v));
                lod.texCoords.push_back(
                    {source.texCoords[2 * static_cast<std::size_t>(v)], source.texCoords[2 * static_cast<std::size_t>(v) + 1]});
            }
            lod.triangles = part.triangles;
            lod.texture = part.texture;
            NormalImage normal;
            materialImages(part, lod.image, normal);
            lod.normalImage = normal.image;
            lod.normalScale = normal.scale;
        }
    }
    skinned->ComputeRestBounds();
    model.GltfModel = std::move(skinned);
}

}  // namespace Render::Models::Gltf::Internal

namespace Render::Models::Gltf {

namespace {

bool ModelOfItsOwn(const BMD& model)
{
    return model.Loaded && model.Bones != nullptr && model.Actions != nullptr && !model.SharesData &&
           model.GetDataUserCount() <= 1 && model.GltfModel == nullptr;
}

// `given` holds the file's bytes when the caller has them; otherwise the
// file is read through the content store once the model passed its check.
bool Load(Internal::Loader& loader, const std::span<const std::uint8_t>* given, std::string& error)
{
    using namespace Internal;
    BMD& model = loader.model;
    if (!ModelOfItsOwn(model)) {
        error = "the model is not a BMD of its own, opened and not yet replaced";
        return false;
    }
    std::string read;
    if (given == nullptr)
        read = Content::ReadFile(loader.path).value_or(std::string());
    const std::span<const std::uint8_t> bytes =
        given != nullptr ? *given
                         : std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(read.data()), read.size());
    int uriBuffer = -1;
    switch (ParseDocument(bytes, loader.document, uriBuffer)) {
    case ParseStatus::Ok:
        break;
    case ParseStatus::Unreadable:
        error = "it is no glTF file that can be read";
        return false;
    case ParseStatus::BufferUri:
        error = "buffer " + std::to_string(uriBuffer) + " names a URI; the conventions want a self-contained file";
        return false;
    case ParseStatus::BuffersUnreadable:
        error = "its buffers cannot be read";
        return false;
    case ParseStatus::Invalid:
        error = "it is no valid glTF file";
        return false;
    }
    const std::size_t skins = loader.document.model.skins.size();
    if (skins != 1) {
        error = "it has " + std::to_string(skins) + " skins, the conventions want one";
        return false;
    }
    loader.skinIndex = 0;
    if (!loader.ReadSkeleton(error) || !loader.ReadClips(error) || !loader.ChooseActionClips(error))
        return false;
    std::vector<PrimitiveRef> lodZero;
    if (!loader.LodPrimitives(0, lodZero, error))
        return false;
    if (lodZero.empty()) {
        error = "it has no LOD 0 mesh";
        return false;
    }
    if (!loader.ReadLodPrimitives(lodZero, loader.meshParts, error))
        return false;
    if (loader.meshParts.size() > static_cast<std::size_t>(kMaxLodZeroMeshes)) {
        error = "its LOD 0 needs " + std::to_string(loader.meshParts.size()) + " BMD meshes, at most " +
                std::to_string(kMaxLodZeroMeshes) + " are allowed";
        return false;
    }
    if (loader.meshParts.empty()) {
        error = "its LOD 0 has no triangle";
        return false;
    }
    if (!loader.ReadCoarserLods(error))
        return false;
    loader.Apply();
    return true;
}

bool LoadAndReport(BMD& model, const std::span<const std::uint8_t>* bytes, const std::filesystem::path& path,
                   const ActionClips& clips, std::string& error, const Data::Models::LodSettings& lodSettings)
{
    error.clear();
    Internal::Loader loader(model, path, clips, lodSettings);
    if (Load(loader, bytes, error))
        return true;
    vaar::log::Get("render")->log(spdlog::source_loc{"src/source/Render/Models/Gltf/GlbLoader", 0, "LoadGlbIntoBmd"},
                                  spdlog::level::warn, "Model file {} is not used, {}; the BMD stays.",
                                  path.generic_string(), error);
    return false;
}

}  // namespace

bool LoadGlbIntoBmd(BMD& model, const std::filesystem::path& path, const ActionClips& clips, std::string& error,
                    const Data::Models::LodSettings& lodSettings)
{
    return LoadAndReport(model, nullptr, path, clips, error, lodSettings);
}

namespace Internal {

bool LoadGlbBytesIntoBmd(BMD& model, std::span<const std::uint8_t> bytes, const std::filesystem::path& path,
                         const ActionClips& clips, std::string& error, const Data::Models::LodSettings& lodSettings)
{
    return LoadAndReport(model, &bytes, path, clips, error, lodSettings);
}

}  // namespace Internal

}  // namespace Render::Models::Gltf
