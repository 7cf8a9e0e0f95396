#pragma once
// Small random values kept in the user folder (the protected store's salt,
// its fallback machine identity, the installation's device id), one per file
// as lower-case hexadecimal text, readable by the owner only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Core::Platform::Protected::Internal {

/// The `byteCount` bytes held in `path`. Reads the file when it holds exactly
/// that many bytes as hexadecimal digits (surrounding whitespace ignored).
/// When it is missing, makes new random bytes and writes them; when it is
/// damaged, replaces it and logs a warning on `platform` naming `what` and
/// the file (never its contents). Two processes racing to create the file end
/// up with the same value. None when the file cannot be read or written.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadOrCreateKeyFile(const std::filesystem::path& path,
                                                                           std::size_t byteCount,
                                                                           std::string_view what);

/// Parses exactly `byteCount` bytes of hexadecimal digits (either case) from
/// `text` with surrounding whitespace ignored; none otherwise.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text, std::size_t byteCount);

}  // namespace Core::Platform::Protected::Internal
