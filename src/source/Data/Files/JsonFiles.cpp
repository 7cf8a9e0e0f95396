#include "Data/Files/JsonFiles.h"

#include <algorithm>

#include "Data/Content/Content.h"

namespace Data {

std::vector<std::filesystem::path> FindJsonFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const Content::Entry& entry : Content::ListFolder(folder)) {
        if (entry.isDirectory)
            continue;
        std::filesystem::path path = folder / std::filesystem::path(entry.name);
        if (path.extension() == ".json")
            files.push_back(std::move(path));
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

}  // namespace Data
