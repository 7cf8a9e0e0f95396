#pragma once
// Legacy paths (backslashes, any letter case) turned into real paths.

#include <filesystem>
#include <span>
#include <string>

/// Resolves a legacy path: null gives ""; backslashes become slashes; a path
/// that exists is returned as it is; otherwise each component that does not
/// exist as written is replaced by the first entry of its folder whose name
/// matches ignoring ASCII case (an unmatched component stays as written, so a
/// file that does not exist yet still gets a usable path to create).
/// A relative path is taken below the working directory (the data root) and
/// may not climb out of it with "..": such a path gives "". An absolute path
/// ("/x", and "\x" of legacy names) is resolved only inside the working
/// directory or the user folder; any other gives "", so a name read from a
/// data file never opens "/etc/passwd".
std::string VaarResolvePath(const char* path);

namespace Core::Platform {

/// The body of VaarResolvePath with the folders that absolute paths may lie
/// in given by the caller (absolute, compared name by name after "." and ".."
/// are folded away; empty entries allow nothing).
[[nodiscard]] std::string ResolveLegacyPath(const char* path, std::span<const std::filesystem::path> absoluteRoots);

}  // namespace Core::Platform
