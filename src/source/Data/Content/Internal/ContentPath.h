#pragma once
// Turns a caller's path into the form the store looks up.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Content::Internal {

struct ContentPath {
    bool absolute = false;            // goes to disk as given
    std::string diskPath;             // absolute: the path with '/' separators
    std::vector<std::string> parts;   // relative: folder and file names, no "." or ""
};

/// Splits a path given with '/' or '\' into its names. None when the path
/// could reach outside the data root (a ".." name) or holds a zero byte:
/// such names come from data files and must never leave the root.
[[nodiscard]] std::optional<ContentPath> NormalizeContentPath(const std::filesystem::path& path);

/// The names joined with '/'.
[[nodiscard]] std::string JoinParts(const std::vector<std::string>& parts, std::size_t count);

/// ASCII letters compared without case; other bytes exactly.
[[nodiscard]] bool EqualsFoldingAsciiCase(const std::string& a, const std::string& b);

}  // namespace Content::Internal
