#pragma once
// The after pass: in the Refinery Tower (world 39) the tiles of textures
// 100 (alpha-tested) and 101 (additive) are drawn again, one quad at a
// time, after the objects. Other worlds draw nothing here. Nothing calls
// it in the frame yet. Main thread only.

void RenderTerrain_After(bool picking);
void RenderTerrainFrustrum_After(bool picking);
void RenderTerrainBlock_After(float xf, float yf, int xi, int yi, bool picking);
void RenderTerrainTile_After(float xf, float yf, int xi, int yi, float size, int step, bool picking);
void RenderTerrainFace_After(float xf, float yf, int xi, int yi, float size);
void RenderFace_After(int texture, int xi, int yi);
