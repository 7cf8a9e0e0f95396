#pragma once
// The characters join the client: the hero stat machine is created at
// start-up (the character table itself is static storage) and the
// characters' pose buffers and attachments are released at shutdown; the
// player body models, their textures and the extra player actions become
// the loaders of the start-up data steps.

namespace vaar::client {

/// Adds the characters' start-up step and installs the player model loaders.
void InstallCharacters();

}  // namespace vaar::client
