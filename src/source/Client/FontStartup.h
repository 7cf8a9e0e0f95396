#pragma once
// Gives the UI fonts their place in the client: the configured family, the
// legacy fonts and text after the data check, their rebuild when the
// window's display scale changes, and their deletion with the window.

namespace vaar::client {

/// Registers the fonts' start-up step, event handler and family source.
/// Call once from the program's assembly, after the data check's installer.
void InstallFonts();

}  // namespace vaar::client
