#pragma once
// The mark-up UI runtime in the client: its hooks, its start after the
// renderer, its input, resize and display-scale wiring, and its end before
// the renderer goes.

namespace vaar::client {

/// Registers the UI runtime's start-up step (Systems stage) and its frame
/// wiring. Main thread, once, during assembly.
void InstallUi();

}  // namespace vaar::client
