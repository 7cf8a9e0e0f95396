#pragma once
// This frame's sun in least form: no map defines a sun yet, so the frame has
// none and light vectors stay as given. Main thread only.

namespace Render::Lighting {

/// Computes this frame's sun; nothing yet.
void UpdateFrameSun();
/// The light vector turned toward this frame's sun when there is one;
/// unchanged otherwise.
void FollowFrameSun(float vector[3]);

}  // namespace Render::Lighting
