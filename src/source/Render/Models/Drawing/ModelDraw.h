#pragma once
// Model drawing: how a mesh draw request becomes render state and one
// renderer call. The drawing entry points are members of BMD (ZzzBMD.h);
// this header holds the helpers they share with ground shadows and the
// drawing services.
//
// One draw: BMD::RenderBody walks the meshes, BMD::RenderMesh packs a
// MeshDraw, the active ModelDrawer draws it (now or later) through
// BMD::DrawMesh, which resolves the material and either hands the mesh to
// the renderer's skinned-mesh cache with a bone palette (GPU path) or skins,
// lights and submits it as plain triangles (CPU path). The GPU path is taken
// unless a flag needs the CPU (MESH_WAVE, MESH_BLACK), the request has no
// bones or the renderer refuses GPU skinning. Main thread; the scratch
// arrays are per thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Render/Models/Drawing/ModelDrawer.h"

struct _Mesh_t;
struct BITMAP_t;

namespace vaar {
struct Vertex3D;
struct SkinnedVertex3D;
struct SkinnedWeightedVertex3D;
}  // namespace vaar

namespace Render::Models {
struct PackedMesh;
namespace Gltf {
class SkinnedModel;
}
}  // namespace Render::Models

namespace Render::ModelDrawing {

enum class MaterialKind : std::uint8_t {
    None = 0,
    FlatColor = 1,
    Shine = 2,
    BlendMesh = 3,
    Textured = 4,
    GlowOnly = 5,
    Plain = 6,
};

/// The material a mesh is drawn with; sets the corner mode (1 mesh UVs
/// kept, 2 mesh UVs, 4 shine, 0x1000 scrolled shine, 0x8000 modulated shine,
/// 64 glow) for every kind but None.
[[nodiscard]] MaterialKind ResolveMaterial(int flags, int blendMesh, const _Mesh_t* mesh, const BITMAP_t* bitmap,
                                           int& cornerMode);

/// The calling thread's scratch, at least `count` elements; grown (new
/// elements zeroed), never shrunk, so earlier contents may remain.
[[nodiscard]] std::span<vaar::Vertex3D> GetRendererVertexScratch(std::size_t count);
[[nodiscard]] std::span<vaar::SkinnedVertex3D> GetRendererSkinnedVertexScratch(std::size_t count);

/// One corner per index of the packed mesh (per vertex without indices),
/// (u, v) added to its coordinates; valid until the thread's next call.
[[nodiscard]] std::span<const vaar::SkinnedWeightedVertex3D> WeightedCorners(const Models::PackedMesh& mesh, float u,
                                                                            float v);

struct WeightedPalette {
    const float* data = nullptr;
    std::size_t floats = 0;
    std::uint32_t version = 0;
};
/// The glTF model's palette for this skin, rebuilt only when the model, the
/// bones, their version or the scales change; valid until it is rebuilt.
[[nodiscard]] WeightedPalette CurrentWeightedSkinPalette(const Models::Gltf::SkinnedModel& model,
                                                         const ModelSkin& skin);

/// The shine animation values of a frame clock (milliseconds): the time
/// fraction f and the parameters t, c, s, d.
struct ShineClock {
    float f = 0.0f;
    float t = 0.0f;
    float c = 0.0f;
    float s = 0.0f;
    float d = 0.0f;
};
[[nodiscard]] ShineClock ShineClockAt(double worldTime);

/// The shine texture coordinates of normal n for the first shine flag set.
void ShineTexCoord(int flags, const float n[3], const ShineClock& clock, float out[2]);

/// Colour bytes R, G, B, A from the low byte, each clamped to 0..1 first.
[[nodiscard]] std::uint32_t PackColor(float r, float g, float b, float a);

/// The shared corner arrays of coin heaps and CPU shadows, per thread,
/// grown to hold `corners` (never shrunk).
struct RenderArrays {
    std::vector<float> vertices;  // 3 per corner
    std::vector<float> colors;    // 4 per corner
    std::vector<float> texCoords; // 2 per corner
    void Reserve(std::size_t corners);
};
[[nodiscard]] RenderArrays& RenderArraysOfThread();

/// The shine coordinates of the mesh being drawn on the CPU, by normal.
inline constexpr int kChromeEntries = 15000;
[[nodiscard]] float (*ChromeCoordinates())[2];

}  // namespace Render::ModelDrawing
