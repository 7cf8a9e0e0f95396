#pragma once
// Theme fonts: the font files a theme declares in its section "Fonts"
// (each handed to the library once), font tokens ("font-..." in section
// "Tokens") resolved against the faces actually loaded, and the UI font
// family the user chose, which takes the place of "font-body" and
// "font-title".
//
// The themed document loader loads the active theme's fonts before every
// document; the theme file interface resolves font tokens here. A family
// counts as available when the library's font engine has a face for it
// at weight 400 and 16 pixels. Main thread only.

#include <optional>
#include <string>

namespace UI::RmlBridge {

class ThemeInheritance;

void SetSelectedFontFamily(std::string family);
[[nodiscard]] const std::string& SelectedFontFamily();
/// Forgets which font files were loaded, so the next load hands each again.
void ClearThemeFontCache();
/// The family (or, for a "-style" token, "italic" or "normal") a font token
/// stands for; none for a name that is not a font token or a broken chain.
[[nodiscard]] std::optional<std::string> ResolveThemeFontToken(const ThemeInheritance& reader,
                                                               const std::string& token);
[[nodiscard]] bool ThemeFontHasItalic(const ThemeInheritance& reader, const std::string& token);
/// Loads the files of the chain's section "Fonts" in key order.
void LoadThemeFonts(const ThemeInheritance& reader);
void LoadActiveThemeFonts();

}  // namespace UI::RmlBridge
