#pragma once
// The per-frame visibility of the world objects. Blocks are tested first
// (their centre against the camera's ground hull); only the objects of a
// visible block are tested one by one, and the objects of a block that left
// the view are touched once (MoveObjects clears their Visible), not every
// frame. A few worlds draw some objects whatever their block's visibility
// (the special pass). The kept objects go to the draw list
// (ObjectDrawList.h).
//
// The scene update calls CullWorld last, after the movement and after the
// camera's view hull was rebuilt; its results serve this frame's drawing and
// the next frame's movement. Main thread only.

/// The whole visibility pass: characters prepared, world objects culled,
/// then the other pools.
void CullWorld();

/// The world-object part of CullWorld.
void CullObjects();

namespace Engine::Object::WorldObjects {

/// Whether the block's objects were already marked invisible after the
/// block left the view (set by MoveObjects, cleared by culling).
[[nodiscard]] bool BlockHidden(int block);
void SetBlockHidden(int block, bool hidden);

}  // namespace Engine::Object::WorldObjects
