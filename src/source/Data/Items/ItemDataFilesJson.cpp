#include "Data/Items/ItemDataFilesJson.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/Json/RepeatedKeys.h"

namespace Data::Items {
namespace {

using Document = nlohmann::ordered_json;

struct Reporter {
    const std::string& file;
    std::vector<ItemDataIssue>& issues;

    void Fatal(std::string field, std::string message) const
    {
        issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, file, -1, -1, std::move(field), std::move(message)});
    }
    void Warning(std::string field, std::string message) const
    {
        issues.push_back(
            ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1, std::move(field), std::move(message)});
    }
    [[nodiscard]] Json::IssueHandler Handler() const
    {
        return [this](const std::string& field, const std::string& message) { Fatal(field, message); };
    }
};

const Document* FindMember(const Document& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const Document* RequireList(const Document& object, std::string_view key, const std::string& place,
                            std::string_view what, const Reporter& report)
{
    const Document* list = FindMember(object, key);
    if (list == nullptr || !list->is_array()) {
        report.Fatal(place, "missing or not a list of " + std::string(what));
        return nullptr;
    }
    return list;
}

bool ReadName(const Document& object, const std::string& place, std::string& name, const Reporter& report)
{
    const Document* value = FindMember(object, "name");
    if (value == nullptr || !value->is_string() || !Json::IsName(value->get_ref<const std::string&>())) {
        report.Fatal(place + ".name", "missing or not a name of letters and digits");
        return false;
    }
    name = value->get_ref<const std::string&>();
    return true;
}

void WarnUnknown(const Document& root, std::initializer_list<std::string_view> known, const Reporter& report)
{
    for (const auto& [key, value] : root.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            report.Warning(key, "unknown field, ignored");
    }
}

// --- stats ---------------------------------------------------------------

constexpr std::array<std::string_view, 5> StatKeys{"damage", "magicPower", "blockRate", "defense", "magicDefense"};
constexpr std::array<std::string_view, 4> GrowingRequirementKeys{"strength", "dexterity", "energy", "vitality"};

// Reads the stat sections and requirement formulas of a profile object;
// `written` tells which excellent terms the object gives at all.
void ReadStatSections(const Document& object, ItemStatProfile& profile, std::array<bool, 2>& excellentWritten,
                      std::set<std::string, std::less<>>& usedTables)
{
    for (std::size_t stat = 0; stat < StatKeys.size(); ++stat) {
        const Document* section = FindMember(object, StatKeys[stat]);
        if (section == nullptr || !section->is_object())
            continue;
        if (const Document* table = FindMember(*section, "table"); table != nullptr && table->is_string())
            usedTables.insert(table->get<std::string>());
        if (stat > 1)
            continue;
        if (const Document* term = FindMember(*section, "excellent")) {
            excellentWritten[stat] = true;
            (stat == 0 ? profile.damageHasExcellentTerm : profile.magicPowerHasExcellentTerm) = term->is_object();
        }
    }
    const Document* requirements = FindMember(object, "requirements");
    if (requirements == nullptr)
        return;
    for (std::size_t i = 0; i < GrowingRequirementKeys.size(); ++i) {
        const Document* formula = FindMember(*requirements, GrowingRequirementKeys[i]);
        if (formula == nullptr || !formula->is_object())
            continue;
        const Document* weight = FindMember(*formula, "levelWeight");
        profile.requirementGrowsWithLevel[i] = weight != nullptr && weight->is_number() && weight->get<double>() != 0;
    }
}

void ReadStatTable(const Document& entry, const std::string& place, ItemStatFile& stats, const Reporter& report)
{
    ItemStatTable table;
    if (!ReadName(entry, place, table.name, report))
        return;
    for (const ItemStatTable& known : stats.tables) {
        if (known.name == table.name) {
            report.Fatal(place + ".name", "\"" + table.name + "\" is in the list more than once");
            return;
        }
    }
    const Document* values = FindMember(entry, "values");
    const Document* perLevel = FindMember(entry, "perLevel");
    if (values == nullptr && perLevel == nullptr) {
        report.Fatal(place, "needs \"values\" or \"perLevel\"");
        return;
    }
    std::int64_t number = 0;
    if (values != nullptr) {
        if (Json::ReadWholeNumber(*values, number) && number >= 0 && number <= 65535) {
            table.values.fill(static_cast<std::int32_t>(number));
        } else if (values->is_array() && values->size() == ItemLevelCount) {
            for (int level = 0; level < ItemLevelCount; ++level) {
                if (!Json::ReadWholeNumber((*values)[level], number) || number < 0 || number > 65535) {
                    report.Fatal(place + ".values", "must be a number from 0 to 65535 or a list of 16 of them");
                    return;
                }
                table.values[level] = static_cast<std::int32_t>(number);
            }
        } else {
            report.Fatal(place + ".values", "must be a number from 0 to 65535 or a list of 16 of them");
            return;
        }
    }
    if (perLevel != nullptr) {
        if (!Json::ReadWholeNumber(*perLevel, number) || number < 0 || number > 65535) {
            report.Fatal(place + ".perLevel", "must be a whole number from 0 to 65535");
            return;
        }
        table.perLevel = static_cast<std::int32_t>(number);
    }
    stats.tables.push_back(std::move(table));
}

// --- tooltips ------------------------------------------------------------

bool ReadText(const Document& value, const std::string& place, Data::LocalizedString& text, const Reporter& report)
{
    return Json::ReadLocalizedString(value, place, text, report.Handler());
}

constexpr std::array<std::string_view, 6> kSectionNames{"name",    "itemCases", "description",
                                                        "classes", "options",   "afterOptions"};

bool ReadLayoutSection(const Document& section, const std::string& place, TooltipLayoutLine& line,
                       const Reporter& report)
{
    if (section.is_string()) {
        const auto& name = section.get_ref<const std::string&>();
        for (std::size_t i = 0; i < kSectionNames.size(); ++i) {
            if (kSectionNames[i] == name) {
                line.section = static_cast<TooltipSection>(i + 1);
                return true;
            }
        }
    }
    report.Fatal(place + ".section", "must be one of name, itemCases, description, classes, options, afterOptions");
    return false;
}

bool ReadLineColor(const Document& value, const std::string& place, ItemTextColor& color, const Reporter& report)
{
    if (value.is_string()) {
        for (const EnumName& entry : GetEnumNames(ItemTextColor{})) {
            if (entry.name == value.get_ref<const std::string&>()) {
                color = static_cast<ItemTextColor>(entry.value);
                return true;
            }
        }
    }
    report.Fatal(place, "must be the name of a tooltip colour");
    return false;
}

// The writing keys of a text line; a bad one is reported and left at its default.
void ReadLayoutLineLook(const Document& entry, const std::string& place, TooltipLayoutLine& line,
                        const Reporter& report)
{
    const ConditionReport conditionReport = [&report](const std::string& at, const std::string& message) {
        report.Fatal(at, message);
    };
    if (const Document* when = FindMember(entry, "when"))
        ReadTooltipConditions(*when, place + ".when", "\"excellent\"", line.when, conditionReport);
    if (const Document* color = FindMember(entry, "color"))
        (void)ReadLineColor(*color, place + ".color", line.color, report);
    if (const Document* colors = FindMember(entry, "colors"); colors != nullptr && colors->is_array()) {
        for (std::size_t i = 0; i < colors->size(); ++i) {
            const Document& rule = (*colors)[i];
            const std::string at = place + ".colors[" + std::to_string(i) + "]";
            TooltipColorRule read;
            if (!rule.is_object() || !rule.contains("when") || !rule.contains("color")) {
                report.Fatal(at, "must be an object with \"when\" and \"color\"");
                continue;
            }
            ReadTooltipConditions(rule["when"], at + ".when", "\"excellent\"", read.when, conditionReport);
            if (ReadLineColor(rule["color"], at + ".color", read.color, report))
                line.colors.push_back(std::move(read));
        }
    } else if (colors != nullptr) {
        report.Fatal(place + ".colors", "must be a list of colour rules");
    }
    if (const Document* bold = FindMember(entry, "bold")) {
        if (bold->is_boolean())
            line.bold = bold->get<bool>();
        else
            report.Fatal(place + ".bold", "must be true or false");
    }
    if (const Document* forEach = FindMember(entry, "forEachClass")) {
        if (forEach->is_boolean())
            line.forEachClass = forEach->get<bool>();
        else
            report.Fatal(place + ".forEachClass", "must be true or false");
    }
    if (const Document* values = FindMember(entry, "values"); values != nullptr && values->is_object()) {
        for (const auto& [key, value] : values->items()) {
            if (value.is_string())
                line.values.emplace_back(key, value.get<std::string>());
            else
                report.Fatal(place + ".values." + key, "must be the name of a value");
        }
    } else if (values != nullptr) {
        report.Fatal(place + ".values", "must be an object of placeholders and the values they show");
    }
}

bool ReadLayoutLine(const Document& entry, const std::string& place, TooltipLayoutLine& line, const Reporter& report)
{
    if (!entry.is_object()) {
        report.Fatal(place, "must be an object");
        return false;
    }
    if (const Document* id = FindMember(entry, "id")) {
        if (!id->is_string() || !Json::IsName(id->get_ref<const std::string&>())) {
            report.Fatal(place + ".id", "must be a name of letters and digits");
            return false;
        }
        line.id = id->get<std::string>();
    }
    if (const Document* section = FindMember(entry, "section"))
        return ReadLayoutSection(*section, place, line, report);
    const Document* text = FindMember(entry, "text");
    if (text == nullptr) {
        report.Fatal(place + ".text", "missing");
        return false;
    }
    if (text->is_string() && text->get_ref<const std::string&>().starts_with('@')) {
        const std::string& value = text->get_ref<const std::string&>();
        line.text = value.substr(1);
        if (!Json::IsName(line.text)) {
            report.Fatal(place + ".text", "\"" + value + "\" names no shared text: \"@\" takes a name");
            return false;
        }
    } else if (!ReadText(*text, place + ".text", line.ownText, report)) {
        return false;
    }
    ReadLayoutLineLook(entry, place, line, report);
    return true;
}

bool ReadLayoutLines(const Document& list, const std::string& place, std::vector<TooltipLayoutLine>& lines,
                     const Reporter& report)
{
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TooltipLayoutLine line;
        if (ReadLayoutLine(list[i], place + "[" + std::to_string(i) + "]", line, report))
            lines.push_back(std::move(line));
        else
            ok = false;
    }
    return ok;
}

bool ReadLayout(const Document& entry, const std::string& place, TooltipLayout& layout, const Reporter& report)
{
    if (!entry.is_object()) {
        report.Fatal(place, "must be an object");
        return false;
    }
    if (!ReadName(entry, place, layout.name, report))
        return false;
    if (const Document* base = FindMember(entry, "base")) {
        if (!base->is_string() || !Json::IsName(base->get_ref<const std::string&>())) {
            report.Fatal(place + ".base", "must be the name of a layout");
            return false;
        }
        layout.base = base->get<std::string>();
        if (const Document* hide = FindMember(entry, "hide"); hide != nullptr && !Json::ReadLineIds(*hide, layout.hide)) {
            report.Fatal(place + ".hide", "must be a list of line ids");
            return false;
        }
        if (const Document* add = FindMember(entry, "add")) {
            if (!add->is_array()) {
                report.Fatal(place + ".add", "must be a list of additions");
                return false;
            }
            for (std::size_t i = 0; i < add->size(); ++i) {
                const std::string addPlace = place + ".add[" + std::to_string(i) + "]";
                TooltipLayoutAddition addition;
                const Document* lines = Json::ReadLineAddition((*add)[i], addition.after);
                if (lines == nullptr) {
                    report.Fatal(addPlace, "must be an object with \"after\" (a line id) and \"lines\"");
                    return false;
                }
                if (!ReadLayoutLines(*lines, addPlace + ".lines", addition.lines, report))
                    return false;
                layout.add.push_back(std::move(addition));
            }
        }
        return true;
    }
    const Document* lines = RequireList(entry, "lines", place + ".lines", "lines", report);
    return lines != nullptr && ReadLayoutLines(*lines, place + ".lines", layout.lines, report);
}

}  // namespace

void ReadItemStatsJson(std::string_view text, const std::string& file, ItemStatFile& stats,
                       std::vector<ItemDataIssue>& issues)
{
    const Reporter report{file, issues};
    Document root;
    if (!Json::ReadFileVersion(text, file, ItemStatsFormatVersion, root, issues))
        return;
    std::set<std::string, std::less<>> usedTables;
    if (const Document* tables = RequireList(root, "tables", "tables", "tables", report)) {
        for (std::size_t i = 0; i < tables->size(); ++i)
            ReadStatTable((*tables)[i], "tables[" + std::to_string(i) + "]", stats, report);
    }
    const Document* defaults = FindMember(root, "default");
    std::array<bool, 2> written{};
    if (defaults == nullptr || !defaults->is_object())
        report.Fatal("default", "missing or not an object of stat sections");
    else
        ReadStatSections(*defaults, stats.defaults, written, usedTables);
    if (const Document* profiles = FindMember(root, "profiles")) {
        if (!profiles->is_array()) {
            report.Fatal("profiles", "must be a list of profiles");
        } else {
            for (std::size_t i = 0; i < profiles->size(); ++i) {
                const std::string place = "profiles[" + std::to_string(i) + "]";
                ItemStatProfile profile = stats.defaults;
                if (!ReadName((*profiles)[i], place, profile.name, report))
                    continue;
                if (profile.name == "default") {
                    report.Fatal(place + ".name", "\"default\" is the default profile's name");
                    continue;
                }
                std::array<bool, 2> ownTerms{};
                ReadStatSections((*profiles)[i], profile, ownTerms, usedTables);
                stats.profiles.push_back(std::move(profile));
            }
        }
    }
    for (ItemStatTable& table : stats.tables)
        table.usedByStats = usedTables.contains(table.name);
    WarnUnknown(root, {"formatVersion", "dropLevelBonus", "tables", "default", "profiles", "profileRules"}, report);
}

void ReadItemTooltipJson(std::string_view text, const std::string& file, ItemTooltipFile& tooltips,
                         std::vector<ItemDataIssue>& issues)
{
    const Reporter report{file, issues};
    Document root;
    if (!Json::ReadFileVersion(text, file, ItemTooltipFormatVersion, root, issues))
        return;
    if (const Document& version = root["formatVersion"]; version.get<std::int64_t>() < ItemTooltipFormatVersion) {
        report.Fatal("formatVersion", "version " + version.dump() +
                                          " is from before the tooltip's code lines became layout lines: its "
                                          "layout lacks them");
        return;
    }
    if (const Document* texts = FindMember(root, "texts")) {
        if (!texts->is_object()) {
            report.Fatal("texts", "must be an object of texts by name");
        } else {
            for (const std::string& name : Json::FindRepeatedKeys(text, "texts"))
                report.Fatal("texts." + name, "is in the list more than once");
            for (const auto& [name, value] : texts->items()) {
                const std::string place = "texts." + name;
                if (!Json::IsName(name)) {
                    report.Fatal(place, "a name has only letters and digits");
                    continue;
                }
                Data::LocalizedString localized;
                if (ReadText(value, place, localized, report))
                    tooltips.texts.emplace(name, std::move(localized));
            }
        }
    }
    if (const Document* layouts = RequireList(root, "layouts", "layouts", "layouts", report)) {
        for (std::size_t i = 0; i < layouts->size(); ++i) {
            const std::string place = "layouts[" + std::to_string(i) + "]";
            TooltipLayout layout;
            if (!ReadLayout((*layouts)[i], place, layout, report))
                continue;
            if (tooltips.FindLayout(layout.name) != nullptr) {
                report.Fatal(place + ".name", "\"" + layout.name + "\" is in the list more than once");
                continue;
            }
            tooltips.layouts.push_back(std::move(layout));
        }
        if (tooltips.FindLayout("default") == nullptr)
            report.Fatal("layouts", "has no layout named \"default\"");
    }
    WarnUnknown(root, {"formatVersion", "texts", "layouts"}, report);
}

void ReadItemOptionsJson(std::string_view text, const std::string& issueFile, const std::string& fileName,
                         std::vector<ItemOptionDefinition>& definitions, std::vector<ItemDataIssue>& issues)
{
    const Reporter report{issueFile, issues};
    Document root;
    if (!Json::ReadFileVersion(text, issueFile, ItemOptionsFormatVersion, root, issues))
        return;
    const Document* list = RequireList(root, "definitions", "definitions", "option definitions", report);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Document& entry = (*list)[i];
        const std::string place = "definitions[" + std::to_string(i) + "]";
        ItemOptionDefinition definition;
        definition.file = fileName;
        if (!ReadName(entry, place, definition.name, report))
            continue;
        const Document* type = FindMember(entry, "type");
        const auto value = type != nullptr && type->is_string()
                               ? FindEnumValue(GetEnumNames(ItemOptionType{}), type->get_ref<const std::string&>())
                               : std::nullopt;
        if (!value) {
            report.Fatal(place + ".type", "must be " + JoinEnumNames(GetEnumNames(ItemOptionType{})));
            continue;
        }
        definition.type = ItemOptionType{*value};
        if (const Document* options = FindMember(entry, "options"); options != nullptr && options->is_array()) {
            for (const Document& option : *options) {
                const Document* optionText = FindMember(option, "text");
                if (optionText == nullptr)
                    continue;
                if (optionText->is_string()) {
                    definition.texts.push_back(optionText->get<std::string>());
                } else if (optionText->is_array()) {
                    for (const Document& name : *optionText) {
                        if (name.is_string())
                            definition.texts.push_back(name.get<std::string>());
                    }
                }
            }
        }
        bool repeated = false;
        for (const ItemOptionDefinition& known : definitions)
            repeated = repeated || known.name == definition.name;
        if (repeated) {
            report.Fatal(place + ".name", "\"" + definition.name + "\" is in the list more than once");
            continue;
        }
        definitions.push_back(std::move(definition));
    }
}

void ReadOptionTextsJson(std::string_view text, const std::string& file, ItemOptionTexts& texts,
                         std::vector<ItemDataIssue>& issues)
{
    const Reporter report{file, issues};
    Document root;
    if (!Json::ReadFileVersion(text, file, ItemOptionsFormatVersion, root, issues))
        return;
    const Document* list = FindMember(root, "texts");
    if (list == nullptr || !list->is_object()) {
        report.Fatal("texts", "missing or not an object of texts by name");
        return;
    }
    for (const std::string& name : Json::FindRepeatedKeys(text, "texts"))
        report.Fatal("texts." + name, "is in the list more than once");
    for (const auto& [name, value] : list->items()) {
        const std::string place = "texts." + name;
        if (!Json::IsName(name)) {
            report.Fatal(place, "a name has only letters and digits");
            continue;
        }
        Data::LocalizedString localized;
        if (ReadText(value, place, localized, report))
            texts.byName.insert_or_assign(name, std::move(localized));
    }
    WarnUnknown(root, {"formatVersion", "texts"}, report);
}

void ReadOptionRulesJson(std::string_view text, const std::string& file, std::vector<OptionRule>& rules,
                         std::vector<ItemDataIssue>& issues)
{
    const Reporter report{file, issues};
    Document root;
    if (!Json::ReadFileVersion(text, file, ItemOptionsFormatVersion, root, issues))
        return;
    const Document* list = RequireList(root, "rules", "rules", "option rules", report);
    if (list == nullptr)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string place = "rules[" + std::to_string(i) + "]";
        const Document* options = FindMember((*list)[i], "options");
        if (options == nullptr || !options->is_array()) {
            report.Fatal(place + ".options",
                         "missing or not a list of option definitions (an empty list gives no options)");
            continue;
        }
        OptionRule rule;
        for (const Document& name : *options) {
            if (name.is_string())
                rule.optionNames.push_back(name.get<std::string>());
        }
        rules.push_back(std::move(rule));
    }
    WarnUnknown(root, {"formatVersion", "rules"}, report);
}

}  // namespace Data::Items
