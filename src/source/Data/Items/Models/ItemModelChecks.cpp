#include "Data/Items/Models/ItemModelChecks.h"

#include <map>
#include <set>
#include <utility>

#include "Data/Effects/GlowColors.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/ItemModelFiles.h"

namespace Data::Items {
namespace {

constexpr auto Warning = ItemDataIssueSeverity::Warning;
constexpr auto Error = ItemDataIssueSeverity::Error;
constexpr auto Fatal = ItemDataIssueSeverity::Fatal;

void Add(std::vector<ItemDataIssue>& issues, ItemDataIssueSeverity severity, std::string file, int group, int number,
         std::string place, std::string message)
{
    issues.push_back(ItemDataIssue{severity, std::move(file), group, number, std::move(place), std::move(message)});
}

void AddForModel(std::vector<ItemDataIssue>& issues, ItemDataIssueSeverity severity, const ItemModelDefinition& model,
                 std::string place, std::string message)
{
    Add(issues, severity, {}, model.group, model.number, std::move(place), std::move(message));
}

bool HasKey(int group, int number)
{
    return static_cast<unsigned>(group) < static_cast<unsigned>(ItemGroupCount) &&
           static_cast<unsigned>(number) < static_cast<unsigned>(ItemsPerGroup);
}

int KeyOf(const ItemModelDefinition& model) { return model.group * ItemsPerGroup + model.number; }

std::string LookMessage(const std::string& name)
{
    return "there is no look named \"" + name + "\"; the model is drawn plainly";
}

}  // namespace

void ApplySharedItemModels(std::vector<ItemModelDefinition>& models, std::span<const SharedItemModel> sharedModels,
                           const std::string& file, std::vector<ItemDataIssue>& issues)
{
    std::map<std::string, const SharedItemModel*, std::less<>> byName;
    for (const SharedItemModel& shared : sharedModels) {
        if (!byName.emplace(shared.name, &shared).second)
            Add(issues, Fatal, file, -1, -1, shared.name, "the shared model is defined more than once");
    }
    std::set<std::string, std::less<>> used;
    for (ItemModelDefinition& model : models) {
        if (model.model.empty())
            continue;
        const auto found = byName.find(model.model);
        if (found == byName.end()) {
            AddForModel(issues, Fatal, model, "model",
                        "the shared model \"" + model.model + "\" is not in " + file + " or could not be read there");
            continue;
        }
        const SharedItemModel& shared = *found->second;
        model.file = shared.file;
        model.textureFolders = shared.textureFolders;
        model.noneBlendMeshes = shared.noneBlendMeshes;
        model.meshNames = shared.meshNames;
        used.insert(shared.name);
    }
    for (const auto& [name, shared] : byName) {
        if (!used.contains(name))
            Add(issues, Warning, file, -1, -1, name, "no item uses the shared model");
    }
}

void ValidateItemModels(std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues)
{
    std::set<std::int64_t> keys;
    for (const ItemModelDefinition& model : models) {
        const std::int64_t key = static_cast<std::int64_t>(model.group) * ItemsPerGroup + model.number;
        if (!keys.insert(key).second)
            AddForModel(issues, Fatal, model, "number", "the model is defined more than once");
    }
}

void ValidateItemModelGlowColors(std::span<const ItemModelDefinition> models,
                                 std::span<const Effects::GlowColor> colors, std::vector<ItemDataIssue>& issues)
{
    std::set<std::string, std::less<>> names;
    for (const Effects::GlowColor& color : colors)
        names.insert(color.name);
    for (const char* name : {"orange", "white", "azure"}) {
        if (!names.contains(name))
            Add(issues, Fatal, std::string(GlowColorsFile), -1, -1, "colors",
                "the default glow color \"" + std::string(name) + "\" is missing");
    }
    for (const ItemModelDefinition& model : models) {
        const std::pair<const char*, const std::string*> fields[] = {{"glow.color", &model.glow.color},
                                                                     {"glow.shineColor", &model.glow.shineColor},
                                                                     {"glow.ancientColor", &model.glow.ancientColor}};
        for (const auto& [place, name] : fields) {
            if (!names.contains(*name))
                AddForModel(issues, Fatal, model, place, "\"" + *name + "\" is not in " + std::string(GlowColorsFile));
        }
    }
}

void ValidateItemModelShines(std::span<const ItemModelDefinition> models, std::span<const Effects::Shine> shines,
                             std::vector<ItemDataIssue>& issues)
{
    std::set<std::string, std::less<>> names;
    for (const Effects::Shine& shine : shines)
        names.insert(shine.name);
    for (const ItemModelDefinition& model : models) {
        const std::string& name = model.glow.shineBelowPlus3;
        if (!name.empty() && !names.contains(name))
            AddForModel(issues, Fatal, model, "glow.shineBelowPlus3",
                        "\"" + name + "\" is not in " + std::string(ShinesFile));
    }
}

void ValidateModelsHaveItemEntries(std::span<const ItemDefinition> items,
                                   std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues)
{
    std::set<int> entries;
    for (const ItemDefinition& item : items) {
        if ((IsNamed(item) || item.listedWithoutName) && HasKey(item.group, item.number))
            entries.insert(item.group * ItemsPerGroup + item.number);
    }
    for (const ItemModelDefinition& model : models) {
        if (!IsDefined(model) || !HasKey(model.group, model.number) || entries.contains(KeyOf(model)))
            continue;
        AddForModel(issues, Error, model, "number",
                    "has a model but no entry in the item file; add {\"number\": " + std::to_string(model.number) +
                        "} there");
    }
}

void ValidatePartModels(std::span<const PartModel> partModels, const LookTest& renderStyleExists,
                        std::vector<ItemDataIssue>& issues)
{
    const std::string file(PartModelsFileName);
    const std::span<const PartModelSlot> slots = GetPartModelSlots();
    std::set<std::string, std::less<>> names;
    for (const PartModel& part : partModels) {
        names.insert(part.name);
        bool isSlot = false;
        for (const PartModelSlot& slot : slots)
            isSlot = isSlot || slot.name == part.name;
        if (!isSlot)
            Add(issues, Warning, file, -1, -1, part.name + ".name",
                "is no part model slot; the game draws no model of this name");
        if (renderStyleExists && !part.renderStyle.empty() && !renderStyleExists(part.renderStyle))
            Add(issues, Warning, file, -1, -1, part.name + ".renderStyle", LookMessage(part.renderStyle));
    }
    if (partModels.empty())
        return;
    for (const PartModelSlot& slot : slots) {
        if (!names.contains(slot.name))
            Add(issues, Warning, file, -1, -1, std::string(slot.name), "has no entry; the game draws nothing in this slot");
    }
}

void ValidateItemModelLooks(std::span<const ItemModelDefinition> models, const LookTest& renderStyleExists,
                            const LookTest& itemEffectExists, std::vector<ItemDataIssue>& issues)
{
    for (const ItemModelDefinition& model : models) {
        if (!model.renderStyle.empty() && renderStyleExists && !renderStyleExists(model.renderStyle))
            AddForModel(issues, Warning, model, "renderStyle", LookMessage(model.renderStyle));
        if (!model.itemEffect.empty() && itemEffectExists && !itemEffectExists(model.itemEffect))
            AddForModel(issues, Warning, model, "itemEffect", LookMessage(model.itemEffect));
    }
}

void ValidateDirectlySharedModelFiles(std::span<const ItemModelDefinition> models,
                                      std::vector<ItemDataIssue>& issues)
{
    std::map<std::string, int, std::less<>> counts;
    for (const ItemModelDefinition& model : models) {
        if (model.model.empty() && !model.file.empty())
            ++counts[model.file];
    }
    for (const ItemModelDefinition& model : models) {
        if (!model.model.empty() || model.file.empty() || counts[model.file] < 2)
            continue;
        AddForModel(issues, Warning, model, "file",
                    "other items name " + model.file + " too; a shared model would open it once");
    }
}

void ValidateItemModelsAsWritten(std::span<const ItemModelDefinition> models, std::vector<ItemDataIssue>& issues)
{
    std::set<int> groups;
    for (const ItemModelDefinition& model : models) {
        if (IsDefined(model) && static_cast<unsigned>(model.group) < static_cast<unsigned>(ItemGroupCount))
            groups.insert(model.group);
    }
    for (const int group : groups) {
        std::vector<ItemModelDefinition> readBack;
        std::vector<ItemDataIssue> readIssues;
        ReadItemModelGroupJson(WriteItemModelGroupJson(group, models), GetItemGroupFileName(group), readBack,
                               readIssues);
        for (ItemDataIssue& issue : readIssues) {
            if (issue.severity == Fatal)
                issues.push_back(std::move(issue));
        }
    }
}

void ValidateSharedItemModelsAsWritten(std::span<const SharedItemModel> sharedModels,
                                       std::vector<ItemDataIssue>& issues)
{
    std::vector<SharedItemModel> readBack;
    std::vector<ItemDataIssue> readIssues;
    ReadSharedItemModelsJson(WriteSharedItemModelsJson(sharedModels), std::string(SharedModelsFileName), readBack,
                             readIssues);
    for (ItemDataIssue& issue : readIssues) {
        if (issue.severity == Fatal)
            issues.push_back(std::move(issue));
    }
}

}  // namespace Data::Items
