#include "Data/Sounds/SoundFileValidation.h"

#include "Data/Content/Content.h"

#include <unordered_map>

namespace Data::Sounds {
namespace {

void AddIssue(std::vector<Items::ItemDataIssue>& issues, Items::ItemDataIssueSeverity severity, const std::string& file,
              std::string field, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

}  // namespace

void ValidateSoundFiles(std::span<const SoundFile> files, const std::string& file, std::vector<Items::ItemDataIssue>& issues)
{
    std::unordered_map<std::string_view, std::size_t> first;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto [at, added] = first.emplace(files[i].idName, i);
        if (!added) {
            AddIssue(issues, Items::ItemDataIssueSeverity::Fatal, file, SoundFileField(i, "id"),
                     files[i].idName + " is in sounds[" + std::to_string(at->second) + "] too: a sound loads one file");
        }
    }
}

void ValidateSoundFilesOnDisk(std::span<const SoundFile> files, const std::string& file,
                              std::vector<Items::ItemDataIssue>& issues)
{
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].file.empty() || Content::Probe(files[i].file) != 1) {
            AddIssue(issues, Items::ItemDataIssueSeverity::Warning, file, SoundFileField(i, "file"),
                     files[i].file + " is not in the client folder: the sound is silent");
        }
    }
}

}  // namespace Data::Sounds
