#pragma once
// What the ground pass and the after pass share: setting up a tile's
// corners (TerrainIndex1..4 and TerrainVertex) and making a corner's
// vertex from the face light, and the lit-geometry scope that puts the
// ground light in place of the working light grid. Main thread only.

namespace vaar {
struct Vertex3D;
}

namespace Render::Terrain::detail {

/// Whether the cell has no ground (attribute bit 0x08).
[[nodiscard]] bool NoGround(int cell);
/// The tile's corner cells with the given step and its corner positions,
/// 100 units a cell, at the cells' heights.
void SetUpTileCorners(float xf, float yf, int xi, int yi, int step);
/// Corner k (0..3) of the tile set up last, its light encoded with `alpha`
/// and its texture coordinates from TerrainTextureCoord.
[[nodiscard]] vaar::Vertex3D FaceCorner(int k, float alpha);
/// Opens a lit-geometry scope: the face light becomes the ground light.
void BeginLitScope(float (*&saved)[3]);
void EndLitScope(float (*saved)[3]);

}  // namespace Render::Terrain::detail
