#pragma once
// Paths inside theme folders: which theme folder a path points into, and
// which level of that theme's chain provides the file.
//
// The themed document loader and the theme file interface send every
// document and style sheet through ResolveThemeResource (packed textures
// off), the runtime's texture path hook every image source (on). Nothing
// is cached: each call that finds a theme builds a new chain reader.

#include <filesystem>
#include <optional>
#include <string>

namespace UI::RmlBridge {

/// The path's generic form as UTF-8, "/" between elements.
[[nodiscard]] std::string ThemePathUtf8(const std::filesystem::path& path);

/// The theme folder (up to the theme's name after the themes folder, in
/// the path's own case) that a resource path lies in; none when it lies in
/// none or the name is not a valid theme name.
[[nodiscard]] std::optional<std::filesystem::path> ThemeDirectoryForResource(const std::string& resource);

/// The path of the file that provides `resource` along its theme's chain;
/// `resource` unchanged when it is not themed or no level holds it; empty
/// (and the chain's error reported) when the chain cannot be built.
[[nodiscard]] std::string ResolveThemeResource(const std::string& resource, bool packedTexture);

}  // namespace UI::RmlBridge
