#pragma once
// What a glTF/GLB replacement attaches to a legacy model (BMD::GltfModel):
// the skin's joints, the animation clips and which action plays which, the
// weighted skin data of every vertex, the coarser levels of detail, the
// embedded images and their bitmaps, the LOD settings and the rest bounds.
//
// Bone animation samples joints here instead of the legacy keys; CPU
// skinning reads positions and normals here. Quaternions are x, y, z, w;
// matrices are 3 x 4 rows (rotation and translation column).
// Everything but the bitmap indices and the packed-mesh cache is read-only
// once loaded: sampling and skinning may run on several threads at once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Models/ModelFileSettings.h"
#include "Render/Models/GpuSkinPacking.h"

class BMD;

namespace Render::Models::Gltf {

using Quaternion = std::array<float, 4>;
using Matrix34 = std::array<std::array<float, 4>, 3>;

struct Joint {
    std::string name;
    std::int32_t parent = -1;
    Quaternion restRotation{0, 0, 0, 1};
    std::array<float, 3> restTranslation{};
    Quaternion rootRotation{0, 0, 0, 1};  // pre-transform of parentless joints
    std::array<float, 3> rootTranslation{};
    Matrix34 inverseBind{};
};

struct JointTrack {
    std::vector<float> translationTimes;
    std::vector<std::array<float, 3>> translations;
    std::vector<float> rotationTimes;
    std::vector<Quaternion> rotations;
};

struct Clip {
    std::string name;
    float duration = 0.0f;  // seconds
    std::vector<JointTrack> tracks;  // one per joint
};

struct JointPose {
    Quaternion rotation{0, 0, 0, 1};
    std::array<float, 3> translation{};
};

struct SkinnedVertex {
    std::int32_t count = 0;  // influences, 0 to 4
    std::int16_t joints[4] = {};
    float weights[4] = {};
    float offsets[4][3] = {};  // position in each joint's bind space
    float normalOffsets[4][3] = {};
    float position[3] = {};
    float normal[3] = {};
    float tangent[4] = {};  // w: handedness; 0 no tangent
};

struct LodMesh {
    std::vector<SkinnedVertex> vertices;
    std::vector<std::array<float, 2>> texCoords;
    std::vector<std::array<std::int32_t, 3>> triangles;
    std::string texture;
    std::int32_t image = -1;
    std::int32_t normalImage = -1;
    float normalScale = 1.0f;
};

struct EmbeddedImage {
    std::string name;
    std::string mimeType;
    std::vector<std::uint8_t> bytes;
};

struct NormalImage {
    std::int32_t image = -1;
    float scale = 1.0f;
};

class SkinnedModel {
public:
    SkinnedModel() = default;
    /// Releases the renderer's copies of the packed meshes (GpuSkinPacking.cpp).
    ~SkinnedModel();
    SkinnedModel(const SkinnedModel&) = default;
    SkinnedModel(SkinnedModel&&) = default;
    SkinnedModel& operator=(const SkinnedModel&) = default;
    SkinnedModel& operator=(SkinnedModel&&) = default;

    std::vector<Joint> joints;
    std::int32_t bmdBoneCount = 0;
    std::vector<Clip> clips;
    std::vector<std::int32_t> actionClip;
    std::vector<std::optional<float>> actionCrossfade;
    std::vector<std::vector<SkinnedVertex>> meshVertices;
    std::vector<EmbeddedImage> images;
    std::vector<std::int32_t> meshImage;
    std::vector<NormalImage> meshNormalImage;
    std::vector<std::int32_t> meshNormalMap;
    std::vector<std::vector<std::int32_t>> lodNormalMaps;
    std::vector<std::vector<LodMesh>> lods;
    std::vector<std::vector<std::int32_t>> lodTextures;
    Data::Models::LodSettings lodSettings;
    float restBoundsMin[3] = {};
    float restBoundsMax[3] = {};
    /// Packed meshes for GPU skinning by [level][mesh], built on first draw
    /// (PackedWeightedMeshOf); an entry without vertices is not built yet.
    mutable std::vector<std::vector<PackedMesh>> packedMeshes;

    /// Key intervals a legacy action's frame counter spans.
    [[nodiscard]] static int ClipKeyIntervals(int keyCount, bool lockPositions, bool holdsLastKey);
    /// Seconds into a clip of `duration` at `frame` of `keyIntervals`.
    [[nodiscard]] static float ClipTime(float frame, int keyIntervals, float duration);
    /// The joint's local pose at that frame of that action; the rest pose
    /// when the action has no clip. `joint` must be valid.
    void SampleJoint(int joint, int action, float frame, int keyIntervals, JointPose& pose) const;
    /// Turns a rotation about its own X by -angleX and the parent's Z by
    /// -angleZ (radians).
    static void TurnHead(Quaternion& rotation, float angleX, float angleZ);
    /// The rest pose in model space, one matrix per joint.
    [[nodiscard]] std::vector<Matrix34> RestPose() const;
    static void SkinPosition(const SkinnedVertex& vertex, const float (*bones)[3][4], float boneScale, float scale,
                             float out[3]);
    void SkinPosition(int mesh, int vertex, const float (*bones)[3][4], float boneScale, float scale,
                      float out[3]) const;
    void SkinNormal(int mesh, int vertex, const float (*bones)[3][4], float out[3]) const;
    void ComputeRestBounds();
    /// The LOD mesh of a coarser level, or null: with `outOfRange` false the
    /// base mesh is drawn, with it true the mesh is skipped.
    [[nodiscard]] const LodMesh* LodMeshFor(int level, int mesh, bool& outOfRange) const;
    /// Bitmap and scale of the mesh's normal map; (0, 0) for none.
    [[nodiscard]] std::pair<std::int32_t, float> NormalMapTextureFor(int level, int mesh) const;
};

/// The model's skinned model; null for a model no glTF file replaced.
[[nodiscard]] const SkinnedModel* SkinnedModelOf(const BMD& model);

}  // namespace Render::Models::Gltf
