#pragma once
// The theme catalogue and the active theme.
//
// Themes are the folders under kThemesFolder that provide base.rcss along
// their chain. The active theme's name is taken from the configuration
// (`RmlTheme` of section UI) on its first use, falling back to "legacy"
// with a line in the error report; it changes only through
// SetActiveThemeName, which clears the theme caches and reloads the theme
// fonts but neither checks, stores nor reloads documents: UI::Theme::Select
// does the whole switch. Capability answers and the native-text-size flag
// are cached for the active theme. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace UI::RmlBridge {

class ThemeInheritance;

/// Lower-case names of the themes present (and offered by the asset
/// index), sorted bytewise.
[[nodiscard]] std::vector<std::string> DiscoverAvailableThemes();
/// A valid name whose chain provides a readable base.rcss.
[[nodiscard]] bool ThemeExists(const std::string& name);
[[nodiscard]] bool ThemeIsSelectable(const std::string& name);
[[nodiscard]] bool ThemeDirectoryIsSelectable(const std::filesystem::path& folder);
/// Meta/DisplayName, else the name with its first letter upper-cased.
[[nodiscard]] std::string GetThemeDisplayName(const std::string& name);
/// The saved theme when it exists, else "legacy" when that exists, else
/// empty; the fallbacks are reported.
[[nodiscard]] std::string ResolveStartupThemeName(const std::string& savedName);

/// The active theme (lower case; empty when none was usable). The
/// reference stays valid for the process; its text changes on a switch.
[[nodiscard]] const std::string& GetActiveThemeName();
void SetActiveThemeName(const std::string& name);
/// The folder of the active theme.
[[nodiscard]] std::filesystem::path ActiveThemeFolder();
/// The chain of the active theme, built on first use after each switch.
[[nodiscard]] const ThemeInheritance& ActiveThemeInheritance();

[[nodiscard]] bool ThemeHasCapability(const std::string& capability);
[[nodiscard]] bool ThemeDirectoryDeclaresCapability(const std::filesystem::path& folder,
                                                    const std::string& capability);
[[nodiscard]] bool ThemeUsesNativeTextSize();
[[nodiscard]] std::optional<std::string> GetActiveThemeToken(const std::string& token);
[[nodiscard]] bool ActiveThemeFontHasItalic(const std::string& fontToken);
/// Stores the user's font family, clears parsed style sheets and reloads
/// every themed document.
void ApplySelectedFontFamily(std::string family);

/// Forgets the active theme and its caches, so that the next use reads the
/// configuration again, or makes `active` the stored name (tests only).
void ResetActiveThemeForTests(std::optional<std::string> active = std::nullopt);

}  // namespace UI::RmlBridge
