#include <algorithm>
#include <set>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"
#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/Placeholders.h"
#include "Data/Items/TooltipLines.h"

namespace Data::Items {
namespace {

using Severity = ItemDataIssueSeverity;

struct Context {
    const ItemStatProfiles& profiles;
    const std::string& tableFile;
    std::vector<ItemDataIssue>& issues;
    std::vector<std::string> knownNames;
};

void Add(Context& context, Severity severity, const ItemDefinition& item, std::string place, std::string message)
{
    context.issues.push_back(
        ItemDataIssue{severity, "", item.group, item.number, std::move(place), std::move(message)});
}

std::string Suggest(const Context& context, const std::string& name, const std::vector<std::string>& candidates)
{
    const bool isTable = !GetPlaceholderTable(name).empty();
    if (!isTable && context.profiles.FindTable(name) != nullptr)
        return MakeTablePlaceholder(name);
    std::string near = SuggestPlaceholder(name, candidates);
    if (near.empty() && !isTable)
        near = SuggestPlaceholder(MakeTablePlaceholder(name), candidates);
    return near;
}

bool NamesNothing(const Context& context, const std::string& name)
{
    return !IsBuiltInPlaceholder(name) && !GetPlaceholderValue(name, 0, context.profiles) &&
           !IsItemReferencePlaceholder(name);
}

const ItemLevelValues* FindLevelValues(const ItemDefinition& item, std::string_view placeholder)
{
    for (const ItemLevelValues& entry : item.levelValues) {
        if (entry.placeholder == placeholder)
            return &entry;
    }
    return nullptr;
}

void CheckValueNames(Context& context, const ItemDefinition& item, const TooltipLineOf& line)
{
    for (const auto& [placeholder, value] : line.line->values) {
        const std::string place = line.place + ".values." + placeholder;
        if (HasGameDataValuePrefix(value)) {
            if (!ReadGameDataValue(value)) {
                Add(context, Severity::Fatal, item, place,
                    "\"" + value +
                        "\" names no skill or monster: \"skillMana:\" and \"skillName:\" take a skill's number below "
                        "720, \"monsterName:\" a monster's below 1024");
            }
        } else if (NamesNothing(context, value)) {
            std::string message = "\"" + value + "\" is neither a built-in value, a table of " + context.tableFile +
                                  " (\"table:name\") nor a game data value (\"skillMana:<skill>\", ...)";
            if (const std::string near = Suggest(context, value, context.knownNames); !near.empty())
                message += "; did you mean \"" + near + "\"?";
            Add(context, Severity::Fatal, item, place, std::move(message));
        }
    }
}

void CheckLine(Context& context, const ItemDefinition& item, const TooltipLineOf& line,
               const ItemTooltipFile& tooltips, std::set<std::string, std::less<>>& shownLevelValues)
{
    const ItemDescriptionLine& data = *line.line;
    CheckValueNames(context, item, line);
    const Data::LocalizedString* text = nullptr;
    if (!data.sharedText.empty())
        text = tooltips.FindText(data.sharedText);
    else
        text = &data.text;
    if (text == nullptr)
        return;
    const std::vector<std::string> names = ScanPlaceholders(text->text).names;
    const auto isValue = [&](std::string_view name) {
        for (const auto& value : data.values) {
            if (value.first == name)
                return true;
        }
        return false;
    };
    for (const auto& [placeholder, value] : data.values) {
        if (std::find(names.begin(), names.end(), placeholder) == names.end()) {
            Add(context, Severity::Warning, item, line.place + ".values." + placeholder,
                "the line's text has no {" + placeholder + "}");
        }
    }
    std::vector<std::string> lineNames = context.knownNames;
    for (const auto& value : data.values)
        lineNames.push_back(value.first);
    for (const ItemLevelValues& entry : item.levelValues)
        lineNames.push_back(entry.placeholder);
    std::set<std::string, std::less<>> checked;
    for (const std::string& name : names) {
        if (!checked.insert(name).second || isValue(name))
            continue;
        if (const ItemLevelValues* entry = FindLevelValues(item, name)) {
            shownLevelValues.insert(name);
            const auto count = static_cast<std::int64_t>(entry->values.size());
            if (data.lastLevel >= count) {
                Add(context, Severity::Fatal, item, line.place + ".levels",
                    "the line shows {" + name + "} up to +" + std::to_string(data.lastLevel) + ", but levelValues." +
                        name + " has values only up to +" + std::to_string(count - 1));
            }
        } else if (!data.sharedText.empty() && !GetPlaceholderTable(name).empty()) {
            Add(context, Severity::Fatal, item, line.place + ".text",
                "\"@" + data.sharedText + "\" names the table {" + name +
                    "} itself; a shared text names a table only through the line's \"values\" (\"values\": "
                    "{\"percent\": \"" + name + "\"})");
        } else if (NamesNothing(context, name)) {
            const std::string lead = data.sharedText.empty() ? "has" : "\"@" + data.sharedText + "\" has";
            std::string hint;
            if (const std::string near = Suggest(context, name, lineNames); !near.empty())
                hint = "did you mean {" + near + "}?";
            else
                hint = "a placeholder is a built-in value (docs/item-data.md), a table of " + context.tableFile +
                       " ({table:name}), or one of the line's values or the item's levelValues";
            Add(context, Severity::Fatal, item, line.place + ".text",
                lead + " the unknown placeholder {" + name + "}; " + hint);
        }
    }
}

}  // namespace

void ValidateDescriptionPlaceholders(std::span<const ItemDefinition> items, const ItemStatProfiles& profiles,
                                     const ItemTooltipFile& tooltips, const std::string& tableFile,
                                     std::vector<ItemDataIssue>& issues)
{
    Context context{profiles, tableFile, issues, {}};
    for (const std::string_view name : GetBuiltInPlaceholders())
        context.knownNames.emplace_back(name);
    for (const std::string& table : profiles.GetTableNames())
        context.knownNames.push_back(MakeTablePlaceholder(table));
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        std::set<std::string, std::less<>> shown;
        for (const TooltipLineOf& line : TooltipLinesOf(item))
            CheckLine(context, item, line, tooltips, shown);
        for (const ItemLevelValues& entry : item.levelValues) {
            if (!shown.contains(entry.placeholder)) {
                Add(context, Severity::Warning, item, "levelValues." + entry.placeholder,
                    "no line of the description shows it");
            }
        }
    }
}

}  // namespace Data::Items
