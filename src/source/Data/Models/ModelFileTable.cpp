#include <cstdlib>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Files/TextFile.h"
#include "Data/Issues/DataIssueReport.h"
#include "Data/Models/ModelFiles.h"

namespace Data::Models {
namespace {

constexpr int kRegularFile = 1;
constexpr int kFolder = 2;

void AddIssue(std::vector<Items::ItemDataIssue>& issues, Items::ItemDataIssueSeverity severity, std::string file,
              std::string field, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = std::move(file);
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

}  // namespace

std::optional<std::filesystem::path> DataDirectories::Find(std::string_view relative) const
{
    if (overlay) {
        auto candidate = *overlay / std::filesystem::path(relative);
        if (::Content::Probe(candidate) == kRegularFile) {
            return candidate;
        }
    }
    auto candidate = data / std::filesystem::path(relative);
    if (::Content::Probe(candidate) == kRegularFile) {
        return candidate;
    }
    return std::nullopt;
}

DataDirectories MakeDataDirectories(const char* overlay, const std::filesystem::path& data,
                                    std::vector<Items::ItemDataIssue>& issues)
{
    DataDirectories directories;
    directories.data = data;
    if (overlay != nullptr && *overlay != '\0') {
        const auto candidate = std::filesystem::path(overlay) / "Data";
        // The operator named this folder: the content store may read there
        // (an absolute overlay is outside the data root it serves).
        if (candidate.is_absolute()) {
            ::Content::AllowFolder(candidate);
        }
        if (::Content::Probe(candidate) == kFolder) {
            directories.overlay = candidate;
        } else {
            AddIssue(issues, Items::ItemDataIssueSeverity::Warning, "VAAR_DATA_OVERLAY", "",
                     candidate.generic_string() + " is no directory; the overlay is not used");
        }
    }
    return directories;
}

const ModelFileEntry* ModelFiles::Find(std::int32_t model) const
{
    for (const auto& entry : entries) {
        if (entry.model == model) {
            return &entry;
        }
    }
    return nullptr;
}

ModelFiles LoadModelFiles(const DataDirectories& directories)
{
    ModelFiles table;
    const auto found = directories.Find("Models/ModelFiles.json");
    if (!found) {
        return table;
    }
    table.file = *found;
    const std::string name = found->generic_string();
    const auto text = Data::ReadTextFile(*found);
    if (!text) {
        AddIssue(table.issues, Items::ItemDataIssueSeverity::Fatal, name, "", "could not be read");
        return table;
    }
    std::vector<ModelFileEntry> parsed;
    ReadModelFilesJson(*text, name, parsed, table.issues);
    for (auto& entry : parsed) {
        if (const auto path = directories.Find(entry.file)) {
            entry.path = *path;
            table.entries.push_back(std::move(entry));
        } else {
            AddIssue(table.issues, Items::ItemDataIssueSeverity::Fatal, name, entry.modelName,
                     "the file " + entry.file + " is not found");
        }
    }
    return table;
}

ModelFiles ReadModelFileTable(const char* overlay, const std::filesystem::path& data)
{
    std::vector<Items::ItemDataIssue> folderIssues;
    const auto directories = MakeDataDirectories(overlay, data, folderIssues);
    ModelFiles table = LoadModelFiles(directories);
    table.issues.insert(table.issues.begin(), folderIssues.begin(), folderIssues.end());
    if (directories.overlay) {
        table.overlay = *directories.overlay;
    }
    return table;
}

ModelFiles ReadGameModelFileTable()
{
    return ReadModelFileTable(std::getenv("VAAR_DATA_OVERLAY"), "Data");
}

bool LoadModelFileTable(std::string& error)
{
    ModelFiles table = ReadGameModelFileTable();
    auto log = vaar::log::Get("data");
    if (!table.overlay.empty()) {
        SPDLOG_LOGGER_INFO(log, "Data overlay {} is searched before {}", table.overlay.generic_string(), "Data");
    }
    Data::LogDataIssues("Model file data", table.issues);
    if (Items::HasFatal(table.issues)) {
        error = Data::DescribeFatalIssues("model file table", table.file.parent_path(), table.issues);
        return false;
    }
    for (const auto& entry : table.entries) {
        SPDLOG_LOGGER_INFO(log, "Model {} is drawn from {}", entry.modelName, entry.path.generic_string());
    }
    GetModelFileTable() = std::move(table);
    return true;
}

ModelFiles& GetModelFileTable()
{
    static ModelFiles table;
    return table;
}

}  // namespace Data::Models
