#pragma once
// The two halves of BMD::DrawMesh after the render state is set: the GPU
// path (cached or immediate skinned draws) and the CPU path (skinned, lit
// and shine-mapped here, submitted as triangles).

#include <optional>

#include "Render/Models/Drawing/ModelDraw.h"

class BMD;

namespace Render::ModelDrawing::Internal {

/// What DrawMesh decided before choosing a path.
struct MeshDrawContext {
    const _Mesh_t* mesh = nullptr;
    int bitmapIndex = 0;
    const BITMAP_t* bitmap = nullptr;
    MaterialKind kind = MaterialKind::None;
    int cornerMode = 0;
    bool scrolling = false;
    bool vertexLit = false;
    float lightFactor = 1.0f;
    float cornerAlpha = 1.0f;
};

/// The GPU conditions apart from the renderer's consent.
[[nodiscard]] bool GpuEligible(const MeshDraw& draw, int cornerMode);

/// Draws on the GPU; true taken, false refused by the renderer, none when
/// nothing was submitted (a glTF mesh beyond its level's list).
[[nodiscard]] std::optional<bool> DrawMeshOnGpu(const BMD& model, const MeshDraw& draw,
                                                const MeshDrawContext& context);
void DrawMeshOnCpu(const BMD& model, const MeshDraw& draw, const MeshDrawContext& context);

}  // namespace Render::ModelDrawing::Internal
