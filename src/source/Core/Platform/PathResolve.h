#pragma once
// Legacy paths (backslashes, any letter case) turned into real paths.

#include <string>

/// Resolves a legacy path: null gives ""; backslashes become slashes; a path
/// that exists is returned as it is; otherwise each component that does not
/// exist as written is replaced by the first entry of its folder whose name
/// matches ignoring ASCII case (an unmatched component stays as written, so a
/// file that does not exist yet still gets a usable path to create).
/// A relative path is taken below the working directory (the data root) and
/// may not climb out of it with "..": such a path gives "".
std::string VaarResolvePath(const char* path);
