#pragma once
// Start-up of the world scene's neighbours: the select-character request,
// the reconnect cache, the scene UI coordinator, the window system step and
// draw, the information layer and the render scale; the buff system.

namespace vaar::client {

/// Fills the world scene's and the legacy interface's services. Main thread.
void InstallWorldScene();

}  // namespace vaar::client
