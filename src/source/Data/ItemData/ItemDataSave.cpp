#include "Data/ItemData/ItemDataSave.h"

#include <optional>
#include <string>

#include "Data/Content/Content.h"
#include "Data/Effects/GlowColorsJson.h"
#include "Data/Files/TextFile.h"
#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/Models/ItemModelChecks.h"
#include "Data/Items/Models/ItemModelFiles.h"

namespace Data::Items {
namespace {

struct FileToSave {
    std::filesystem::path path;
    std::string text;
};

void AddFatal(std::vector<ItemDataIssue>& issues, const std::string& file, std::string message)
{
    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, file, -1, -1, "", std::move(message)});
}

std::vector<ItemDefinition> GetItemEntries(std::span<const ItemDefinition> items)
{
    std::vector<ItemDefinition> entries;
    for (const ItemDefinition& item : items) {
        if (item.listedWithoutName || HasText(item.name))
            entries.push_back(item);
    }
    return entries;
}

bool HasModel(const ItemModelDefinition& model) { return !model.model.empty() || !model.file.empty(); }

ItemDataSaveResult WriteChangedFiles(std::span<const FileToSave> files, std::vector<ItemDataIssue>& issues)
{
    std::vector<const FileToSave*> changed;
    for (const FileToSave& file : files) {
        const std::optional<std::string> now = Data::ReadTextFile(file.path);
        if (!now || *now != file.text)
            changed.push_back(&file);
    }
    if (changed.empty())
        return ItemDataSaveResult::Saved;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        std::string error;
        if (!Data::WriteTemporaryFile(changed[i]->path, changed[i]->text, error)) {
            AddFatal(issues, Data::GetTemporaryPath(changed[i]->path).generic_string(), error);
            for (std::size_t written = 0; written < i; ++written) {
                std::error_code ignored;
                std::filesystem::remove(Data::GetTemporaryPath(changed[written]->path), ignored);
            }
            return ItemDataSaveResult::WriteFailed;
        }
    }
    ItemDataSaveResult result = ItemDataSaveResult::Saved;
    for (const FileToSave* file : changed) {
        std::string error;
        if (!Data::ReplaceWithTemporaryFile(file->path, error)) {
            AddFatal(issues, file->path.generic_string(), error);
            result = ItemDataSaveResult::WriteFailed;
        }
    }
    return result;
}

}  // namespace

ItemDataSaveResult SaveItemDataDirectory(const std::filesystem::path& itemFolder, std::span<const ItemDefinition> items,
                                         std::vector<ItemDataIssue>& issues)
{
    return SaveItemAndModelDataDirectories(itemFolder, items, ItemModelSave{}, issues);
}

ItemDataSaveResult SaveItemAndModelDataDirectories(const std::filesystem::path& itemFolder,
                                                   std::span<const ItemDefinition> items,
                                                   const ItemModelSave& modelSave, std::vector<ItemDataIssue>& issues)
{
    ValidateItems(GetItemEntries(items), issues);
    std::vector<ItemModelDefinition> models;
    for (const ItemModelDefinition& model : modelSave.models) {
        if (HasModel(model))
            models.push_back(model);
    }
    ValidateItemModels(models, issues);
    ValidateModelsHaveItemEntries(items, modelSave.models, issues);
    if (HasFatal(issues))
        return ItemDataSaveResult::HasFatalIssues;
    return WriteItemAndModelDataDirectories(itemFolder, items, modelSave, issues);
}

ItemDataSaveResult WriteItemAndModelDataDirectories(const std::filesystem::path& itemFolder,
                                                    std::span<const ItemDefinition> items,
                                                    const ItemModelSave& modelSave, std::vector<ItemDataIssue>& issues)
{
    const std::vector<ItemDefinition> entries = GetItemEntries(items);
    std::vector<FileToSave> files;
    for (int group = 0; group < ItemGroupCount; ++group)
        files.push_back({itemFolder / GetItemGroupFileName(group), WriteItemGroupJson(group, entries)});
    for (int group = 0; group < ItemGroupCount; ++group) {
        if (modelSave.modelGroups.test(static_cast<std::size_t>(group))) {
            files.push_back({modelSave.modelDirectory / GetItemGroupFileName(group),
                             WriteItemModelGroupJson(group, modelSave.models)});
        }
    }
    if (modelSave.saveSharedModels) {
        files.push_back({modelSave.modelDirectory / std::string(SharedModelsFileName),
                         WriteSharedItemModelsJson(modelSave.sharedModels)});
    }
    if (modelSave.savePartModels)
        files.push_back({modelSave.modelDirectory / std::string(PartModelsFileName), WritePartModelsJson(modelSave.partModels)});
    if (modelSave.saveGlowColors) {
        files.push_back(
            {modelSave.glowColorsFile, Effects::WriteGlowColorsJson(modelSave.glowColors, modelSave.colorFolders)});
    }
    return WriteChangedFiles(files, issues);
}

ItemDataSaveResult WriteItemTextFile(const std::filesystem::path& path, std::string_view text,
                                     std::vector<ItemDataIssue>& issues)
{
    const FileToSave file{path, std::string(text)};
    return WriteChangedFiles(std::span<const FileToSave>(&file, 1), issues);
}

void ValidateGlowColorsAsWritten(std::span<const Effects::GlowColor> colors, std::vector<ItemDataIssue>& issues)
{
    std::vector<Effects::GlowColor> scratch;
    std::vector<ItemDataIssue> scratchIssues;
    Effects::ReadGlowColorsJson(Effects::WriteGlowColorsJson(colors, {}), "Data/Effects/GlowColors.json", scratch,
                                scratchIssues);
    for (const ItemDataIssue& issue : scratchIssues) {
        if (issue.severity == ItemDataIssueSeverity::Fatal)
            issues.push_back(issue);
    }
}

void ValidateItemModelFilesExist(std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues)
{
    for (const ItemModelDefinition& model : models) {
        if (model.file.empty() || Content::Probe("Data/" + model.file) == 1)
            continue;
        issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, GetItemGroupFileName(model.group), model.group,
                                       model.number, "file",
                                       model.file + " is not in the client folder; the item is drawn without a model"});
    }
}

void ValidatePartModelFilesExist(std::span<const PartModel> partModels, std::vector<ItemDataIssue>& issues)
{
    for (const PartModel& part : partModels) {
        if (part.file.empty() || Content::Probe("Data/" + part.file) == 1)
            continue;
        issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, std::string(PartModelsFileName), -1, -1,
                                       part.name + ".file",
                                       part.file + " is not in the client folder; the part model is not drawn"});
    }
}

}  // namespace Data::Items
