#pragma once
// The start-up step that reads the basic data tables (the server list so
// far) once the game data is in place.

namespace vaar::client {

/// Registers the step with the shell. Call once from the program's
/// assembly, before the start-up.
void InstallBasicScripts();

}  // namespace vaar::client
