#include "Data/ItemData/ItemDataFiles.h"

#include <optional>

#include "Data/Content/Content.h"
#include "Data/Effects/GlowColorsJson.h"
#include "Data/Files/JsonFiles.h"
#include "Data/Files/TextFile.h"
#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/Checks/OptionChecks.h"
#include "Data/Items/ItemDataFilesJson.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/NameCasesJson.h"

namespace Data::Items {
namespace {

void AddFatal(std::vector<ItemDataIssue>& issues, const std::string& file, std::string message)
{
    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, file, -1, -1, "", std::move(message)});
}

// Reads one file and hands its text to `read`; an unreadable file is one
// fatal issue.
template <typename Read>
void LoadSingleFile(const std::filesystem::path& path, std::vector<ItemDataIssue>& issues, Read read)
{
    const std::string file = path.generic_string();
    if (const std::optional<std::string> text = Data::ReadTextFile(path))
        read(*text, file);
    else
        AddFatal(issues, file, "could not be read");
}

}  // namespace

std::filesystem::path GetItemDataDirectory() { return std::filesystem::path("Data") / "Items"; }
std::filesystem::path GetItemOptionsDirectory() { return GetItemDataDirectory() / "Options"; }
std::filesystem::path GetOptionRulesFile() { return GetItemOptionsDirectory() / "OptionRules.json"; }
std::filesystem::path GetItemStatsFile() { return GetItemDataDirectory() / "Stats" / "ItemStats.json"; }
std::filesystem::path GetItemTooltipFile() { return GetItemDataDirectory() / "Tooltips" / "Tooltip.json"; }
std::filesystem::path GetGroundLabelsFile() { return GetItemDataDirectory() / "Tooltips" / "GroundLabels.json"; }
std::filesystem::path GetItemNameCasesFile() { return GetItemDataDirectory() / "Tooltips" / "NameCases.json"; }
std::filesystem::path GetOptionTextsFile() { return GetItemDataDirectory() / "Tooltips" / "OptionTexts.json"; }
std::filesystem::path GetGlowColorsFile() { return "Data/Effects/GlowColors.json"; }
std::filesystem::path GetShinesFile() { return "Data/Effects/Shines.json"; }

ItemStatsLoadResult LoadItemStatsFile(const std::filesystem::path& path)
{
    ItemStatsLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        ReadItemStatsJson(text, file, result.file, result.issues);
    });
    return result;
}

ItemTooltipLoadResult LoadItemTooltipFile(const std::filesystem::path& path)
{
    ItemTooltipLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        ReadItemTooltipJson(text, file, result.file, result.issues);
    });
    return result;
}

ItemNameCasesLoadResult LoadItemNameCasesFile(const std::filesystem::path& path)
{
    ItemNameCasesLoadResult result;
    const auto found = static_cast<Content::ProbeResult>(Content::Probe(path));
    if (found == Content::ProbeResult::Nothing || found == Content::ProbeResult::Other)
        return result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        ReadItemNameCasesJson(text, file, result.cases, result.issues);
    });
    return result;
}

GroundLabelsLoadResult LoadGroundLabelsFile(const std::filesystem::path& path)
{
    GroundLabelsLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        ReadGroundLabelsJson(text, file, result.file, result.issues);
    });
    return result;
}

OptionTextsLoadResult LoadOptionTextsFile(const std::filesystem::path& path)
{
    OptionTextsLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        ReadOptionTextsJson(text, file, result.texts, result.issues);
    });
    return result;
}

OptionRulesLoadResult LoadOptionRulesFile(const std::filesystem::path& path)
{
    OptionRulesLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        ReadOptionRulesJson(text, file, result.rules, result.issues);
    });
    return result;
}

GlowColorsLoadResult LoadGlowColorsFile(const std::filesystem::path& path)
{
    GlowColorsLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        Effects::ReadGlowColorsJson(text, file, result.colors, result.colorFolders, result.issues);
    });
    return result;
}

ShinesLoadResult LoadShinesFile(const std::filesystem::path& path)
{
    ShinesLoadResult result;
    LoadSingleFile(path, result.issues, [&](const std::string& text, const std::string& file) {
        Effects::ReadShinesJson(text, file, result.shines, result.issues);
    });
    return result;
}

ItemDataLoadResult LoadItemDataDirectory(const std::filesystem::path& folder)
{
    ItemDataLoadResult result;
    const std::vector<std::filesystem::path> files = FindJsonFiles(folder);
    if (files.empty())
        AddFatal(result.issues, folder.generic_string(), "no item data files found");
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        if (const std::optional<std::string> text = Data::ReadTextFile(path))
            ReadItemGroupJson(*text, name, result.definitions, result.issues);
        else
            AddFatal(result.issues, name, "could not be read");
    }
    ValidateItems(result.definitions, result.issues);
    return result;
}

ItemOptionsLoadResult LoadItemOptionsDirectory(const std::filesystem::path& folder)
{
    ItemOptionsLoadResult result;
    std::vector<std::filesystem::path> files = FindJsonFiles(folder);
    std::erase_if(files, [](const std::filesystem::path& path) { return path.filename() == "OptionRules.json"; });
    if (files.empty())
        AddFatal(result.issues, folder.generic_string(), "no option definition files found");
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        const std::string label = "Options/" + name;
        if (const std::optional<std::string> text = Data::ReadTextFile(path))
            ReadItemOptionsJson(*text, label, name, result.definitions, result.issues);
        else
            AddFatal(result.issues, label, "could not be read");
    }
    return result;
}

ItemOptionDatabase LoadItemOptionFiles(bool readRules, std::span<const char* const> locales,
                                       std::vector<ItemDataIssue>& issues)
{
    ItemOptionsLoadResult definitions = LoadItemOptionsDirectory(GetItemOptionsDirectory());
    OptionTextsLoadResult texts = LoadOptionTextsFile(GetOptionTextsFile());
    const std::string textsFile = GetOptionTextsFile().generic_string();
    ValidateOptionTextLocales(texts.texts, locales, textsFile, texts.issues);
    issues.insert(issues.end(), definitions.issues.begin(), definitions.issues.end());
    issues.insert(issues.end(), texts.issues.begin(), texts.issues.end());
    OptionRulesLoadResult rules;
    if (readRules) {
        rules = LoadOptionRulesFile(GetOptionRulesFile());
        issues.insert(issues.end(), rules.issues.begin(), rules.issues.end());
        if (!HasFatal(rules.issues) && !HasFatal(definitions.issues)) {
            ValidateOptionRules(rules.rules, definitions.definitions, GetOptionRulesFile().generic_string(), issues);
        }
    }
    if (HasFatal(definitions.issues) || HasFatal(texts.issues))
        return ItemOptionDatabase();
    ValidateItemOptions(definitions.definitions, texts.texts, textsFile, issues);
    return ItemOptionDatabase(std::move(definitions.definitions), std::move(texts.texts), std::move(rules.rules));
}

}  // namespace Data::Items
