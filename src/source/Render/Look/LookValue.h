#pragma once
// The look value in force for the current map, in least form: the built-in
// default of the look value table. The look profiles of the maps, their
// overrides and the player's personal tuning join here later; callers read
// the value fresh on every call, so they need no change then.
//
// Main thread.

#include "Data/Maps/LookValues.h"

namespace Render::Look {

/// The value in force of one look value.
[[nodiscard]] float Value(Data::Maps::LookValue value);

}  // namespace Render::Look
