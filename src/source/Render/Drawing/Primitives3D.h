#pragma once
// Legacy 3D geometry drawn in a local frame: textured planes and the debug
// box, and the sprite brackets that give camera-facing sprites an identity
// model-view matrix. Frames are 3 x 4 row matrices (rotation, translation).
// Draw inside a 3D drawing window. Main thread only.

/// Pushes the current matrix and loads the identity (legacy call 17).
void BeginSprite();
/// Pops it again (legacy call 18).
void EndSprite();

/// The quad (-w, -w, -h), (w, w, -h), (w, w, h), (-w, -w, h) of the frame
/// (the vertical plane x = y, 2 * height tall), white, drawn with the bound
/// texture.
void RenderPlane3D(float width, float height, const float matrix[3][4]);

/// The box x in [-10, 10], y in [-30, 0], z in [-10, 10] of the frame, its
/// faces shaded grey by axis.
void RenderBox(const float matrix[3][4]);
