#pragma once
// The rotation of a view: Ry(roll) * Rx(pitch) * Rz(yaw) of angles in
// degrees, pitch left out for a top view. Shared by the projection and the
// cameras' frustum set-up.

namespace Scenes::Cameras {

void ViewRotation(const float angle[3], bool topView, float rotation[3][3]);

}  // namespace Scenes::Cameras
