#pragma once
// The per-frame drawing state of world objects: the objects culling keeps
// (in cull order, the draw order of RenderObjects), which blocks have at
// least one of them, the cull pass number, and where an object's model and
// its picking box are placed.
//
// Culling empties and refills the list once per frame (BeginCull, then
// MarkDrawn); RenderObjects and UpdateObjectEffects read it. The list keeps
// its storage between frames. Main thread only.

#include <span>

struct OBJECT;

namespace Engine::Object::WorldObjects {

/// Starts a cull pass: the pass number grows by one and the list empties.
void BeginCull();
/// The block whose objects are being culled (0..255).
void SetCullingBlock(int block);
/// Clears the block's drawn flag.
void ClearBlockDrawn(int block);

/// The objects to draw this frame, in cull order.
[[nodiscard]] std::span<OBJECT* const> ObjectsToDraw();
/// Whether the block has an object in this frame's list.
[[nodiscard]] bool BlockDrawn(int block);
/// The number of the current cull pass.
[[nodiscard]] int ObjectCullFrame();

/// Takes a deleted object out of this frame's list, so that nothing reads
/// it before the next cull pass.
void ForgetDrawn(const OBJECT* object);
/// Empties this frame's list and the blocks' drawn flags (all objects go).
void ForgetAllDrawn();

/// Everything back to the start: for tests.
void ResetDrawListForTests();

/// Appends to the list without placing the box (MarkDrawn does both).
void AppendDrawn(OBJECT* object);

}  // namespace Engine::Object::WorldObjects

/// Keeps `object` for drawing this frame: stores the pass number in
/// DrawnCullFrame, flags the block being culled, appends it to the list and
/// places its picking box at its model origin.
void MarkDrawn(OBJECT* object);

/// Where the object's model stands: its Position, raised on y by 60 for the
/// castle gate (741) and by 120 for the saint statue (740).
void ObjectModelOrigin(const OBJECT* object, float origin[3]);

/// The object's OBB as an axis-aligned box from `origin` + BoundingBoxMin
/// with the bounding box's extents as edges.
void PlaceObjectBounds(OBJECT* object, const float origin[3]);
