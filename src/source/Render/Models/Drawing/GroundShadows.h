#pragma once
// Model ground shadows: every vertex of a model pushed away from the light
// along the ground and dropped onto the terrain, drawn black with a low
// alpha, once for the sun and once per shadow-casting dynamic light, each
// inside a ground-shadow bracket of the renderer.
//
// BMD::RenderBodyShadow packs a ShadowDraw and hands it to the active model
// drawer, whose DrawShadow ends in BMD::DrawShadow (GroundShadows.cpp). The
// GPU path caches the casting meshes in the renderer under a shadow-stream
// key and projects them in its vertex stage from the terrain heights handed
// over here; the CPU path projects each vertex with ProjectOntoGround. Main
// thread only.

#include <cstdint>
#include <vector>

namespace vaar {
struct ShadowProjection;
}

namespace Render::ModelDrawing {

/// Whether model ground shadows are drawn: false while the options' shadow
/// setting is off, else the negation of the body-shadow debug switch
/// (Render/Drawing/RenderDebugSwitches.h); on by default.
[[nodiscard]] bool ModelShadowsEnabled();
/// The options' shadow setting.
void SetModelShadowsEnabled(bool on);

/// Reads cloth `index` of the array that RenderBodyShadow was given: its
/// positions (rows x columns x 3 floats), rows and columns. Installed by the
/// cloth simulation's owner; without a reader clothes cast no shadow.
using ClothReader = bool (*)(void* clothes, int index, std::vector<float>& positions, int& rows, int& columns);
void SetClothReader(ClothReader reader);

/// Projects `point` (3 floats, in place) onto the ground as `projection`
/// (a vaar::ShadowProjection) says; the height is the terrain's + 5.
void ProjectOntoGround(float* point, const void* projection);

}  // namespace Render::ModelDrawing

namespace Render::Shadow {

/// Projected positions of the mesh or cloth being drawn: an entry is valid
/// while its stamp equals the generation.
struct ShadowVertexMemo {
    std::vector<float> projected;  // 3 per entry
    std::vector<int> stamps;
    int generation = 0;

    /// Grows to `entries` (new stamps 0) and starts a new generation (never 0).
    void Begin(std::size_t entries);
    /// The projected position of entry `index` (projected and kept on first use).
    void Project(int index, const float* point, const vaar::ShadowProjection& projection, float out[3]);
};

extern ShadowVertexMemo g_shadowVertexMemo;

}  // namespace Render::Shadow
