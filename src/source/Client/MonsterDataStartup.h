#pragma once
// The monster data joins the start-up: the basic scripts step loads
// Monsters.json, Models.json and Sounds.json through the monster data
// handler, and step 4 loads the model file table (with the data overlay
// searched first), in place of the least forms of Data::Loading's seams.

namespace vaar::client {

/// Puts the monster data loaders and the model file table loader into the
/// start-up seams. Call once from the program's assembly.
void InstallMonsterData();

}  // namespace vaar::client
