#pragma once
// Picking tests: a segment (usually the camera's mouse ray, MousePosition to
// MouseTarget) against triangles and quads with nearest-hit bookkeeping,
// and against oriented boxes.
//
// A caller that picks the nearest of many faces calls
// InitCollisionDetectLineToFace once and then CollisionDetectLineToFace with
// `record` for every candidate: each accepted hit narrows Distance, so later
// faces must be nearer to count. Main thread only (Distance and
// CollisionPosition are process-wide).

/// Ray parameter of the nearest hit so far (0 at the segment's start, 1 at
/// its end); 9999999 after InitCollisionDetectLineToFace.
extern float Distance;
/// World position of that hit.
extern float CollisionPosition[3];

/// An oriented box: origin + a * edge0 + b * edge1 + c * edge2 for a, b, c
/// in [0, 1].
struct OBB_t {
    float origin[3];
    float edge0[3];
    float edge1[3];
    float edge2[3];
};

[[nodiscard]] float absf(float x);
[[nodiscard]] float minf(float a, float b);
[[nodiscard]] float maxf(float a, float b);

void InitCollisionDetectLineToFace();

/// Whether the segment hits the face (3 or 4 vertices, D ignored for
/// triangles, `normal` its unit normal) from its front, no farther than
/// Distance; with `record` a hit updates Distance and CollisionPosition.
[[nodiscard]] bool CollisionDetectLineToFace(const float start[3], const float end[3], int vertexCount,
                                             const float a[3], const float b[3], const float c[3], const float d[3],
                                             const float normal[3], bool record);

/// Whether the point lies inside the polygon of the first `vertexCount` of
/// A..D seen along an axis (1 x, 2 y, 4 z; a positive sign flips the
/// winding expected). A count of 0 or less, or another axis, is inside.
[[nodiscard]] bool InsideTest(float x, float y, float z, int vertexCount, const float a[3], const float b[3],
                              const float c[3], const float d[3], int axis, float sign);

/// Whether the projections of the segment and of the box onto the axis
/// overlap (touching counts).
[[nodiscard]] bool ProjectLineBox(const float axis[3], const float start[3], const float end[3], OBB_t box);

/// Separating-axis test of the segment against the box. Leaves Distance and
/// CollisionPosition alone.
[[nodiscard]] bool CollisionDetectLineToOBB(const float start[3], const float end[3], OBB_t box);
