#pragma once
// Debug shapes drawn as coloured lines in world space, for looking at
// bounds and ranges while working on the world. Nothing calls them in the
// frame. Main thread only.

/// Three great circles of 16 segments each (in the xy, xz and yz planes),
/// 48 lines; depth testing is on for the call and then as it was.
void RenderDebugSphere(const float centre[3], float radius, float r, float g, float b);
/// The 12 edges of the axis-aligned box from `corner` of the given size,
/// with depth testing on.
void RenderDebugBox(const float corner[3], float sizeX, float sizeY, float sizeZ, float r, float g, float b);
