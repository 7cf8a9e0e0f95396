#pragma once
// The sounds that world objects of the current map make while they are on
// screen, with a loudness that falls off with the distance to the hero.
//
// Workflow: the world loading calls LoadForMap with the server's map and
// stage (it turns the map object sound database into a lookup by model type
// and loads the sound files); the world-object code calls OnObjectDrawn for
// every object it draws in a frame and PlayDrawnSounds once after the
// frame's objects were updated, which plays each requested sound once at
// the loudest level it was asked for. A rebuilt database takes effect at the
// next drawn object. The per-frame lists keep their storage. Main thread.

#include <optional>

#include "Audio/Ids/ESound.h"

struct OBJECT;

namespace World::MapObjectSounds {

/// The world-object model types that can have a sound: 0 to 159.
inline constexpr int kModelTypes = 160;

/// Builds the lookup for `map` and `stage` from the database and loads the
/// sound files it needs.
void LoadForMap(int map, int stage);
/// Notes the sound of a drawn object, and the map-wide sounds once a frame.
void OnObjectDrawn(const OBJECT& object);
/// Plays this frame's noted sounds and empties the frame's lists.
void PlayDrawnSounds();
/// 1 up to 300 units, 0.25 from 1500, a straight line between.
[[nodiscard]] float DistanceLevel(float distance);
/// The sound of a model type in the loaded map, or nothing.
[[nodiscard]] std::optional<ESound> FindSound(int modelType);

/// Forgets the lookup and the frame's lists (tests).
void ResetForTests();

}  // namespace World::MapObjectSounds
