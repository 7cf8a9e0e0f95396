#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Items/Internal/ItemReader.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"

namespace Data::Items {
namespace Internal {
namespace {

// The keys of the stat list, in reading and writing order.
constexpr std::array<std::string_view, 34> kStatKeys{
    "width",       "height",       "slot",           "wingTier",
    "weaponKind",  "statProfile",  "potionPriority", "twoHanded",
    "skill",       "level",        "durability",     "magicDurability",
    "damageMin",   "damageMax",    "blockRate",      "defense",
    "magicDefense", "attackSpeed", "walkSpeed",      "magicPower",
    "excellentBonus", "excellentRaisesLevel", "attackType", "sellValue",
    "buyPrice",    "tradable",     "droppable",      "storable",
    "sellable",    "personalShopSellable", "repairable", "droppableWhileRented",
    "personalShopSellableWhileRented", "sellableWhenRentalExpired"};

constexpr std::array<std::string_view, 15> kStructuralKeys{
    "number",       "name",         "nameForms",         "tags",
    "options",      "description",  "levelValues",       "nameLines",
    "groundLabels", "requirements", "requirementsByLevel", "classRequirements",
    "resistances",  "tooltipLayout", "tooltipLayoutChanges"};

const std::set<std::string, std::less<>>& KnownKeySet()
{
    static const std::set<std::string, std::less<>> keys = [] {
        std::set<std::string, std::less<>> set;
        for (const std::string_view key : kStructuralKeys)
            set.emplace(key);
        for (const std::string_view key : kStatKeys)
            set.emplace(key);
        return set;
    }();
    return keys;
}

}  // namespace

const Document* FindMember(const Document& object, std::string_view key)
{
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

void ItemReader::AddIssue(ItemDataIssueSeverity severity, std::string field, std::string message)
{
    issues_.push_back(ItemDataIssue{severity, file_, group_, number_, std::move(field), std::move(message)});
    if (severity == ItemDataIssueSeverity::Fatal)
        hasFatal_ = true;
}

bool ItemReader::ReadNumberAndName(const Document& item, ItemDefinition& definition)
{
    const Document* number = FindMember(item, "number");
    std::int64_t value = 0;
    if (number == nullptr || !Json::ReadWholeNumber(*number, value)) {
        AddFatal("number", "missing or not a whole number");
        return false;
    }
    if (value < 0 || value >= ItemsPerGroup) {
        AddFatal("number", "must be between 0 and " + std::to_string(ItemsPerGroup - 1));
        return false;
    }
    number_ = static_cast<int>(value);

    const Document* name = FindMember(item, "name");
    if (name == nullptr) {
        if (nameRequired_) {
            AddFatal("name", "missing");
            return false;
        }
    } else if (!Json::ReadLocalizedString(*name, "name", definition.name,
                                          [this](const std::string& field, const std::string& message) {
                                              AddFatal(field, message);
                                          })) {
        return false;
    }
    definition.group = group_;
    definition.number = number_;
    return true;
}

bool ItemReader::Read(const Document& item, ItemDefinition& definition)
{
    if (!item.is_object()) {
        AddFatal("", "an item must be an object");
        return false;
    }
    if (!ReadNumberAndName(item, definition))
        return false;
    if (const Document* forms = FindMember(item, "nameForms"))
        ReadNameForms(*forms, "nameForms", definition.nameForms);
    ReadTags(item, definition);
    ReadOptionLinks(item, definition.options);
    ReadDescription(item, definition);
    ReadLevelValues(item, definition);
    ReadNameLines(item, definition);
    ReadGroundLabels(item, definition);
    if (const Document* layout = FindMember(item, "tooltipLayout")) {
        ReadName(*layout, "tooltipLayout", definition.tooltipLayout);
        if (definition.tooltipLayout == "default")
            definition.tooltipLayout.clear();
    }
    ReadTooltipLayoutChanges(item, definition);
    ApplyRemovedTooltipTags(definition);
    ReadStats(item, definition);
    ReadRequirements(item, definition);
    ReadRequirementsByLevel(item, definition);
    ReadByteTable(item, "classRequirements", definition.classRequirements, GetClassKeys());
    ReadByteTable(item, "resistances", definition.resistances, GetResistanceKeys());
    Json::WarnAboutUnknownKeys(item, KnownKeySet(), "", [this](const std::string& field, const std::string& message) {
        AddWarning(field, message);
    });
    return !hasFatal_;
}

}  // namespace Internal

const std::vector<std::string>& GetKnownItemKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list;
        for (const std::string_view key : Internal::kStructuralKeys)
            list.emplace_back(key);
        for (const std::string_view key : Internal::kStatKeys)
            list.emplace_back(key);
        return list;
    }();
    return keys;
}

void ReadItemGroupJson(std::string_view text, const std::string& file, std::vector<ItemDefinition>& items,
                       std::vector<ItemDataIssue>& issues)
{
    Internal::Document document;
    int group = 0;
    if (!Json::ReadFileHeader(text, file, ItemGroupFormatVersion, document, group, issues))
        return;
    const Internal::Document* list = Internal::FindMember(document, "items");
    if (list == nullptr || !list->is_array()) {
        Json::AddFileIssue(issues, file, group, "items", "missing or not a list");
        return;
    }
    for (const Internal::Document& element : *list) {
        ItemDefinition definition;
        Internal::ItemReader reader(file, group, issues, false);
        if (!reader.Read(element, definition))
            continue;
        definition.listedWithoutName = !element.contains("name");
        items.push_back(std::move(definition));
    }
}

bool ReadItemJson(const nlohmann::ordered_json& item, const std::string& file, int group,
                  ItemDefinition& definition, std::vector<ItemDataIssue>& issues, bool nameRequired)
{
    // Read into a copy so that a refused item leaves the caller's untouched.
    ItemDefinition read = definition;
    Internal::ItemReader reader(file, group, issues, nameRequired);
    if (!reader.Read(item, read))
        return false;
    definition = std::move(read);
    return true;
}

}  // namespace Data::Items
