#pragma once
// The state of one GLB load and its steps, shared by the loader's sources:
// GlbLoader.cpp (entry, primitives, apply), GlbSkeleton.cpp (skin, clips,
// actions, bone array) and GlbLods.cpp (levels of detail and the cutting
// of primitives into legacy-sized meshes).

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Render/Models/Gltf/GlbLoader.h"
#include "Render/Models/Gltf/Internal/GltfDocument.h"
#include "Render/Models/Gltf/SkinnedModel.h"

namespace Render::Models::Gltf::Internal {

inline constexpr int kMaxLodZeroMeshes = 50;
inline constexpr int kMaxJoints = 200;
inline constexpr int kMaxCoarserLevel = 2;
inline constexpr int kMaxPartVertices = 15000;
inline constexpr int kMaxPartTriangles = 32767;
inline constexpr std::size_t kMeshTextureChars = 31;

/// One glTF primitive's values as read, every field a list of floats.
struct PrimitiveData {
    std::vector<float> positions;  // 3 per vertex
    std::vector<float> normals;    // 3
    std::vector<float> texCoords;  // 2, unchanged
    std::vector<float> joints;     // 4, joint numbers of the skin's list
    std::vector<float> weights;    // 4
    std::vector<float> tangents;   // 4, only with an embedded normal map
    std::vector<float> indices;
};

/// A primitive of the document: its mesh and its place in that mesh.
struct PrimitiveRef {
    int mesh = -1;
    int primitive = -1;
};

/// One future BMD mesh or LOD mesh cut from one primitive.
struct MeshPart {
    PrimitiveRef primitive;
    int primitiveIndex = -1;  // into Loader::primitives
    std::string texture;
    std::vector<std::int32_t> vertices;  // the primitive's vertex numbers, in mesh order
    std::vector<std::array<std::int32_t, 3>> triangles;  // into `vertices`
};

/// LoadGlbIntoBmd on bytes the caller holds (`path` names them in messages):
/// for the fuzz target and the benchmark.
[[nodiscard]] bool LoadGlbBytesIntoBmd(BMD& model, std::span<const std::uint8_t> bytes,
                                       const std::filesystem::path& path, const ActionClips& clips, std::string& error,
                                       const Data::Models::LodSettings& lodSettings);

/// A rigid transform's rotation and translation; none when it scales or
/// mirrors.
[[nodiscard]] std::optional<JointPose> RigidPose(const Matrix4& m);

/// The joint name a legacy bone is matched by: "dummy<b>" for a dummy or
/// unnamed bone, else its name.
[[nodiscard]] std::string VaarBoneName(const BMD& model, int bone);

class Loader {
public:
    Loader(BMD& target, const std::filesystem::path& file, const ActionClips& clipTable,
           const Data::Models::LodSettings& lodSettings);

    BMD& model;
    const std::filesystem::path& path;
    const ActionClips& clips;
    Document document;
    int skinIndex = -1;
    std::shared_ptr<SkinnedModel> skinned;
    std::unordered_map<int, std::int32_t> nodeJoint;  // joint node -> joint index
    std::vector<std::int32_t> jointOfSkinIndex;       // skin list entry -> joint index
    std::vector<MeshPart> meshParts;
    std::vector<std::vector<MeshPart>> coarserLodParts;
    std::vector<PrimitiveData> primitives;

    // GlbSkeleton.cpp
    bool ReadSkeleton(std::string& error);
    bool ReadClips(std::string& error);
    bool ChooseActionClips(std::string& error);
    void BuildBones();

    // GlbLods.cpp
    bool LodPrimitives(int level, std::vector<PrimitiveRef>& out, std::string& error) const;
    bool ReadLodPrimitives(const std::vector<PrimitiveRef>& list, std::vector<MeshPart>& out, std::string& error);
    bool ReadCoarserLods(std::string& error);

    // GlbLoader.cpp
    bool ReadPrimitive(const PrimitiveRef& ref, PrimitiveData& data, std::string& error) const;
    int EmbeddedImageIndex(int image, std::unordered_map<int, std::int32_t>& seen);
    void Apply();

    [[nodiscard]] const tinygltf::Primitive& PrimitiveOf(const PrimitiveRef& ref) const;
    [[nodiscard]] const tinygltf::Skin& Skin() const;
    [[nodiscard]] std::string NodeName(int node) const;
    /// The embedded image of a texture index, or -1.
    [[nodiscard]] int EmbeddedImageOfTexture(int texture) const;

private:
    SkinnedVertex MakeSkinnedVertex(const PrimitiveData& data, int vertex) const;
};

}  // namespace Render::Models::Gltf::Internal
