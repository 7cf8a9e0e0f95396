#pragma once
// The per-frame movement of the world objects: the dispatch over the visible
// blocks (MoveObjects), each object's per-type behaviour by world
// (MoveObject: fading, animation, fires, lights, scrolling meshes, doors),
// the frame's setting step and the on-effect step (world 10's lightning),
// the timed fall of action objects that event maps start, and the
// earthquake strength near the hero.
//
// Called by the world and character scenes once per frame, before CullWorld
// (which decides what moves next frame). Main thread only.

struct OBJECT;

/// Action object state: all -1 when no action is pending.
extern int g_iActionWorld;
extern int g_iActionObjectType;
extern int g_iActionTime;
extern float g_fActionObjectVelocity;

/// Moves the world objects of the visible blocks; hides the objects of a
/// block that left the view once; counts the action time down.
void MoveObjects();

/// One object's per-type movement.
void MoveObject(OBJECT* object);

/// The frame's setting step; writes the value handed to MoveObjectOnEffect.
void MoveObjectSetting(int& setting);

/// World 10's lightning: the index of a visible object to strike, 0 for none.
int MoveHeavenThunder();

/// The on-effect step of one object after its movement; `counter` counts
/// the objects handled this frame.
void MoveObjectOnEffect(OBJECT* object, int setting, int& counter);

/// Makes every object of `type` in `world` fall over within `time` frames,
/// starting at `velocity` degrees a frame.
void SetActionObject(int world, int type, int time, float velocity);
void ClearActionObject();
/// The action-object step of one object.
void ActionObject(OBJECT* object);

/// Sets EarthQuake to (1 - d / 1200) x strength when the hero is closer than
/// 1200 units on the ground to `position`; false (nothing set) otherwise or
/// without a hero.
bool SetEarthQuakeAt(const float position[3], float strength);

/// Shows the stun mark above `object` while it carries buff 61 (not with
/// buffs 18, 55 or 86): its mark effect is made anew at its position.
void RefreshStunSkull(OBJECT* object, const float light[3]);

namespace Engine::Object::WorldObjects {

/// Objects the on-effect step handled this frame.
[[nodiscard]] int VisibleObjectCount();

}  // namespace Engine::Object::WorldObjects
