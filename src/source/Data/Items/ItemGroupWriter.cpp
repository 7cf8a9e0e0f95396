// The canonical text of an item group file.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Data/Items/ItemGroupJson.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/LocalizedStringJson.h"

namespace Data::Items {
namespace {

using Document = nlohmann::ordered_json;

template <typename Enum>
Document EnumValue(Enum value)
{
    const auto raw = static_cast<std::uint8_t>(value);
    if (const auto name = FindEnumName(GetEnumNames(Enum{}), raw))
        return std::string(*name);
    return raw;
}

Document Conditions(const std::vector<TooltipCondition>& when)
{
    Document list = Document::array();
    for (const TooltipCondition& condition : when)
        list.push_back(WriteTooltipCondition(condition));
    return list;
}

Document WriteLine(const ItemDescriptionLine& line, bool writeText, bool writeColor)
{
    Document object = Document::object();
    if (writeText) {
        if (!line.sharedText.empty())
            object["text"] = "@" + line.sharedText;
        else if (HasText(line.text))
            object["text"] = Json::WriteLocalizedString(line.text);
        else
            object["text"] = "";
    }
    if (!line.values.empty()) {
        Document values = Document::object();
        for (const auto& [placeholder, value] : line.values)
            values[placeholder] = value;
        object["values"] = std::move(values);
    }
    if (!line.when.empty())
        object["when"] = Conditions(line.when);
    if (writeColor)
        object["color"] = EnumValue(line.color);
    if (!line.colors.empty()) {
        Document rules = Document::array();
        for (const TooltipColorRule& rule : line.colors) {
            Document entry = Document::object();
            entry["when"] = Conditions(rule.when);
            entry["color"] = EnumValue(rule.color);
            rules.push_back(std::move(entry));
        }
        object["colors"] = std::move(rules);
    }
    if (line.bold)
        object["bold"] = true;
    if (line.firstLevel != 0 || line.lastLevel != ItemLevelCount - 1)
        object["levels"] = Document::array({line.firstLevel, line.lastLevel});
    if (line.afterOptions)
        object["after"] = "options";
    return object;
}

Document WriteDescription(const std::vector<ItemDescriptionLine>& lines)
{
    Document list = Document::array();
    for (const ItemDescriptionLine& line : lines)
        list.push_back(WriteLine(line, true, line.color != ItemTextColor::White));
    return list;
}

Document WriteNameForms(const ItemNameForms& forms)
{
    static constexpr std::string_view kCases[] = {"gen", "dat", "acc", "ins", "loc"};
    Document object = Document::object();
    for (const auto& [language, byCase] : forms.formsByLanguage) {
        Document entry = Document::object();
        for (const std::string_view caseKey : kCases) {
            const auto found = byCase.find(caseKey);
            if (found != byCase.end())
                entry[std::string(caseKey)] = found->second;
        }
        object[language] = std::move(entry);
    }
    return object;
}

Document WriteNameLine(const ItemNameLine& line)
{
    Document object = WriteLine(line, line.hasText, line.hasColor);
    if (line.nameForms.formsByLanguage.empty())
        return object;
    Document ordered = Document::object();
    if (const auto text = object.find("text"); text != object.end())
        ordered["text"] = *text;
    ordered["nameForms"] = WriteNameForms(line.nameForms);
    for (const auto& [key, value] : object.items()) {
        if (key != "text")
            ordered[key] = value;
    }
    return ordered;
}

void WriteByteTable(Document& object, std::string_view key, const std::array<std::uint8_t, 8>& values,
                    std::span<const std::string_view> names)
{
    Document table = Document::object();
    for (std::size_t i = 0; i < values.size() && i < names.size(); ++i) {
        if (values[i] != 0)
            table[std::string(names[i])] = values[i];
    }
    if (!table.empty())
        object[std::string(key)] = std::move(table);
}

Document WriteLevelValues(const std::vector<ItemLevelValues>& entries)
{
    Document object = Document::object();
    for (const ItemLevelValues& entry : entries) {
        Document list = Document::array();
        for (const ItemLevelValue& value : entry.values) {
            if (!value.sharedText.empty())
                list.push_back("@" + value.sharedText);
            else
                list.push_back(Json::WriteLocalizedString(value.text));
        }
        object[entry.placeholder] = std::move(list);
    }
    return object;
}

Document WriteLayoutChanges(const ItemTooltipLayoutChanges& changes)
{
    Document object = Document::object();
    if (!changes.hide.empty())
        object["hide"] = changes.hide;
    if (!changes.add.empty()) {
        Document list = Document::array();
        for (const auto& addition : changes.add) {
            Document entry = Document::object();
            entry["after"] = addition.after;
            entry["lines"] = WriteDescription(addition.lines);
            list.push_back(std::move(entry));
        }
        object["add"] = std::move(list);
    }
    return object;
}

}  // namespace

Document WriteItemJson(const ItemDefinition& item)
{
    Document object = Document::object();
    object["number"] = item.number;
    if (HasText(item.name))
        object["name"] = Json::WriteLocalizedString(item.name);
    if (!item.nameForms.formsByLanguage.empty())
        object["nameForms"] = WriteNameForms(item.nameForms);
    if (!item.tags.Empty()) {
        Document tags = Document::array();
        for (const EnumName& tag : GetEnumNames(ItemTag{})) {
            if (item.tags.Has(static_cast<ItemTag>(tag.value)))
                tags.push_back(std::string(tag.name));
        }
        object["tags"] = std::move(tags);
    }
    if (!item.options.empty())
        object["options"] = item.options;
    if (!item.description.empty())
        object["description"] = WriteDescription(item.description);
    if (!item.levelValues.empty())
        object["levelValues"] = WriteLevelValues(item.levelValues);
    if (!item.nameLines.empty()) {
        Document lines = Document::array();
        for (const ItemNameLine& line : item.nameLines)
            lines.push_back(WriteNameLine(line));
        object["nameLines"] = std::move(lines);
    }
    if (!item.groundLabels.empty()) {
        Document labels = Document::array();
        for (const ItemGroundLabel& label : item.groundLabels) {
            Document entry = Document::object();
            entry["style"] = label.style;
            if (label.hasLevels)
                entry["levels"] = Document::array({label.firstLevel, label.lastLevel});
            labels.push_back(std::move(entry));
        }
        object["groundLabels"] = std::move(labels);
    }
    if (!item.tooltipLayout.empty())
        object["tooltipLayout"] = item.tooltipLayout;
    if (!item.tooltipLayoutChanges.hide.empty() || !item.tooltipLayoutChanges.add.empty())
        object["tooltipLayoutChanges"] = WriteLayoutChanges(item.tooltipLayoutChanges);

    const auto number = [&](const char* key, auto value) {
        if (value != 0)
            object[key] = value;
    };
    number("width", item.width);
    number("height", item.height);
    if (item.slot != NoSlot)
        object["slot"] = EnumValue(item.slot);
    if (item.wingTier != WingTier::None)
        object["wingTier"] = EnumValue(item.wingTier);
    if (item.weaponKind != WeaponKind::None)
        object["weaponKind"] = EnumValue(item.weaponKind);
    if (!item.statProfile.empty())
        object["statProfile"] = item.statProfile;
    number("potionPriority", item.potionPriority);
    if (item.twoHanded)
        object["twoHanded"] = true;
    number("skill", item.skill);
    number("level", item.level);
    number("durability", item.durability);
    number("magicDurability", item.magicDurability);
    number("damageMin", item.damageMin);
    number("damageMax", item.damageMax);
    number("blockRate", item.blockRate);
    number("defense", item.defense);
    number("magicDefense", item.magicDefense);
    number("attackSpeed", item.attackSpeed);
    number("walkSpeed", item.walkSpeed);
    number("magicPower", item.magicPower);
    number("excellentBonus", item.excellentBonus);
    if (!item.excellentRaisesLevel)
        object["excellentRaisesLevel"] = false;
    number("attackType", item.attackType);
    number("sellValue", item.sellValue);
    number("buyPrice", item.buyPrice);
    const auto unlessTrue = [&](const char* key, bool value) {
        if (!value)
            object[key] = false;
    };
    unlessTrue("tradable", item.tradable);
    unlessTrue("droppable", item.droppable);
    unlessTrue("storable", item.storable);
    unlessTrue("sellable", item.sellable);
    unlessTrue("personalShopSellable", item.personalShopSellable);
    unlessTrue("repairable", item.repairable);
    unlessTrue("droppableWhileRented", item.droppableWhileRented);
    unlessTrue("personalShopSellableWhileRented", item.personalShopSellableWhileRented);
    if (item.sellableWhenRentalExpired)
        object["sellableWhenRentalExpired"] = true;

    const auto keys = GetRequirementKeys();
    Document requirements = Document::object();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (item.requirements[i] != 0)
            requirements[std::string(keys[i])] = item.requirements[i];
    }
    if (!requirements.empty())
        object["requirements"] = std::move(requirements);
    if (!item.requirementsByLevel.empty()) {
        Document byLevel = Document::object();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto found = std::find_if(item.requirementsByLevel.begin(), item.requirementsByLevel.end(),
                                            [i](const ItemRequirementByLevel& entry) {
                                                return static_cast<std::size_t>(entry.requirement) == i;
                                            });
            if (found != item.requirementsByLevel.end())
                byLevel[std::string(keys[i])] = Json::WritePerLevelValues(found->values);
        }
        if (!byLevel.empty())
            object["requirementsByLevel"] = std::move(byLevel);
    }
    WriteByteTable(object, "classRequirements", item.classRequirements, GetClassKeys());
    WriteByteTable(object, "resistances", item.resistances, GetResistanceKeys());
    return object;
}

std::string LayOutItemJsonText(std::string_view text)
{
    std::string out(text);
    for (const std::string_view key : {"tags", "options", "groundLabels", "hide", "levels", "when"})
        out = Json::PutListsOnOneLine(out, key);
    for (const std::string_view key : {"values", "requirementsByLevel"})
        out = Json::PutObjectsOnOneLine(out, key);
    return out;
}

std::string WriteItemGroupJson(int group, std::span<const ItemDefinition> items)
{
    std::vector<const ItemDefinition*> selected;
    for (const ItemDefinition& item : items) {
        if (item.group == group && (HasText(item.name) || item.listedWithoutName))
            selected.push_back(&item);
    }
    std::stable_sort(selected.begin(), selected.end(),
                     [](const ItemDefinition* a, const ItemDefinition* b) { return a->number < b->number; });
    Document list = Document::array();
    for (const ItemDefinition* item : selected)
        list.push_back(WriteItemJson(*item));
    Document root = Document::object();
    root["formatVersion"] = ItemGroupFormatVersion;
    root["group"] = group;
    root["items"] = std::move(list);
    return LayOutItemJsonText(Json::PrintDocument(root)) + "\n";
}

}  // namespace Data::Items
