#pragma once
// Reads of texture files through the content store: a pack copy, or a file
// named by its data path. Thread-safe (the content store is).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Render::Textures {
class TexturePackFiles;
}

namespace Render::Textures::Internal {

struct TextureFileBytes {
    std::vector<std::uint8_t> bytes;
    std::wstring name;  // the name used in messages
    bool fromPack = false;
};

/// The file at a content path, or none when it cannot be read.
[[nodiscard]] std::optional<TextureFileBytes> ReadTextureFile(const std::filesystem::path& path,
                                                              const std::wstring& displayName, bool fromPack);

/// The pack's copy of a wrapper path, or none when the pack has none or it
/// cannot be read.
[[nodiscard]] std::optional<TextureFileBytes> ReadPackCopy(const TexturePackFiles& pack, const std::wstring& path);

}  // namespace Render::Textures::Internal
