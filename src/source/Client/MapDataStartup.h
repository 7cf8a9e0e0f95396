#pragma once
// The map data joins the start-up: the basic scripts step loads
// Data/Maps/Warps.json into the warp database and later
// Data/Maps/ObjectSounds.json into the map object sound database, in place
// of the least forms of Data::Loading's seams. A fatal issue in either
// stops the start-up with the dialog that describes it.

namespace vaar::client {

/// Puts the warp and map object sound loaders into the start-up seams. Call
/// once from the program's assembly.
void InstallMapData();

}  // namespace vaar::client
