#pragma once
// Path pieces of texture names: legacy names are wide strings relative to
// the data root, beginning with "Data\", with '\' or '/' between components.
// Used by the texture pack lookup and the world-texture test. Pure.

#include <optional>
#include <string_view>

namespace Render::Textures::AssetPath {

[[nodiscard]] bool IsSeparator(wchar_t c);

/// The character with A to Z lowered; every other character unchanged.
[[nodiscard]] wchar_t ToLowerAscii(wchar_t c);

/// Equal length and equal after ToLowerAscii of each character.
[[nodiscard]] bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b);

/// The first component of `path`; `path` then starts after the one
/// separator that ended it (empty when there was none).
[[nodiscard]] std::wstring_view TakeComponent(std::wstring_view& path);

/// The rest of the path after a leading "Data" component (any case), or none
/// when there is no such component or nothing follows it.
[[nodiscard]] std::optional<std::wstring_view> InDataFolder(std::wstring_view path);

}  // namespace Render::Textures::AssetPath

namespace Render::Textures {

/// True for a texture in a world folder: Data\ followed by Player, Monster,
/// Item, NPC, Effect, Skill, World<digits> or Object<digits> (any case) and
/// at least one more component. Such textures get mip chains and filtered
/// samplers; every other texture is drawn in screen space.
[[nodiscard]] bool IsWorldTexturePath(std::wstring_view path);

}  // namespace Render::Textures
