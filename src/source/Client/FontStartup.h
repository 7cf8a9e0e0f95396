#pragma once
// Gives the UI fonts their place in the client: the configured family, the
// legacy fonts and text after the data check, their rebuild when the
// window's display scale changes, and their deletion with the window.

namespace vaar::client {

/// Registers the fonts' start-up step, event handler and family source,
/// and makes the UI scaling the source of the fonts' point sizes. Call once
/// from the program's assembly, after the data check's installer.
void InstallFonts();

/// Stores the game window's content scale (display scale over pixel
/// density) for the UI scaling; 1 without a window.
void RefreshWindowContentScale();

}  // namespace vaar::client
