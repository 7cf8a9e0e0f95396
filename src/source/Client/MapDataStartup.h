#pragma once
// The map data joins the start-up: the basic scripts step loads
// Data/Maps/Warps.json into the warp database and later
// Data/Maps/ObjectSounds.json into the map object sound database, in place
// of the least forms of Data::Loading's seams. A fatal issue in either
// stops the start-up with the dialog that describes it. The look profile
// (Data/Render/Look.json, with Data/Maps/LightMood.json for format 1) is
// read in its own step; its problems are logged and the built-in look
// applies, so it never stops the start-up. The legacy list files (gate
// table, chat and name filters) are read by their own readers, which
// report a damaged file with the fatal error dialog.

namespace vaar::client {

/// Puts the warp and map object sound loaders into the start-up seams and
/// adds the look profile step. Call once from the program's assembly.
void InstallMapData();

}  // namespace vaar::client
