#pragma once
// Drawing the ground: the walk over the visible 4 x 4-cell blocks (the
// culling's bounds and ground hull), each tile's base texture batched into
// runs of up to 4096 quads, overlay and water-blend faces recorded during
// the walk and flushed after it, grass blades on plain cells, and the same
// walk in picking mode to find the tile under the mouse ray.
//
// Tile texture t is bitmap 30256 + t; its grass 30287 + t. Vertex colours
// come from the working light grid (PrimaryTerrainLight), or from the
// ground light inside a lit-geometry scope once BuildGroundLight ran.
// Draws go through the legacy render-state shorthands and the active
// renderer (vaar::GetRenderer). Main thread only.

#include <cstdint>

/// Bitmap of tile texture 0 and of its grass.
inline constexpr int kBitmapMapTile = 30256;
inline constexpr int kBitmapMapGrass = 30287;
inline constexpr int kBitmapWaterFirst = 30318;

extern int TerrainIndex1;
extern int TerrainIndex2;
extern int TerrainIndex3;
extern int TerrainIndex4;
extern float TerrainVertex[4][3];
extern float TerrainTextureCoord[4][2];
/// 0 ground pass, 2 grass pass.
extern int TerrainFlag;
extern bool SelectFlag;
extern float SelectXF;
extern float SelectYF;
extern float WaterMove;
/// The map editor's layer; 0 in play.
extern int CurrentLayer;
/// The current water frame, 0..31 (the scene update advances it).
extern int WaterTextureNumber;
extern bool g_bMapEditorFullTerrain;

/// The whole ground pass (picking false) or the pick of the tile under the
/// mouse ray (true: SelectFlag, SelectXF and SelectYF tell the result).
void RenderTerrain(bool picking);
void RenderTerrainFrustrum(bool picking);
void RenderTerrainBlock(float xf, float yf, int xi, int yi, bool picking);
void RenderTerrainTile(float xf, float yf, int xi, int yi, float size, int step, bool picking);
void RenderTerrainFace(float xf, float yf, int xi, int yi, float size);
void FaceTexture(int texture, float xf, float yf, bool water, bool fine);
void RenderFace(int texture, int xi, int yi);
void RenderFaceAlpha(int texture, int xi, int yi);
void RenderFaceBlend(int texture, int xi, int yi);

/// One projected-texture tile at (xf, yf) cells: corners at the cells'
/// heights + the offset; lit corners take the ground light with `alpha`,
/// unlit ones `colour`. Nothing outside cells 0 .. 254.
void RenderTerrainBitmapTile(int bitmap, float xf, float yf, float size, int step, float corners[4][3], bool lit,
                             float alpha, float heightOffset, std::uint32_t colour);
/// A rotated texture (degrees) of size x by size y cells laid on the ground
/// around a world position, tile by tile.
void RenderTerrainAlphaBitmap(int bitmap, float x, float y, float sizeX, float sizeY, const float light[3],
                              float rotation, float alpha, float heightOffset);
/// A whole picture laid on the ground from cell (x, y), one tile per 64 x 64
/// texels.
void RenderTerrainBitmap(int bitmap, int x, int y, float rotation);

namespace Render::Terrain {

/// Counts of the last ground pass, for benchmarks and diagnostics.
struct TerrainPassStats {
    int tiles = 0;
    int baseQuads = 0;
    int baseRuns = 0;
    int layerFaces = 0;
    int grassBlades = 0;
};
[[nodiscard]] const TerrainPassStats& LastTerrainPass();

}  // namespace Render::Terrain
