#pragma once
// Where the bytes of one GPU shader module come from: the program's embedded
// file table first, then the folder "shaders" of the game data (for formats
// or modules the program does not embed). Module names come from the
// renderer's own table; a name that could leave that folder is refused.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Render {

/// "basic_textured.vert.spv"; none when a part is empty or holds anything
/// but letters, digits, '_' and '-' (so no separators and no "..").
[[nodiscard]] std::optional<std::string> ShaderBlobFileName(std::string_view module, std::string_view stage,
                                                            std::string_view extension);

/// The game-data path of a blob file name: "shaders/<file>".
[[nodiscard]] std::string GetShaderBlobPath(std::string_view fileName);

/// The two places a blob is looked up in; tests replace them.
struct ShaderBlobSources {
    /// Embedded bytes by file name; empty when the table lacks them.
    std::function<std::span<const std::byte>(std::string_view)> embedded;
    /// Game data by path; none when the file cannot be read.
    std::function<std::optional<std::string>(const std::string&)> readData;
};

enum class ShaderBlobOrigin : std::uint8_t { Embedded, GameData, NotFound, Empty };

struct ShaderBlob {
    ShaderBlobOrigin origin = ShaderBlobOrigin::NotFound;
    std::string path;   // the game-data path that was (or would have been) read
    std::string bytes;  // empty unless found
};

/// Looks one blob up: an embedded entry of non-zero size wins; otherwise the
/// game-data path is read.
[[nodiscard]] ShaderBlob FindShaderBlob(std::string_view fileName, const ShaderBlobSources& sources);

/// The sources the renderer uses: the embedded table and the content store.
/// A test may replace them until it calls ResetShaderBlobSources.
[[nodiscard]] const ShaderBlobSources& CurrentShaderBlobSources();
void SetShaderBlobSources(ShaderBlobSources sources);
void ResetShaderBlobSources();

}  // namespace Render
