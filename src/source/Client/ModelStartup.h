#pragma once
// The model table joins the client: created at start-up (freed at
// shutdown, before the textures), and the player models and their textures
// as steps of the start-up data load.

namespace vaar::client {

/// Adds the model table's start-up step and the player model load steps
/// (after InstallTextures).
void InstallModels();

}  // namespace vaar::client
