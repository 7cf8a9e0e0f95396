#pragma once
// Saving the item data files from the editing paths: the item group files,
// and on request the item model group files, SharedModels.json,
// PartModels.json and the glow colour file. The same checks as the load run
// first and nothing is written when they find a fatal issue; then only the
// files whose text changed are written, each first to "<name>.tmp", and
// only when every temporary file was written are they put in place.
//
// The game never calls these. Issues are appended to the caller's list.
// Main thread (the content store).

#include <bitset>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "Data/Colors/ColorFolder.h"
#include "Data/Effects/GlowColors.h"
#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/Models/ItemModelDefinition.h"

namespace Data::Items {

/// What to save of the item model data.
struct ItemModelSave {
    std::filesystem::path modelDirectory;
    std::span<const ItemModelDefinition> models;
    std::bitset<16> modelGroups;  // bit n: write the model file of group n
    std::span<const SharedItemModel> sharedModels;
    bool saveSharedModels = false;
    std::span<const PartModel> partModels;
    bool savePartModels = false;
    std::filesystem::path glowColorsFile;
    std::span<const Effects::GlowColor> glowColors;
    std::span<const Data::Colors::ColorFolder> colorFolders;
    bool saveGlowColors = false;
};

enum class ItemDataSaveResult : std::uint8_t { Saved = 0, HasFatalIssues = 1, WriteFailed = 2 };

/// The item group files alone.
[[nodiscard]] ItemDataSaveResult SaveItemDataDirectory(const std::filesystem::path& itemFolder,
                                                       std::span<const ItemDefinition> items,
                                                       std::vector<ItemDataIssue>& issues);
/// Checks (refusing on any fatal issue in `issues`, also one from before),
/// then writes.
[[nodiscard]] ItemDataSaveResult SaveItemAndModelDataDirectories(const std::filesystem::path& itemFolder,
                                                                 std::span<const ItemDefinition> items,
                                                                 const ItemModelSave& modelSave,
                                                                 std::vector<ItemDataIssue>& issues);
/// Writes without the checks: Saved or WriteFailed.
[[nodiscard]] ItemDataSaveResult WriteItemAndModelDataDirectories(const std::filesystem::path& itemFolder,
                                                                  std::span<const ItemDefinition> items,
                                                                  const ItemModelSave& modelSave,
                                                                  std::vector<ItemDataIssue>& issues);
/// One text file by the same changed-file rule and safe write.
[[nodiscard]] ItemDataSaveResult WriteItemTextFile(const std::filesystem::path& path, std::string_view text,
                                                   std::vector<ItemDataIssue>& issues);

/// Writes the glow colours (without folders) and reads them back; the fatal
/// issues of the read-back are appended.
void ValidateGlowColorsAsWritten(std::span<const Effects::GlowColor> colors, std::vector<ItemDataIssue>& issues);
/// Warnings for model files that are not in the data.
void ValidateItemModelFilesExist(std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues);
void ValidatePartModelFilesExist(std::span<const PartModel> partModels, std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items
