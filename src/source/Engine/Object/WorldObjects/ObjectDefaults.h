#pragma once
// The looks and defaults a new world object takes by scene and by world,
// and the per-map creation hooks after them. Used by CreateObject.
//
// Main thread only.

struct OBJECT;

namespace Engine::Object::WorldObjects {

/// The login- and character-scene looks (scenes 2 and 4) of a few types.
void ApplySceneLook(OBJECT& object, int scene);

/// The current world's defaults; outside worlds 0, 1, 2, 3, 7, 8 and 55 the
/// per-map creation hooks run instead.
void ApplyWorldDefaults(OBJECT& object);

/// Frees the object's own pose buffer when it owns it and clears PoseCached
/// and OwnsBoneBuffer.
void ReleaseObjectPose(OBJECT& object);

}  // namespace Engine::Object::WorldObjects
