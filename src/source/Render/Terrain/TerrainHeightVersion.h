#pragma once
// The height version: a counter that rises whenever ground heights or
// height-relevant attributes change, so that data derived from the ground
// (ground shadows, the renderer's height copy) knows to rebuild. It only
// grows, wrapping like any unsigned counter. Main thread only.

namespace Render::Terrain {

[[nodiscard]] unsigned HeightVersion();
void BumpHeightVersion();

}  // namespace Render::Terrain
