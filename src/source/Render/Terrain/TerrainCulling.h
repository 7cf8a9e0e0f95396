#pragma once
// What the camera can see, built once per frame after the camera moved: a
// 3D frustum of five planes (apex and four far corners) for sphere tests of
// effects and objects, and a ground hull, the convex polygon of the ground
// in view in cell units (world / 100), for characters, objects and terrain
// blocks and tiles. From the hull come the block-aligned bounds that the
// terrain drawing and the per-frame light reset walk.
//
// The frustum and hull of the last CreateFrustrum stay in force until the
// next one. Main thread only.

#include <cstdint>

/// The camera values the culling reads; the scenes fill it from the active
/// camera.
struct TerrainCullCamera {
    float position[3] = {0.0f, 0.0f, 0.0f};
    float matrix[3][4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}};
    float viewDistance = 2000.0f;
    float fieldOfView = 55.0f;       // vertical, degrees
    float terrainDistance = -1.0f;   // the active camera's; negative: 1.4 x viewDistance
    bool longDrawDistance = true;    // off: both distances x 0.6
    float aspect = 4.0f / 3.0f;      // of the view the hull is built for
};

extern float FrustrumVertex[5][3];
extern float FrustrumFaceNormal[5][3];
extern float FrustrumFaceD[5];
extern float FrustrumX[16];
extern float FrustrumY[16];
extern int FrustrumCount;
extern int FrustrumBoundMinX;
extern int FrustrumBoundMinY;
extern int FrustrumBoundMaxX;
extern int FrustrumBoundMaxY;

/// Builds the 3D frustum (factors scale the view's width and height), sets
/// the bounds from it, then builds the ground hull.
void CreateFrustrum(const TerrainCullCamera& camera, float horizontalFactor, float verticalFactor);
/// Builds the ground hull and replaces the bounds.
void CreateFrustrum2D(const TerrainCullCamera& camera);
void ComputeIterationBoundsFromHull();
/// Bounds (0, 0) .. (251, 251).
void ResetFrustrumBoundsFullTerrain();
/// Whether a sphere (world units) reaches into the frustum; always in the
/// login scene.
[[nodiscard]] bool TestFrustrum(const float point[3], float radius);
/// Whether a point (cell units) lies inside the ground hull by more than
/// `range` (twice a triangle's area: negative admits points just outside).
/// Always true up to the loading scene and without a hull.
[[nodiscard]] bool TestFrustrum2D(float x, float y, float range);
void UpdateFrustrumBounds();
