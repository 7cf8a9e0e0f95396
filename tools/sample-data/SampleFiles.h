#pragma once
// What every writer of the sample data shares: the summary of a run, the
// up-to-date test that keeps a second run quick, and writing one text file
// below the data root.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools::SampleData {

struct WriteSummary {
    int written = 0;
    int upToDate = 0;
    std::vector<std::string> failures;  // paths that could not be written
};

/// True when `file` exists and was written at or after `since` (never
/// without a `since`).
[[nodiscard]] bool IsUpToDate(const std::filesystem::path& file,
                              const std::optional<std::filesystem::file_time_type>& since);

/// Writes `bytes` to `root`/`relative` (folders made when missing) unless
/// the file is up to date, and counts the outcome in `summary`.
void WriteSampleFile(const std::filesystem::path& root, const std::string& relative, const std::string& bytes,
                     const std::optional<std::filesystem::file_time_type>& since, WriteSummary& summary);

}  // namespace Tools::SampleData
