#pragma once
// Vertex layouts, skinned vertex bytes, bone counts, strip indices, line
// quads and checkerboard texels for the GLES3 back end. Pure functions: each
// touches only its arguments.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

/// 20, 24 and 40 bytes for layouts 0, 1 and 2; 0 for any other value.
[[nodiscard]] std::uint32_t Gles3LayoutVertexStride(Gles3BatchLayout layout);

[[nodiscard]] Gles3VertexAttributeLayout Gles3Vertex3DAttributeLayout();
[[nodiscard]] Gles3VertexAttributeLayout Gles3PackedVertex3DAttributeLayout();
[[nodiscard]] Gles3VertexAttributeLayout Gles3SkinnedVertexAttributeLayout();

/// The bits of the index as a float: bone indices travel as float attributes.
[[nodiscard]] std::uint32_t Gles3BoneIndexBits(std::int32_t index);

/// Writes each vertex's 40 bytes with its two bone indices as float bits.
/// False, writing nothing, when `destination` is shorter than 40 bytes a vertex.
[[nodiscard]] bool Gles3WriteSkinnedVertexBytes(std::span<const SkinnedVertex3D> vertices,
                                                std::span<std::byte> destination);

/// Bones the vertices reach: the largest position or normal index plus one,
/// at most the palette's bone count (0 counts as 1); 1 for no vertices or no
/// index of 0 and above.
[[nodiscard]] std::uint32_t Gles3BonesReferenced(std::span<const SkinnedVertex3D> vertices,
                                                 std::uint32_t paletteBoneCount);

/// A copy whose palette holds at most `boneCount` bones (12 floats each).
[[nodiscard]] SkinningParameters Gles3TrimPalette(const SkinningParameters& parameters, std::uint32_t boneCount);

/// Quads of a strip of n vertices: 0 below 4, else (n - 2) / 2.
[[nodiscard]] std::uint32_t Gles3QuadStripQuadCount(std::uint32_t vertexCount);

/// Replaces `indices` with six indices per quad of the strip: 2i, 2i+1,
/// 2i+2, 2i+1, 2i+3, 2i+2. Quads whose indices would pass 65535 are left out.
void BuildGles3QuadStripIndices(std::uint32_t vertexCount, std::vector<std::uint16_t>& indices);

/// Replaces `quads` with the four vertices of each segment's quad, built as
/// the renderer's RenderLines builds them (LineQuad.h); degenerate segments
/// and an odd last vertex give nothing.
void ExtrudeGles3Lines(std::span<const Vertex3D> pairs, std::vector<Vertex3D>& quads);

/// Fills an n x n texture with cells of c x c texels: colour B where the
/// cell row plus cell column is odd, else A. Does nothing unless n > 0,
/// c > 0 and `texels` holds n x n texels.
void BuildGles3CheckerboardTexels(std::span<std::uint32_t> texels, std::int32_t size, std::int32_t cellSize,
                                  std::uint32_t colorA, std::uint32_t colorB);

}  // namespace vaar
