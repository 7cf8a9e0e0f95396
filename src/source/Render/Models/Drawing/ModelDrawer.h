#pragma once
// The model drawer: the channel through which every mesh and ground shadow
// of a legacy model reaches the renderer, so that a recorder can take the
// draws of a pass and replay them later.
//
// Workflow: BMD::RenderMesh (ModelDraw.cpp) packs a MeshDraw and
// BMD::RenderBodyShadow (GroundShadows.cpp) a ShadowDraw and hand them to
// ActiveModelDrawer(). The default drawer draws at once (BMD::DrawMesh,
// BMD::DrawShadow). A recorder (Render::Drawing::DeferredDraws) installs
// itself with SetModelDrawer, answers DrawsLater() true so that the model
// code points the requests at its CPU rows, copies what they point at, and
// puts the previous drawer back when it flushes. Requests are plain
// records; their pointers are valid only during the call. Main thread only.

#include <cstdint>

class BMD;

namespace Render::ModelDrawing {

/// The bones a mesh is skinned with, as BMD::CurrentSkin captures them.
struct ModelSkin {
    const float (*bones)[3][4] = nullptr;  // at most 200 matrices; null: none
    std::uint32_t boneVersion = 0;  // g_BoneTransformVersion when captured
    float boneScale = 1.0f;
    float vertexScale = 0.0f;
    bool toWorld = false;
    float lightVector[3] = {};
};

/// One mesh draw request.
struct MeshDraw {
    const BMD* model = nullptr;
    int mesh = 0;
    int flags = 0;
    float alpha = 1.0f;
    int blendMesh = -1;  // texture slot drawn as blend mesh; below -1 every mesh
    float blendMeshLight = 1.0f;
    float scrollU = 0.0f;
    float scrollV = 0.0f;
    int texture = -1;  // bitmap replacing the mesh's texture; -1 keeps it
    float lightColor[3] = {};
    float origin[3] = {};
    float scale = 1.0f;
    bool lightingOn = false;
    bool itemView = false;
    std::int8_t scrolledMesh = -1;
    int lodLevel = 0;
    ModelSkin skin;
    const float* vertices = nullptr;  // kept CPU positions (3 floats each); null: the model's rows
    const float* normals = nullptr;
    const float* intensities = nullptr;
    int vertexCount = 0;
    int normalCount = 0;
};

/// A cloth's vertex grid: vertex (r, c) is entry r x columns + c.
struct ClothShadow {
    const float* vertices = nullptr;
    int rows = 0;
    int columns = 0;
};

/// One mesh's positions kept for a later shadow draw; null casts nothing.
struct CpuShadowMesh {
    const float* vertices = nullptr;
    int vertexCount = 0;
    bool ownsVertices = false;
};

/// One ground-shadow request.
struct ShadowDraw {
    const BMD* model = nullptr;
    int blendMesh = -1;
    int hiddenMesh = -1;
    int firstMesh = -1;
    int endMesh = -1;
    const ClothShadow* clothes = nullptr;
    int clothCount = 0;
    float alpha = 1.0f;
    float shear = 2000.0f;
    float lightHeight = 4000.0f;
    float sunAngle = 0.0f;  // radians
    float sunStrength = 1.0f;
    float lightCasters[4][2] = {};  // (angle in radians, strength)
    int lightCasterCount = 0;
    float origin[3] = {};
    float scale = 1.0f;
    int lodLevel = 0;
    ModelSkin skin;
    const CpuShadowMesh* meshes = nullptr;
    int meshCount = 0;
};

class ModelDrawer {
public:
    virtual ~ModelDrawer() = default;
    /// True when requests are kept and drawn later.
    [[nodiscard]] virtual bool DrawsLater() const { return false; }
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    virtual void DrawShadow(const ShadowDraw& draw) = 0;
};

/// Installs a drawer (not owned; it must outlive its installation); null
/// reinstalls the default drawer.
void SetModelDrawer(ModelDrawer* drawer);

/// The installed drawer, or the default drawer.
[[nodiscard]] ModelDrawer& ActiveModelDrawer();

}  // namespace Render::ModelDrawing
