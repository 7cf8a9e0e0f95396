// Feeds arbitrary text to the item data readers: as an item group file, as
// the item list of a group file, as one item object, as the name cases file
// and the ground label file, as a text with placeholders, as the three item
// model files and as one model object for the display, glow and material
// blocks; and, through the folder loaders of a scratch data folder, as every
// item data file the start-up load reads (group, stats, tooltip, option,
// option text, ground label, name case, glow colour and shine files), with
// every item check over what was read. None may
// crash or let an exception out. Whatever reads without a fatal issue must
// write a text that reads back without one, to equal data, and writes again
// to the same bytes.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Content/Content.h"
#include "Data/ItemData/ItemDataFiles.h"
#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/Checks/OptionChecks.h"
#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/Models/ItemModelBlocks.h"
#include "Data/Items/Models/ItemModelFiles.h"
#include "Data/Items/NameCasesJson.h"
#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/Placeholders.h"
#include "Data/Json/Internal/NestingDepth.h"
#include "Text/Translation/Checks/TranslationChecks.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void RoundTripGroup(int group, const std::vector<ItemDefinition>& items)
{
    std::vector<const ItemDefinition*> written;
    for (const ItemDefinition& item : items) {
        if (IsNamed(item) || item.listedWithoutName)
            written.push_back(&item);
    }
    const std::string text = WriteItemGroupJson(group, items);
    std::vector<ItemDefinition> readBack;
    std::vector<ItemDataIssue> issues;
    ReadItemGroupJson(text, "fuzz.json", readBack, issues);
    Check(!HasFatal(issues));
    Check(readBack.size() == written.size());
    // The writer sorts by number, keeping the order of equal numbers.
    std::stable_sort(written.begin(), written.end(),
                     [](const ItemDefinition* a, const ItemDefinition* b) { return a->number < b->number; });
    for (std::size_t i = 0; i < written.size(); ++i)
        Check(readBack[i] == *written[i]);
    Check(WriteItemGroupJson(group, readBack) == text);
}

void ReadAsGroupFile(std::string_view text)
{
    std::vector<ItemDefinition> items;
    std::vector<ItemDataIssue> issues;
    ReadItemGroupJson(text, "fuzz.json", items, issues);
    if (!items.empty())
        RoundTripGroup(items.front().group, items);
}

void ReadAsItemList(std::string_view text, int group)
{
    const std::string document = R"({"formatVersion": 1, "group": )" + std::to_string(group) + R"(, "items": [)" +
                                 std::string(text) + "]}";
    std::vector<ItemDefinition> items;
    std::vector<ItemDataIssue> issues;
    ReadItemGroupJson(document, "fuzz.json", items, issues);
    for (const ItemDataIssue& issue : issues) {
        Check(issue.file == "fuzz.json");
        Check(issue.severity != ItemDataIssueSeverity::Fatal || issue.group == -1 || issue.group == group);
    }
    RoundTripGroup(group, items);
}

void ReadAsOneItem(std::string_view text, int group)
{
    if (Data::Items::Json::Internal::ExceedsNestingDepth(text, 64))
        return;
    const auto item = nlohmann::ordered_json::parse(text, nullptr, false, false);
    if (item.is_discarded())
        return;
    ItemDefinition definition;
    std::vector<ItemDataIssue> issues;
    const bool read = ReadItemJson(item, "fuzz.json", group, definition, issues, true);
    Check(read == !HasFatal(issues));
    if (!read)
        Check(definition == ItemDefinition{});
    (void)WriteItemJson(definition);
}

void ReadAsNameCases(std::string_view text)
{
    ItemNameCases cases;
    std::vector<ItemDataIssue> issues;
    ReadItemNameCasesJson(text, "NameCases.json", cases, issues);
    const std::string written = WriteItemNameCasesJson(cases);
    ItemNameCases readBack;
    std::vector<ItemDataIssue> readIssues;
    ReadItemNameCasesJson(written, "NameCases.json", readBack, readIssues);
    Check(readIssues.empty());
    Check(readBack == cases);
}

void ReadAsGroundLabels(std::string_view text)
{
    GroundLabelFile labels;
    std::vector<ItemDataIssue> issues;
    ReadGroundLabelsJson(text, "GroundLabels.json", labels, issues);
    if (HasFatal(issues))
        return;
    const std::string written = WriteGroundLabelsJson(labels);
    GroundLabelFile readBack;
    std::vector<ItemDataIssue> readIssues;
    ReadGroundLabelsJson(written, "GroundLabels.json", readBack, readIssues);
    Check(!HasFatal(readIssues));
    Check(WriteGroundLabelsJson(readBack) == written);
}

void ReadAsPlaceholderText(std::string_view text)
{
    const PlaceholderScan scan = ScanPlaceholders(text);
    const FoundPlaceholders found = FindPlaceholders(text);
    Check(scan.names.size() == found.spans.size());
    Check(scan.error.empty() == (found.errorAt == std::string_view::npos));
    for (const PlaceholderSpan& span : found.spans)
        Check(span.end <= text.size() && text[span.start] == '{' && text[span.end - 1] == '}');
    // Filling every placeholder with its own braced name gives the text back
    // up to a malformed brace.
    const std::string same = FillPlaceholders(
        text, [](std::string_view name) -> std::optional<std::string> { return "{" + std::string(name) + "}"; });
    Check(same == text);
    Data::LocalizedString localized(std::string(text.substr(0, text.size() / 2)));
    localized.Set("de", std::string(text.substr(text.size() / 2)));
    (void)CheckTextPlaceholders(localized, "text");
    (void)ReadGameDataValue(text);
    (void)ToParityPlaceholders(scan.names);
    (void)SuggestPlaceholder(text.substr(0, 64), GetBuiltInPlaceholders());
    (void)RenameTablePlaceholders(text, "a", "b");
}


template <typename Record>
std::vector<const Record*> StableSortedBy(const std::vector<Record>& records, auto key)
{
    std::vector<const Record*> sorted;
    for (const Record& record : records)
        sorted.push_back(&record);
    std::stable_sort(sorted.begin(), sorted.end(), [&key](const Record* a, const Record* b) { return key(*a) < key(*b); });
    return sorted;
}

void ReadAsItemModelGroup(std::string_view text)
{
    std::vector<ItemModelDefinition> models;
    std::vector<ItemDataIssue> issues;
    ReadItemModelGroupJson(text, "fuzz.json", models, issues);
    for (const ItemDataIssue& issue : issues)
        Check(issue.severity != ItemDataIssueSeverity::Error && issue.file == "fuzz.json");
    if (models.empty())
        return;
    const int group = models.front().group;
    const std::string written = WriteItemModelGroupJson(group, models);
    std::vector<ItemModelDefinition> readBack;
    std::vector<ItemDataIssue> readIssues;
    ReadItemModelGroupJson(written, "fuzz.json", readBack, readIssues);
    Check(readIssues.empty());
    const auto sorted = StableSortedBy(models, [](const ItemModelDefinition& m) { return m.number; });
    Check(readBack.size() == sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        Check(readBack[i] == *sorted[i]);
    Check(WriteItemModelGroupJson(group, readBack) == written);
}

void ReadAsSharedModels(std::string_view text)
{
    std::vector<SharedItemModel> models;
    std::vector<ItemDataIssue> issues;
    ReadSharedItemModelsJson(text, "SharedModels.json", models, issues);
    const std::string written = WriteSharedItemModelsJson(models);
    std::vector<SharedItemModel> readBack;
    std::vector<ItemDataIssue> readIssues;
    ReadSharedItemModelsJson(written, "SharedModels.json", readBack, readIssues);
    Check(readIssues.empty());
    const auto sorted = StableSortedBy(models, [](const SharedItemModel& m) { return m.name; });
    Check(readBack.size() == sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        Check(readBack[i] == *sorted[i]);
    Check(WriteSharedItemModelsJson(readBack) == written);
}

void ReadAsPartModels(std::string_view text)
{
    std::vector<PartModel> models;
    std::vector<ItemDataIssue> issues;
    ReadPartModelsJson(text, "PartModels.json", models, issues);
    const std::string written = WritePartModelsJson(models);
    std::vector<PartModel> readBack;
    std::vector<ItemDataIssue> readIssues;
    ReadPartModelsJson(written, "PartModels.json", readBack, readIssues);
    Check(readIssues.empty());
    const auto sorted = StableSortedBy(models, [](const PartModel& m) { return m.name; });
    Check(readBack.size() == sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        Check(readBack[i] == *sorted[i]);
    Check(WritePartModelsJson(readBack) == written);
}

// One model object through the three block readers; what reads without a
// fatal issue writes blocks that read back to the same values.
void ReadAsModelBlocks(std::string_view text)
{
    if (Data::Items::Json::Internal::ExceedsNestingDepth(text, 64))
        return;
    const auto model = nlohmann::ordered_json::parse(text, nullptr, false, false);
    if (model.is_discarded())
        return;
    bool fatal = false;
    const ModelJson::IssueCallback report = [&fatal](ItemDataIssueSeverity severity, const std::string&,
                                                     const std::string&) {
        fatal = fatal || severity == ItemDataIssueSeverity::Fatal;
    };
    ItemModelDefinition definition;
    DisplayJson::Read(model, definition, report);
    GlowJson::Read(model, definition, report);
    MaterialJson::Read(model, definition, report);
    int meshes = 0;
    GlowJson::ForEachMesh(definition.glow, [&meshes](const std::string&, int mesh) {
        Check(mesh >= 0);
        ++meshes;
    });
    if (fatal)
        return;
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    DisplayJson::Write(definition, written);
    GlowJson::Write(definition, written);
    MaterialJson::Write(definition, written);
    ItemModelDefinition readBack;
    bool readFatal = false;
    const ModelJson::IssueCallback strict = [&readFatal](ItemDataIssueSeverity, const std::string&,
                                                         const std::string&) { readFatal = true; };
    DisplayJson::Read(written, readBack, strict);
    GlowJson::Read(written, readBack, strict);
    MaterialJson::Read(written, readBack, strict);
    Check(!readFatal);
    Check(readBack == definition);
}

// A scratch data folder, mounted once for the whole run.
const std::filesystem::path& ScratchRoot()
{
    static const std::filesystem::path root = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / "vaar-item-data-fuzz";
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path / "Data/Items/Options", ignored);
        std::filesystem::create_directories(path / "Data/Items/Stats", ignored);
        std::filesystem::create_directories(path / "Data/Items/Tooltips", ignored);
        std::filesystem::create_directories(path / "Data/Effects", ignored);
        Content::Mount(path);
        return path;
    }();
    return root;
}

void Put(const std::filesystem::path& relative, std::string_view text)
{
    std::ofstream out(ScratchRoot() / relative, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void LoadThroughTheFolders(std::string_view text, int group)
{
    // Only this input's group file: files an earlier input left for other
    // groups would be loaded too and their issues named after them.
    for (int other = 0; other < 16; ++other) {
        std::error_code ignored;
        if (other != group)
            std::filesystem::remove(ScratchRoot() / "Data/Items" / GetItemGroupFileName(other), ignored);
    }
    for (const std::filesystem::path& file :
         {std::filesystem::path("Data/Items") / GetItemGroupFileName(group), GetItemStatsFile(), GetItemTooltipFile(),
          GetGroundLabelsFile(), GetItemNameCasesFile(), GetOptionTextsFile(), GetItemOptionsDirectory() / "Fuzz.json",
          GetGlowColorsFile(), GetShinesFile()})
        Put(file, text);
    Content::Refresh();
    static const std::vector<const char*> locales{"en", "de", "pl"};
    ItemDataLoadResult items = LoadItemDataDirectory(GetItemDataDirectory());
    for (const ItemDataIssue& issue : items.issues)
        Check(issue.file.empty() || issue.file == GetItemGroupFileName(group) || issue.file == "Data/Items");
    std::vector<ItemDataIssue>& issues = items.issues;
    ValidateNameLocales(items.definitions, locales, issues);
    const ItemStatsLoadResult stats = LoadItemStatsFile(GetItemStatsFile());
    const ItemStatProfiles profiles(stats.file);
    const ItemTooltipLoadResult tooltips = LoadItemTooltipFile(GetItemTooltipFile());
    ValidateStatProfiles(items.definitions, profiles, "stats", issues);
    ValidateDescriptionPlaceholders(items.definitions, profiles, tooltips.file, "stats", issues);
    ValidateTableUses(items.definitions, profiles, tooltips.file, "stats", issues);
    ValidateDescriptionTexts(items.definitions, tooltips.file, "tooltips", issues);
    const ItemNameCasesLoadResult cases = LoadItemNameCasesFile(GetItemNameCasesFile());
    ValidateNameForms(items.definitions, tooltips.file, cases.cases, "cases", issues);
    ValidateNameCaseLocales(cases.cases, locales, "cases", issues);
    const GroundLabelsLoadResult labels = LoadGroundLabelsFile(GetGroundLabelsFile());
    ValidateGroundLabels(items.definitions, labels.file, "labels", issues);
    const ItemOptionDatabase options = LoadItemOptionFiles(true, locales, issues);
    ValidateItemOptionLinks(items.definitions, options, issues);
    (void)LoadGlowColorsFile(GetGlowColorsFile());
    (void)LoadShinesFile(GetShinesFile());
}


// The translation checks over the text as a translation whose English text
// is its second half, in a language that declines, against a small database.
void CheckAsTranslation(std::string_view text)
{
    static const Data::Items::ItemDatabase database = [] {
        Data::Items::ItemDatabase made;
        Data::Items::ItemDefinition jewel;
        jewel.group = 14;
        jewel.number = 13;
        jewel.name = Data::LocalizedString("Jewel of zevida");
        jewel.name.Set("pl", "Klejnot zevidy");
        jewel.nameForms.Set("pl", "gen", "Klejnotu zevidy");
        made.Set(jewel);
        Data::Items::ItemDefinition bag;
        bag.number = 1;
        bag.name = Data::LocalizedString("50% zud bag");
        made.Set(bag);
        made.nameCases.SetCases("pl", {"gen", "acc"});
        return made;
    }();
    std::vector<Data::Items::ItemDataIssue> issues;
    const std::string_view english = text.substr(text.size() / 2);
    const bool ui = !text.empty() && (text[0] & 1) != 0;
    Data::Translation::CheckItemReferences(database, {text, "pl", "f", -1, -1, "k", ui}, english, issues);
    Data::Translation::CheckItemReferences(database, {english, "en", "f", 0, 1, "k", ui}, {}, issues);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int group = size > 0 ? data[0] % 16 : 0;
    ReadAsGroupFile(text);
    ReadAsItemList(text, group);
    ReadAsOneItem(text, group);
    ReadAsNameCases(text);
    ReadAsGroundLabels(text);
    ReadAsPlaceholderText(text);
    ReadAsItemModelGroup(text);
    ReadAsSharedModels(text);
    ReadAsPartModels(text);
    ReadAsModelBlocks(text);
    LoadThroughTheFolders(text, group);
    CheckAsTranslation(text);
    return 0;
}
