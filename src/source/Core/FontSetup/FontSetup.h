#pragma once
// The UI fonts' life: made at start-up once the game data is complete,
// rebuilt when the display scale or the chosen family changes, deleted with
// the window.
//
// Workflow: the client registers where the family comes from (the
// configuration) and what must follow a rebuild (the inventory's equipment
// slot texts); after the data check it calls EnsureRendererFonts and
// SetUpLegacyFonts, and TearDownLegacyFonts on the way out. The renderer is
// reached through vaar::GetRenderer(); the legacy text through its facade.
// Log lines go to `render`. Main thread only.

#include <functional>
#include <string>

namespace Core::FontSetup {

/// The configured UI font family as UTF-8; empty selects the default.
using FontFamilyProvider = std::function<std::string()>;

/// Registers the configuration's family; null returns to the default.
void SetFontFamilyProvider(FontFamilyProvider provider);

/// The configured family now (empty without a provider).
[[nodiscard]] std::string ConfiguredFontFamily();

/// Registers what runs after every rebuild; null for nothing.
void SetFontsRebuiltHook(std::function<void()> hook);

/// Start-up, after the data check: when the renderer has no regular font,
/// asks it to load the configured family at the current sizes. False when
/// that fails (the error report says so); the start-up must then stop.
[[nodiscard]] bool EnsureRendererFonts();

/// Start-up: makes the four legacy handles, creates the legacy text and
/// selects g_hFont. False when the handles could not be made (logged); the
/// legacy text is still created and measures without fonts.
[[nodiscard]] bool SetUpLegacyFonts();

/// Releases the legacy text and deletes the legacy handles.
void TearDownLegacyFonts();

}  // namespace Core::FontSetup

/// Rebuilds the UI fonts at the current sizes for the configured family: new
/// legacy handles first (when they cannot be made, nothing changes), then
/// the renderer's fonts (a failure keeps its previous set), the legacy text
/// again with g_hFont selected, the old handles deleted last.
void ReinitializeFonts();
