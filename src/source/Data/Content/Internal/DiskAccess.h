#pragma once
// Plain disk access for absolute paths and for reads with no store mounted.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Data/Content/ContentTypes.h"

namespace Content::Internal {

[[nodiscard]] std::optional<std::string> ReadDiskFile(const std::filesystem::path& path, std::string* error);
[[nodiscard]] ProbeResult ProbeDisk(const std::filesystem::path& path);
[[nodiscard]] std::vector<Entry> ListDiskFolder(const std::filesystem::path& folder);

}  // namespace Content::Internal
