#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemTooltipFile.h"
#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/Placeholders.h"
#include "Data/Items/TooltipLines.h"

namespace Data::Items {
namespace {

using Severity = ItemDataIssueSeverity;

// Kinds whose tooltips show no class lines, in the order the first one an
// item has is reported.
constexpr std::array<std::uint8_t, 6> KindsWithoutClassLines{17, 19, 18, 31, 20, 5};

std::string NotAText(const std::string& name, const std::string& tooltipFile, const std::vector<std::string>& names)
{
    std::string message = "\"@" + name + "\" is not a text of " + tooltipFile;
    if (const std::string near = SuggestPlaceholder(name, names); !near.empty())
        message += "; did you mean \"@" + near + "\"?";
    return message;
}

void Add(std::vector<ItemDataIssue>& issues, Severity severity, const ItemDefinition& item, std::string place,
         std::string message)
{
    issues.push_back(ItemDataIssue{severity, "", item.group, item.number, std::move(place), std::move(message)});
}

}  // namespace

void ValidateDescriptionTexts(std::span<const ItemDefinition> items, const ItemTooltipFile& tooltips,
                              const std::string& tooltipFile, std::vector<ItemDataIssue>& issues)
{
    std::set<std::string, std::less<>> used;
    for (const TooltipLayout& layout : tooltips.layouts) {
        for (const TooltipLayoutLine& line : layout.lines)
            used.insert(line.text);
        for (const TooltipLayoutAddition& addition : layout.add) {
            for (const TooltipLayoutLine& line : addition.lines)
                used.insert(line.text);
        }
    }
    std::vector<std::string> names;
    for (const auto& entry : tooltips.texts)
        names.push_back(entry.first);
    std::map<std::string, std::vector<BuiltTooltipLine>, std::less<>> builtLayouts;

    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        for (const TooltipLineOf& line : TooltipLinesOf(item)) {
            const std::string& shared = line.line->sharedText;
            if (!shared.empty()) {
                used.insert(shared);
                if (tooltips.FindText(shared) == nullptr)
                    Add(issues, Severity::Fatal, item, line.place + ".text", NotAText(shared, tooltipFile, names));
            }
            if (std::string message = CheckClassOnlyValues(*line.line, tooltips); !message.empty())
                Add(issues, Severity::Warning, item, line.place, std::move(message));
        }
        for (auto& [place, message] : CheckItemTooltipLayout(tooltips, item))
            Add(issues, Severity::Fatal, item, std::move(place), std::move(message));

        for (const std::uint8_t tag : KindsWithoutClassLines) {
            if (!item.tags.Has(ItemTag{tag}))
                continue;
            const std::string layoutName = GetItemTooltipLayoutName(item);
            auto built = builtLayouts.find(layoutName);
            if (built == builtLayouts.end()) {
                built = builtLayouts.emplace(layoutName, std::vector<BuiltTooltipLine>{}).first;
                BuildTooltipLayout(tooltips, layoutName, built->second);
            }
            const auto& hidden = item.tooltipLayoutChanges.hide;
            if (HasTooltipLine(built->second, "classLines") &&
                std::find(hidden.begin(), hidden.end(), "classLines") == hidden.end()) {
                const std::string tagName(
                    FindEnumName(GetEnumNames(ItemTag{}), tag).value_or(std::string_view{}));
                Add(issues, Severity::Warning, item, "tooltipLayout",
                    "has the tag " + tagName +
                        ", but its tooltip layout has the class lines (\"classLines\"), unlike the other items of its "
                        "kind (the preset \"noClassLines\")");
            }
            break;
        }

        for (const ItemLevelValues& entry : item.levelValues) {
            for (std::size_t i = 0; i < entry.values.size(); ++i) {
                const ItemLevelValue& value = entry.values[i];
                const std::string place = "levelValues." + entry.placeholder + "[" + std::to_string(i) + "]";
                if (!value.sharedText.empty()) {
                    used.insert(value.sharedText);
                    const Data::LocalizedString* text = tooltips.FindText(value.sharedText);
                    if (text == nullptr) {
                        Add(issues, Severity::Fatal, item, place, NotAText(value.sharedText, tooltipFile, names));
                    } else if (!ScanPlaceholders(text->text).names.empty()) {
                        Add(issues, Severity::Fatal, item, place,
                            "\"@" + value.sharedText + "\" has placeholders, which a level value cannot have");
                    }
                } else if (!ScanPlaceholders(value.text.text).names.empty()) {
                    Add(issues, Severity::Fatal, item, place, "has placeholders, which a level value cannot have");
                }
            }
        }
    }
    for (const std::string& name : names) {
        if (!used.contains(name)) {
            issues.push_back(ItemDataIssue{Severity::Warning, tooltipFile, -1, -1, "texts." + name,
                                           "neither a layout nor an item description uses this text"});
        }
    }
}

}  // namespace Data::Items
