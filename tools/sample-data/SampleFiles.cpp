#include "SampleFiles.h"

#include <system_error>

#include "Data/Files/TextFile.h"

namespace Tools::SampleData {

bool IsUpToDate(const std::filesystem::path& file, const std::optional<std::filesystem::file_time_type>& since)
{
    std::error_code error;
    if (!since || !std::filesystem::is_regular_file(file, error))
        return false;
    const auto written = std::filesystem::last_write_time(file, error);
    return !error && written >= *since;
}

void WriteSampleFile(const std::filesystem::path& root, const std::string& relative, const std::string& bytes,
                     const std::optional<std::filesystem::file_time_type>& since, WriteSummary& summary)
{
    const std::filesystem::path path = root / relative;
    if (IsUpToDate(path, since)) {
        ++summary.upToDate;
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string error;
    if (Data::WriteTextFile(path, bytes, error))
        ++summary.written;
    else
        summary.failures.push_back(relative + " (" + error + ")");
}

}  // namespace Tools::SampleData
