#pragma once
// The camera every scene draws, picks and culls with.
//
// One process-wide record, g_Camera: the active camera (CameraManager.h)
// writes it every frame; drawing, picking, culling and the 2D labels read
// it. Positions are world units (x and y on the ground, z up, 100 per tile);
// angles are degrees: [0] pitch about x, [1] roll about y, [2] yaw about z.
// A caller that draws a nested view (a preview, a portrait) saves and
// restores g_Camera around it. Main thread only.

#include <cstdint>

struct CameraState {
    CameraState() { Reset(); }

    /// Eye, angles and matrix 0; near 20, far 2000, field of view 55, no
    /// top view, both distances 1000, the rest 0.
    void Reset();

    /// viewMatrix = AngleMatrix(angle). The cameras call it after moving;
    /// CameraProjection::UpdateView then replaces it with the full view.
    void UpdateMatrix();

    float position[3];
    float angle[3];
    float viewMatrix[3][4];   // rows of (rotation row, translation)
    float nearPlane;
    float farPlane;           // the projection reaches 1.4 times this
    float fieldOfView;        // vertical, degrees
    bool topView;             // straight down: no pitch in the view matrix
    float distance;           // eye to target of the following camera
    float targetDistance;     // what `distance` eases toward
    float customDistance;     // how far the following camera moved in toward the hero
    float pixelSlopeX;        // view-space slope per pixel from the viewport centre
    float pixelSlopeY;
    std::int32_t centerX;     // viewport centre in window pixels, y down
    std::int32_t centerY;
    std::int32_t flippedCenterY;  // WindowHeight - centerY (y up)
};

/// The camera the scenes draw with.
extern CameraState g_Camera;

namespace Scenes::Cameras {

/// The vertical field of view, in degrees, of a horizontal field of view
/// given for a 4:3 picture.
[[nodiscard]] float VerticalFieldOfView(float horizontalFovDegrees);

}  // namespace Scenes::Cameras
