#pragma once
// The visuals drawn world objects give off: lights, smoke, sparks and clouds
// created anew at their bones, once per culling pass.
//
// The world scene's update calls UpdateObjectEffects after the movement;
// it walks the objects culling kept and spawns each one's visuals
// (UpdateObjectVisual): a few specials, the built-in table by world and
// type, and for worlds the table does not cover the per-map hooks
// (WorldObjectHooks::updateEffects). Sprites, particles and effects go to the
// effect pools. Main thread only.

struct OBJECT;

/// A shared effect phase: grows by the frame-rate factor once per culling
/// pass and wraps to 0 above 40.
extern float Time_Effect;

/// Spawns the visuals of every object drawn in this culling pass; a second
/// call in the same pass does nothing.
void UpdateObjectEffects();
/// The visuals of one world object.
void UpdateObjectVisual(OBJECT* object);
/// Where ground item `index` lying at `position` is drawn: in world 10, and
/// in world 39 during the Rezo scene, it bobs 10 units up and down with a
/// phase of its own; elsewhere it is drawn where it lies.
void DrawnItemPosition(int index, const float position[3], float out[3]);

namespace Engine::Object::WorldObjects {

/// Forgets the last handled culling pass: for tests.
void ResetObjectEffectsForTests();

}  // namespace Engine::Object::WorldObjects
