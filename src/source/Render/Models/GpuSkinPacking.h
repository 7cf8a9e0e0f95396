#pragma once
// Vertex arrays for GPU skinning: the vertex of a legacy mesh (one bone for
// the position, one for the normal), the vertex of a glTF mesh (up to four
// weighted joints in bytes and a packed tangent), the per-joint palette that
// goes with weighted vertices, and the per-mesh cache of packed glTF meshes
// with corners welded into indexed vertices. Model drawing and ground
// shadows hand the results to the renderer. Pure, except
// PackedWeightedMeshOf, which fills the skinned model's cache (main thread).

#include <array>
#include <cstdint>
#include <vector>

#include "Render/Renderer/RendererTypes.h"

struct _Mesh_t;

namespace Render::Models::Gltf {
class SkinnedModel;
struct SkinnedVertex;
struct LodMesh;
}  // namespace Render::Models::Gltf

namespace Render::Models {

/// A packed glTF mesh: welded vertices with 16-bit indices, or one vertex
/// per corner and no indices when welding ran out of indices.
struct PackedMesh {
    std::vector<vaar::SkinnedWeightedVertex3D> vertices;
    std::vector<std::uint16_t> indices;
};

[[nodiscard]] vaar::SkinnedVertex3D PackBmdSkinnedVertex(const float position[3], int bone, const float normal[3],
                                                         int normalBone, float u, float v);
/// Four signed-normalised int16, x in the lowest 16 bits; zeros for w = 0.
[[nodiscard]] std::uint64_t PackTangent(const std::array<float, 4>& tangent);
[[nodiscard]] vaar::SkinnedWeightedVertex3D PackWeightedSkinnedVertex(const Gltf::SkinnedVertex& vertex, float u,
                                                                      float v);
/// 12 floats per joint: the bone matrix times the joint's inverse bind,
/// scaled as CPU skinning scales.
void BuildWeightedSkinPalette(const Gltf::SkinnedModel& model, const float (*bones)[3][4], float boneScale,
                              float scale, std::vector<float>& palette);
/// The cached packed mesh of (level, mesh), built on first use; never null.
/// The entry's vertices are never reallocated once built: the renderer
/// caches them under the address of the first one.
[[nodiscard]] const PackedMesh* PackedWeightedMeshOf(const Gltf::SkinnedModel& model, const _Mesh_t& mesh,
                                                     int meshIndex, int level, const Gltf::LodMesh* lodMesh);

}  // namespace Render::Models
