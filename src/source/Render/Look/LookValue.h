#pragma once
// The look of the current map: the look values in force and its light mood,
// taken from the look profile in use (LookProfileLoad) for the world the map
// manager is in. Until a profile is in use these are the built-in values and
// the built-in mood; outside any world the profile-wide values hold. Callers read them fresh on
// every call; a change of world or profile shows at once.
//
// Main thread.

#include "Data/Maps/LightMood.h"
#include "Data/Maps/LookValues.h"

namespace Render::Look {

/// The value in force of one look value.
[[nodiscard]] float Value(Data::Maps::LookValue value);

/// The light mood of the current world. The reference lives until the next
/// call of any function here or a change of the profile in use.
[[nodiscard]] const Data::Maps::LightMood& CurrentMood();

/// Changes whenever another profile is put in use.
[[nodiscard]] int Revision();

}  // namespace Render::Look
