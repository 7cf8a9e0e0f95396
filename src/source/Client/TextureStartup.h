#pragma once
// The bitmap table joins the client: the texture pack, the filtering mode
// and the per-frame texture upkeep right after the renderer, and the
// start-up data load's textures with the game's systems.

namespace vaar::client {

/// Adds the texture start-up steps (after InstallRenderer).
void InstallTextures();

}  // namespace vaar::client
