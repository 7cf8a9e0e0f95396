#include "Data/Items/Models/ItemModelDirectory.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "Data/Files/TextFile.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelChecks.h"
#include "Data/Items/Models/ItemModelFiles.h"

namespace Data::Items {
namespace {

bool IsJsonFileName(const std::string& name)
{
    if (name.size() < 5)
        return false;
    std::string extension = name.substr(name.size() - 5);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".json";
}

std::vector<std::string> ListJsonFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (IsJsonFileName(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string GetItemModelDataDirectory() { return "Data/Items/Models"; }

ItemModelLoadResult LoadItemModelDataDirectory(const std::filesystem::path& folder)
{
    ItemModelLoadResult result;
    const std::vector<std::string> names = ListJsonFiles(folder);
    if (names.empty()) {
        result.issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, folder.generic_string(), -1, -1, "",
                                              "no item model files found"});
        return result;
    }
    for (const std::string& name : names) {
        const std::optional<std::string> text = ReadTextFile(folder / name);
        if (!text) {
            result.issues.push_back(
                ItemDataIssue{ItemDataIssueSeverity::Fatal, name, -1, -1, "", "could not be read"});
            continue;
        }
        if (IsPartModelsFileName(name))
            ReadPartModelsJson(*text, name, result.partModels, result.issues);
        else if (IsSharedModelsFileName(name))
            ReadSharedItemModelsJson(*text, name, result.sharedModels, result.issues);
        else
            ReadItemModelGroupJson(*text, name, result.definitions, result.issues);
    }
    ApplySharedItemModels(result.definitions, result.sharedModels, std::string(SharedModelsFileName), result.issues);
    ValidateItemModels(result.definitions, result.issues);
    for (ItemDataIssue& issue : result.issues) {
        if (issue.file.empty() && issue.group != -1)
            issue.file = GetItemGroupFileName(issue.group);
    }
    return result;
}

}  // namespace Data::Items
