#include "Data/Items/Models/ItemModelDirectory.h"

#include <optional>

#include "Data/Files/JsonFiles.h"
#include "Data/Files/TextFile.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelChecks.h"
#include "Data/Items/Models/ItemModelFiles.h"

namespace Data::Items {

std::string GetItemModelDataDirectory() { return "Data/Items/Models"; }

ItemModelLoadResult LoadItemModelDataDirectory(const std::filesystem::path& folder)
{
    ItemModelLoadResult result;
    std::vector<std::string> names;
    for (const std::filesystem::path& path : FindJsonFiles(folder))
        names.push_back(path.filename().string());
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
