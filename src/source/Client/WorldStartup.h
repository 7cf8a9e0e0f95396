#pragma once
// The world loading joins the client: the map behaviour registry is created
// with the game systems and released at shutdown, the engine's per-object
// hooks end with it, the frame body pumps the map change loader (within the
// renderer's staging capacity) and draws only the loading overlay while a
// map change load is active, and shutdown cancels a load still running.

namespace vaar::client {

/// Registers the start-up step and the frame steps. Call once from the
/// program's assembly, after the renderer is installed.
void InstallWorld();

}  // namespace vaar::client
