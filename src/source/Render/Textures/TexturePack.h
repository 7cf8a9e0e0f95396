#pragma once
// Texture packs: folders of replacement wrapper files under
// "Data\TexturePacks", one per pack, mirroring the layout under "Data".
//
// The client shell activates the configured pack once at start-up
// (CGlobalBitmap::SetTexturePack), which builds the pack's file index; the
// texture pipeline then reads a texture's copy from the pack when it has one
// (Find) and the file in its own place otherwise. The options window lists
// the installed packs. The index is built on the main thread and only read
// afterwards, also by decode workers.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Render::Textures::TexturePack {

/// At least one character, each an ASCII letter, a digit, '-' or '_'.
[[nodiscard]] bool IsValidName(std::wstring_view name);

/// Equal ignoring the case of ASCII letters.
[[nodiscard]] bool SameName(std::wstring_view a, std::wstring_view b);

/// "Data\TexturePacks\" + name.
[[nodiscard]] std::wstring PackFolder(std::wstring_view name);

/// The valid names of the folders in `folder`, in byte order; empty when it
/// is missing.
[[nodiscard]] std::vector<std::wstring> ListPacks(const std::filesystem::path& folder);

/// ListPacks of "Data\TexturePacks".
[[nodiscard]] std::vector<std::wstring> ListInstalledPacks();

}  // namespace Render::Textures::TexturePack

namespace Render::Textures {

/// The index of one pack: lookup key (the relative path with '/' and A-Z
/// lowered) to the pack file's path. Empty when no pack is active.
class TexturePackFiles {
public:
    /// Folder levels walked below the pack folder at most.
    static constexpr int kMostFolderLevels = 32;

    /// Indexes every .ozj and .ozt file below `root` (any case), depth first
    /// in byte order; of two files whose keys match, the first met stays. A
    /// folder met twice (a link loop) or deeper than the limit is skipped
    /// with a warning on "render".
    [[nodiscard]] static TexturePackFiles List(const std::filesystem::path& root);

    /// The pack's copy of a wrapper path under "Data\" (any case), or none.
    [[nodiscard]] std::optional<std::string> Find(std::wstring_view path) const;

    [[nodiscard]] std::size_t Size() const { return m_files.size(); }
    [[nodiscard]] bool Empty() const { return m_files.empty(); }

    /// The lookup key of a relative path.
    [[nodiscard]] static std::string Key(std::string_view relativePath);

private:
    std::unordered_map<std::string, std::string> m_files;
};

}  // namespace Render::Textures

namespace Render::Sprites {

/// True when the pack has a copy of `path` or the content store finds it as
/// a file.
[[nodiscard]] bool TextureFileExists(const Render::Textures::TexturePackFiles& pack, const std::wstring& path);

}  // namespace Render::Sprites
