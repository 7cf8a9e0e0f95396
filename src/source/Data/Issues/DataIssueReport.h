#pragma once
// Logging data issues and describing the ones that stop a load.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "Data/Issues/ItemDataIssue.h"

namespace Data {

/// Logs one line per issue on the `data` channel: `label`, a blank and the
/// issue's text; warnings at warning level, the others at error level.
void LogDataIssues(std::string_view label, std::span<const Items::ItemDataIssue> issues);

/// The text of the dialog shown when a load must stop: a heading naming
/// `what` and `path`, the first ten fatal issues, a count of the rest, and a
/// pointer to the log file. Pure.
[[nodiscard]] std::string DescribeFatalIssues(std::string_view what, const std::filesystem::path& path,
                                              std::span<const Items::ItemDataIssue> issues);

}  // namespace Data
