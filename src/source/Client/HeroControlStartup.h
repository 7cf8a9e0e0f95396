#pragma once
// Start-up of the hero's control: the path finder's search state, the
// characters' path search and walk, the world scene's picking and hero
// steps, and the hero control's requests to the game server.

namespace vaar::client {

/// Builds the path finder and fills the hero control's services. Main thread.
void InstallHeroControl();

}  // namespace vaar::client
