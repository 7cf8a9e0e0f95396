#pragma once
// The steps every editable data file shares between disk and its database:
// reading the text (an unreadable file is one fatal issue), writing it back
// through a temporary file (a failed write is one fatal issue and leaves the
// old file), accepting a written text only when it reads back without a
// fatal issue, and the start-up verdict with its log lines.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"

namespace Data {

/// Appends one fatal issue that names `file` and no place in it.
void AddFatalFileIssue(std::vector<Items::ItemDataIssue>& issues, const std::string& file, std::string message);

/// The text of `path` (through the content store), or none with the fatal
/// issue "could not be read" naming the path in generic form.
[[nodiscard]] std::optional<std::string> ReadDataFileText(const std::filesystem::path& path,
                                                          std::vector<Items::ItemDataIssue>& issues);

/// Writes `text` over `path` through a temporary file. False when there is no
/// text, or, with the reason as a fatal issue, when the write failed.
[[nodiscard]] bool WriteDataFileText(const std::filesystem::path& path, const std::optional<std::string>& text,
                                     std::vector<Items::ItemDataIssue>& issues);

/// Appends the issues found reading a written text back to `issues`; the text
/// when none of them is fatal, otherwise none.
[[nodiscard]] std::optional<std::string> KeepReadBackText(std::string text,
                                                          std::span<const Items::ItemDataIssue> readBack,
                                                          std::vector<Items::ItemDataIssue>& issues);

/// The start-up verdict on a file's issues: logs each under `label`; with a
/// fatal one sets `error` to the stop message for `what` in `path` and
/// returns false, otherwise returns true and leaves `error` alone.
[[nodiscard]] bool AcceptStartupIssues(std::string_view label, std::string_view what,
                                       const std::filesystem::path& path,
                                       std::span<const Items::ItemDataIssue> issues, std::string& error);

/// Logs "Loaded <count> <what> from <path> in <ms> ms" on the `data` channel.
void LogDataFileLoaded(std::size_t count, std::string_view what, const std::filesystem::path& path,
                       std::chrono::steady_clock::time_point start);

}  // namespace Data
