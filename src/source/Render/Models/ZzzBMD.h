#pragma once
// The legacy skeletal model: a named set of meshes whose vertices and normals
// are bound, one bone each, to a bone hierarchy, and actions that give every
// bone one key (position, rotation) per frame. Every model of the game lives
// in one slot of the table Models (ModelTable.h); the slot is the model type.
//
// Workflow: a loader sets SlotIndex and calls Open2 (BmdFile.cpp) or
// ShareFrom / SwapData; each tick PlayAnimation advances the playing frame
// and Animation builds bone matrices (BmdAnimation.cpp); drawing prepares a
// bone set with TransformCheap / Transform and asks for CPU positions mesh
// by mesh (BmdSkinning.cpp). Release empties the record.
//
// Ownership: a record's arrays belong to the data set that DataOwner holds;
// records sharing a data set hold the same token, and the arrays go with the
// last one. Main thread only, except Animation (see there).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Render/Models/ModelLimits.h"

struct TextureScript;
struct OBJECT;

namespace Render::Models::Gltf {
class SkinnedModel;
}
namespace Render::Models {
struct ModelData;
}
namespace Render::ModelDrawing {
struct ModelSkin;
struct MeshDraw;
struct ShadowDraw;
struct ClothShadow;
}
namespace vaar {
struct ShadowProjection;
}
struct BITMAP_t;
struct Light_t;

struct Vertex_t {
    std::int16_t Node = 0;  // bone index
    float Position[3] = {};  // in the bone's space
};

struct Normal_t {
    std::int16_t Node = 0;
    float Normal[3] = {};
    std::int16_t BindVertex = 0;  // the vertex it belongs to
};

struct TexCoord_t {
    float U = 0.0f;
    float V = 0.0f;
};

// The first 36 bytes of the file's 64-byte triangle record, in its layout.
struct Triangle_t {
    std::uint8_t Polygon = 0;  // corner count
    std::uint8_t Padding = 0;
    std::int16_t VertexIndex[4] = {};
    std::int16_t NormalIndex[4] = {};
    std::int16_t TexCoordIndex[4] = {};
    std::int16_t EdgeTriangle[3] = {};  // neighbour across edge k; -1 none
    std::int16_t Unused = 0;
    std::uint8_t FacesAway = 0;  // shadow-volume scratch
    std::uint8_t Unused2 = 0;
};
static_assert(sizeof(Triangle_t) == 36);

struct _Mesh_t {
    bool NoneBlend = false;
    std::int16_t Texture = 0;  // texture slot; negative = none
    std::int16_t NumVertices = 0;
    std::int16_t NumNormals = 0;
    std::int16_t NumTexCoords = 0;
    std::int16_t ReservedCount = 0;  // cleared on load
    std::int16_t NumTriangles = 0;
    Vertex_t* Vertices = nullptr;
    Normal_t* Normals = nullptr;
    TexCoord_t* TexCoords = nullptr;
    Triangle_t* Triangles = nullptr;
    TextureScript* Script = nullptr;  // script flags of the texture name, or null
};

// One bone's keys of one action.
struct BoneKeys_t {
    float (*Position)[3] = nullptr;
    float (*Rotation)[3] = nullptr;  // Euler angles, radians
    float (*Quaternion)[4] = nullptr;  // from Rotation, x y z w
};

struct Bone_t {
    char Name[32] = {};
    std::int16_t Parent = -1;
    bool Dummy = false;
    BoneKeys_t* Keys = nullptr;  // one per action; null for a dummy
    bool HasBounds = false;  // vertices are bound to it
    float BoundsCorners[8][3] = {};  // bone-space box corners
};

struct Action_t {
    bool HoldsLastKey = false;  // plays once and holds the last key
    float PlaySpeed = 0.0f;
    std::int16_t NumKeys = 0;
    bool LockPositions = false;
    float (*Positions)[3] = nullptr;  // one root position per key when locked
};

struct BoneLookup_t {
    std::string Name;
    std::int32_t Index = -1;
    bool Logged = false;
};

using BoneMatrix34 = float[3][4];

class BMD;

/// Crossfade length in frames of a glTF-replaced model's action; none for
/// plain models and actions without a setting.
[[nodiscard]] std::optional<float> GltfCrossfadeKeyTime(const BMD& model, std::uint16_t action);

class BMD {
public:
    BMD();
    ~BMD();
    BMD(const BMD&) = delete;
    BMD& operator=(const BMD&) = delete;

    char Name[64] = {};
    std::uint8_t Version = 0;
    std::int16_t NumBones = 0;
    std::int16_t NumMeshes = 0;
    std::int16_t NumActions = 0;
    _Mesh_t* Meshes = nullptr;
    Bone_t* Bones = nullptr;
    Action_t* Actions = nullptr;
    char (*Textures)[32] = nullptr;
    std::int32_t* TextureBitmaps = nullptr;  // bitmap index per texture slot

    std::int16_t NumLightMaps = 0;  // also the SMD conversion's action cursor
    std::int16_t LightMapBitmap = 0;
    void* LightMaps = nullptr;
    bool LightingOn = false;
    float SpecularStrength = 0.0f;
    std::uint8_t OwnerByte = 0;
    float LightColor[3] = {};
    std::int32_t TurnBone = -1;
    std::int16_t HeadIndex = -1;
    std::int16_t NeckIndex = -1;
    std::int16_t Spine1Index = -1;
    std::int16_t SpineIndex = -1;
    std::int16_t PonytailIndex = -1;
    float Scale = 0.0f;
    float Origin[3] = {};
    float Angles[3] = {};  // degrees
    float HeightOffset = 0.0f;
    std::uint8_t ScrolledMesh = 0;  // 255 none
    bool ItemView = false;
    std::uint16_t PlayingAction = 0;
    float PlayingFrame = 0.0f;
    std::int16_t PlayingKey = 0;
    float Extent = 0.0f;
    std::int32_t SlotIndex = 0;
    bool Loaded = false;
    bool SharesData = false;
    std::shared_ptr<Render::Models::ModelData> DataOwner;
    std::shared_ptr<Render::Models::Gltf::SkinnedModel> GltfModel;
    std::int32_t LodLevel = 0;

    // Skin state (BmdSkinning.cpp).
    const BoneMatrix34* SkinBones = nullptr;
    bool SkinToWorld = false;
    float LightVector[3] = {};
    mutable std::int32_t SkinStamp = 0;
    mutable bool VerticesSkinned[kCpuSkinMeshes] = {};
    mutable bool NormalsSkinned[kCpuSkinMeshes] = {};
    float VertexScale = 0.0f;
    float SkinBoneScale = 1.0f;
    bool LightMapsBound = false;

    // Record life (BmdRecord.cpp).
    void Init(bool markDummies);
    void Release();
    void ShareFrom(BMD& source);
    void SwapData(BMD& other);
    [[nodiscard]] long GetDataUserCount() const;
    void CreateBoundingBox();
    void FindNearTriangle();
    void FindTriangleForEdge(int mesh, int triangle, int edge);
    static void InterpolationTrans(const float a[3][4], float b[3][4], float factor);
    const BoneLookup_t& LookupBone(std::string_view name) const;
    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] int FindBoneOrRoot(std::string_view name) const;

    // Files (BmdFile.cpp). Open2 reads folder + file through the content
    // store; true when the record holds the model afterwards. Failures are
    // logged on the render channel ("[Open2] ..."), the record left empty.
    bool Open2(const wchar_t* folder, const wchar_t* fileName, bool reload = false);
    /// Writes the record as a version 12 file; false (logged) when the name
    /// is too long, the body too large, the keys missing or the file cannot
    /// be written.
    bool Save2(const wchar_t* folder, const wchar_t* fileName);

    // Animation (BmdAnimation.cpp).
    bool PlayAnimation(float* frame, float* priorFrame, std::uint16_t* priorAction, float speed,
                       float* unused1 = nullptr, float* unused2 = nullptr);
    struct PoseBlend {
        std::uint16_t Action = 0;
        float Frame = 0.0f;
        float Weight = 0.0f;
    };
    /// Evaluates every bone into `matrices` (matrixCount of them). Safe on
    /// worker threads for buffers other than BoneTransform, while the main
    /// thread leaves the model alone.
    void Animation(BoneMatrix34* matrices, float frame, float priorFrame, std::uint16_t priorAction,
                   const float* angles, const float* headAngles, bool parent = false, bool translate = true,
                   const BoneMatrix34* parentMatrix = nullptr, std::int16_t action = -1, int matrixCount = kMaxBones,
                   float ponytailAngle = 0.0f, float headTurn = 0.0f, float headRoll = 0.0f,
                   const PoseBlend* blend = nullptr);
    void TransformPosition(const float matrix[3][4], const float point[3], float out[3], bool toWorld = false) const;
    void TransformByBoneMatrix(float out[3], const float (*matrix)[4], const float* origin = nullptr,
                               const float* point = nullptr) const;
    void TransformByObjectBone(float out[3], const OBJECT* object, int bone, const float* point = nullptr) const;
    void RotationPosition(const float matrix[3][4], const float vector[3], float out[3]) const;
    /// World positions of every bone for the object's action and frame;
    /// false for models without bones or over kMaxBones.
    bool AnimationTransformOnlySelf(float (*positions)[3], const OBJECT* object);
    /// The same with the given angles (degrees). With an object: its prior
    /// action and frames, taken back to the point `fraction` of the way
    /// through the last tick of `step` frames when fraction >= 0 and step > 0;
    /// without one, action 0 at frame 0. `origin` and `scale` are not used.
    bool AnimationTransformOnlySelf(float (*positions)[3], const float* angles, const OBJECT* object, float step,
                                    float fraction, const float* origin = nullptr, float scale = 1.0f);
    bool AnimationTransformWithAttachHighModel(const OBJECT* parentObject, const BMD* parentModel, int bone,
                                               float origin[3], float (*positions)[3]);
    bool AnimationTransformWithAttachHighModel_usingGlobalTM(const OBJECT* parentObject, const BMD* parentModel,
                                                             int bone, float origin[3], float (*positions)[3],
                                                             bool prepare);

    // CPU skinning (BmdSkinning.cpp).
    void TransformCheap(const BoneMatrix34* bones, const float* boxMin = nullptr, const float* boxMax = nullptr,
                        float* obb = nullptr, bool toWorld = false, float vertexScale = 0.0f);
    void Transform(const BoneMatrix34* bones, const float* boxMin = nullptr, const float* boxMax = nullptr,
                   float* obb = nullptr, bool toWorld = false, float vertexScale = 0.0f);
    void ClaimSkinStamp() const;
    void SkinVertex(int mesh, int vertex, const BoneMatrix34* bones, bool toWorld, float vertexScale,
                    float out[3]) const;
    void SkinVertices(int mesh, const BoneMatrix34* bones, bool toWorld, float vertexScale) const;
    void EnsureCpuVertices(int mesh) const;
    void EnsureCpuNormals(int mesh) const;
    void MarkCpuVerticesExternallyWritten(int mesh) const;

    // Drawing (Drawing/ModelDraw.cpp, library Render::ModelDrawing). Main
    // thread; requests go through the active model drawer (ModelDrawer.h).
    /// The bones the next mesh draws are skinned with.
    [[nodiscard]] Render::ModelDrawing::ModelSkin CurrentSkin() const;
    /// Draws every mesh but `hiddenMesh` inside one BeginRender/EndRender.
    void RenderBody(int flags, float alpha = 1.0f, int blendMesh = -1, float blendMeshLight = 1.0f,
                    float scrollU = 0.0f, float scrollV = 0.0f, int hiddenMesh = -1, int texture = -1);
    /// Draws one mesh with the extra passes its texture script asks for.
    void RenderScriptedMesh(int mesh, int flags, float alpha = 1.0f, int blendMesh = -1, float blendMeshLight = 1.0f,
                            float scrollU = 0.0f, float scrollV = 0.0f, int texture = -1);
    /// Packs one mesh draw and hands it to the active model drawer.
    void RenderMesh(int mesh, int flags, float alpha = 1.0f, int blendMesh = -1, float blendMeshLight = 1.0f,
                    float scrollU = 0.0f, float scrollV = 0.0f, int texture = -1);
    void BeginRender(float unused = 1.0f) const;
    void EndRender() const;
    /// Draws a request now (called by drawers).
    void DrawMesh(const Render::ModelDrawing::MeshDraw& draw) const;
    /// The mesh a request draws and its bitmap; null when nothing is drawn.
    [[nodiscard]] const _Mesh_t* DrawnMesh(const Render::ModelDrawing::MeshDraw& draw, int& bitmapIndex,
                                           BITMAP_t*& bitmap) const;
    [[nodiscard]] bool DimsLight(const Render::ModelDrawing::MeshDraw& draw) const;
    [[nodiscard]] bool DrawsOnCpu(const Render::ModelDrawing::MeshDraw& draw, bool& needsNormals) const;
    [[nodiscard]] bool IsMeshHidden(int mesh, int hiddenMesh) const;
    [[nodiscard]] bool IsMeshGlowing(int mesh, int glowMesh) const;

    // Ground shadows (Drawing/GroundShadows.cpp).
    /// Packs a shadow request and hands it to the active model drawer.
    /// `clothes` points to `clothCount` CPhysicsCloth, or is null.
    void RenderBodyShadow(int blendMesh = -1, int hiddenMesh = -1, int firstMesh = -1, int endMesh = -1,
                          void* clothes = nullptr, int clothCount = 0, float alpha = 1.0f);
    /// Draws a shadow request now (called by drawers).
    void DrawShadow(const Render::ModelDrawing::ShadowDraw& draw) const;
    [[nodiscard]] const float* ShadowVertices(const Render::ModelDrawing::ShadowDraw& draw, int mesh) const;
    [[nodiscard]] bool OwnsCpuVertices(int mesh) const;
    [[nodiscard]] bool ShadowOwnsVertices(const Render::ModelDrawing::ShadowDraw& draw, int mesh) const;
    void AddMeshShadowTriangles(const Render::ModelDrawing::ShadowDraw& draw, int blendMesh, int hiddenMesh, int first,
                                int end, const vaar::ShadowProjection& projection, unsigned colour) const;
    void AddWeightedMeshShadowTriangles(const Render::ModelDrawing::ShadowDraw& draw, int first, int end,
                                        const vaar::ShadowProjection& projection, unsigned colour) const;
    void AddClothesShadowTriangles(const Render::ModelDrawing::ClothShadow* clothes, int clothCount,
                                   const vaar::ShadowProjection& projection, unsigned colour) const;
    /// False (nothing drawn) when the CPU path must draw.
    [[nodiscard]] bool RenderGpuMeshShadow(const Render::ModelDrawing::ShadowDraw& draw, int first, int end,
                                           const vaar::ShadowProjection& projection, unsigned colour) const;
    void RenderWeightedMeshShadow(const Render::ModelDrawing::ShadowDraw& draw, int first, int end,
                                  const vaar::ShadowProjection& projection, unsigned colour) const;
    void ProjectWeightedShadowMesh(const Render::ModelDrawing::ShadowDraw& draw, int mesh,
                                   void (*project)(float* point, const void* projection), const void* projection,
                                   std::vector<float>& positions, std::vector<std::uint32_t>& indices) const;
    /// Drops the renderer's cached shadow meshes of this model.
    void ReleaseShadowStreams();

    // Drawing services (Drawing/ModelServices.cpp, Drawing/LightMaps.cpp).
    void BeginRenderCoinHeap();
    [[nodiscard]] int AddToCoinHeap(int instance, int lastCorner);
    void EndRenderCoinHeap(int instances);
    void SpawnMeshEffects(int mesh, int type, int subType, float* angles, void* owner);
    [[nodiscard]] bool CollisionDetectLineToMesh(const float* start, const float* end, bool flag = true,
                                                 int skipMesh = -1, int skipTriangle = -1);
    void CreateLightMapSurface(const Light_t* light, const _Mesh_t* mesh, int meshIndex, int triangle, int columns,
                               int rows, int width, int height, const float* start, const float* limit, int axis);
    void CreateLightMaps();
    void BindLightMaps();
    void ReleaseLightMaps();
    static void Lighting(float* out, const Light_t* light, const float* point, const float* normal);
    void RenderObjectBoundingBox();

private:
    void SkinVertexWith(int mesh, int vertex, const BoneMatrix34* bones, float boneScale, float vertexScale,
                        bool toWorld, float out[3]) const;
    void SkinNormals(int mesh) const;
    void SkinEverythingAndMeasure(float* obb);
    static void SkinLegacyVertex(const Vertex_t& vertex, const BoneMatrix34* bones, float boneScale,
                                 float vertexScale, float out[3]);

    mutable std::vector<BoneLookup_t> m_boneCache;
    mutable const Bone_t* m_boneCacheBones = nullptr;
    mutable std::int16_t m_boneCacheCount = 0;
};
