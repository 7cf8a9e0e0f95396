#pragma once
// The name under which the game data stores a texture that a model names:
// a .jpg is kept packed as .OZJ and a .tga as .OZT.

#include <optional>
#include <string>
#include <string_view>

namespace Data::Items {

/// "Sword.JPG" -> "Sword.OZJ", "a.b.tga" -> "a.b.OZT" (the last extension,
/// any letter case); none for a name without a dot or of another kind.
[[nodiscard]] std::optional<std::string> GetStoredTextureFileName(std::string_view textureFileName);

}  // namespace Data::Items
