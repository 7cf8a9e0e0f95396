#pragma once
// Objects drawn after the characters, and after-images.
//
// During a frame's object and effect drawing, code sends objects to the late
// pass (SendAfterCharacter) and usually skips drawing them then; the world
// pass runs RenderObjects_AfterCharacter after the characters, ground items,
// fish, mounts and boids, where the per-map after-mesh hooks draw them. The
// set of sent objects holds draw keys and is emptied by BeginObjectDraws.
// After-images draw fading copies of an object (or one part of a character)
// at earlier animation frames. Main thread only.

#include "Engine/Object/WorldObjects/ObjectDrawing.h"

class CHARACTER;
struct _PART_t;

/// Sends the object to this frame's late pass (once, however often sent).
void SendAfterCharacter(const OBJECT* object);
/// Whether the object was sent to this frame's late pass.
[[nodiscard]] bool IsSentAfterCharacter(const OBJECT* object);
/// The late pass over the object blocks; only in the worlds that use it.
void RenderObjects_AfterCharacter();
/// Prepares the object's model, then its late drawing.
void RenderObject_AfterCharacter(OBJECT* object, bool transform, int select, int mode);
/// The late drawing: the per-map after-mesh hooks, unless the whole object
/// is hidden.
void Draw_RenderObject_AfterCharacter(OBJECT* object, bool transform, int select, int mode);
/// Draws the object's after-image copies, then the object.
void RenderObject_AfterImage(OBJECT* object, bool transform, int select, int unused = 0);
/// Draws two after-images of one part of a character (frames `offset1` and
/// `offset2` behind), then the part; the copies slide along the character's
/// start-to-position line.
void RenderCharacter_AfterImage(CHARACTER* c, const _PART_t* part, const float* light, bool transform, int select,
                                float offset1, float offset2);

namespace Engine::Object::WorldObjects {

/// The after-image copies of a plain object at `frame`, oldest first; only
/// those whose frame is above 0. Returns how many of `out` were filled.
[[nodiscard]] int ObjectAfterImages(float frame, ObjectGhost (&out)[2]);

/// Whether world `world` has a late pass at all.
[[nodiscard]] bool DrawsLateIn(int world);

/// Empties the set of sent objects (the start of a frame's drawing).
void ClearSentAfterCharacter();

}  // namespace Engine::Object::WorldObjects
