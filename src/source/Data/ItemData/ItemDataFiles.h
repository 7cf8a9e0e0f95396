#pragma once
// Where the item data files lie and how each file or folder is read: the
// item group files of Data/Items, the stats, tooltip, name case, ground
// label and option files beside them, the glow colour and shine files of
// Data/Effects. Every loader reads through the content store and hands the
// file's text to the reader that owns its format; a file that cannot be
// read is one fatal issue "could not be read", a folder without a usable
// file one fatal issue naming the folder. Nothing is kept between calls.
//
// Issues of single files carry the file's path with forward slashes; those
// of the files of a folder the file's name alone ("Options/" + name for
// option files). Main thread (the content store).

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Data/Colors/ColorFolder.h"
#include "Data/Effects/GlowColors.h"
#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemOptionDatabase.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"

namespace Data::Items {

[[nodiscard]] std::filesystem::path GetItemDataDirectory();
[[nodiscard]] std::filesystem::path GetItemOptionsDirectory();
[[nodiscard]] std::filesystem::path GetOptionRulesFile();
[[nodiscard]] std::filesystem::path GetItemStatsFile();
[[nodiscard]] std::filesystem::path GetItemTooltipFile();
[[nodiscard]] std::filesystem::path GetGroundLabelsFile();
[[nodiscard]] std::filesystem::path GetItemNameCasesFile();
[[nodiscard]] std::filesystem::path GetOptionTextsFile();
[[nodiscard]] std::filesystem::path GetGlowColorsFile();
[[nodiscard]] std::filesystem::path GetShinesFile();

struct ItemDataLoadResult {
    std::vector<ItemDefinition> definitions;
    std::vector<ItemDataIssue> issues;
};
struct ItemStatsLoadResult {
    ItemStatFile file;
    std::vector<ItemDataIssue> issues;
};
struct ItemTooltipLoadResult {
    ItemTooltipFile file;
    std::vector<ItemDataIssue> issues;
};
struct ItemNameCasesLoadResult {
    ItemNameCases cases;
    std::vector<ItemDataIssue> issues;
};
struct GroundLabelsLoadResult {
    GroundLabelFile file;
    std::vector<ItemDataIssue> issues;
};
struct OptionTextsLoadResult {
    ItemOptionTexts texts;
    std::vector<ItemDataIssue> issues;
};
struct OptionRulesLoadResult {
    std::vector<OptionRule> rules;
    std::vector<ItemDataIssue> issues;
};
struct ItemOptionsLoadResult {
    std::vector<ItemOptionDefinition> definitions;
    std::vector<ItemDataIssue> issues;
};
struct GlowColorsLoadResult {
    std::vector<Effects::GlowColor> colors;
    std::vector<Data::Colors::ColorFolder> colorFolders;
    std::vector<ItemDataIssue> issues;
};
struct ShinesLoadResult {
    std::vector<Effects::Shine> shines;
    std::vector<ItemDataIssue> issues;
};

[[nodiscard]] ItemStatsLoadResult LoadItemStatsFile(const std::filesystem::path& path);
[[nodiscard]] ItemTooltipLoadResult LoadItemTooltipFile(const std::filesystem::path& path);
/// A missing file is no problem (empty cases, no issue); a folder in its
/// place cannot be read.
[[nodiscard]] ItemNameCasesLoadResult LoadItemNameCasesFile(const std::filesystem::path& path);
[[nodiscard]] GroundLabelsLoadResult LoadGroundLabelsFile(const std::filesystem::path& path);
[[nodiscard]] OptionTextsLoadResult LoadOptionTextsFile(const std::filesystem::path& path);
[[nodiscard]] OptionRulesLoadResult LoadOptionRulesFile(const std::filesystem::path& path);
[[nodiscard]] GlowColorsLoadResult LoadGlowColorsFile(const std::filesystem::path& path);
[[nodiscard]] ShinesLoadResult LoadShinesFile(const std::filesystem::path& path);

/// Every item group file of the folder, then ValidateItems over all
/// definitions read (also when files failed).
[[nodiscard]] ItemDataLoadResult LoadItemDataDirectory(const std::filesystem::path& folder);
/// Every option definition file of the folder but "OptionRules.json".
[[nodiscard]] ItemOptionsLoadResult LoadItemOptionsDirectory(const std::filesystem::path& folder);
/// The option definitions and texts (and the rules when `readRules`) with
/// their checks; their issues go to `issues`. An empty database when the
/// definitions or texts hold a fatal issue.
[[nodiscard]] ItemOptionDatabase LoadItemOptionFiles(bool readRules, std::span<const char* const> locales,
                                                     std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items
