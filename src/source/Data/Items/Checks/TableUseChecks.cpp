#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"
#include "Data/Items/Placeholders.h"
#include "Data/Items/TooltipLines.h"

namespace Data::Items {
namespace {

using WingKey = std::tuple<std::uint8_t, bool, std::int32_t>;  // tier, cape, group
using Items = std::vector<const ItemDefinition*>;

std::set<std::string> FindDescriptionTables(const ItemDefinition& item, const ItemTooltipFile& tooltips)
{
    std::set<std::string> tables;
    const auto addFrom = [&](std::string_view name) {
        if (const std::string_view table = GetPlaceholderTable(name); !table.empty())
            tables.emplace(table);
    };
    for (const TooltipLineOf& line : TooltipLinesOf(item)) {
        for (const auto& value : line.line->values)
            addFrom(value.second);
        const Data::LocalizedString* text = FindLineText(tooltips, *line.line);
        if (text == nullptr)
            continue;
        for (const std::string& name : ScanPlaceholders(text->text).names)
            addFrom(name);
    }
    return tables;
}

std::vector<std::string> WingLines(const ItemDefinition& item)
{
    std::vector<std::string> lines;
    for (const ItemDescriptionLine& line : item.description) {
        std::string text = line.sharedText.empty() ? line.text.text : "@" + line.sharedText;
        for (const auto& [placeholder, value] : line.values)
            text += " " + placeholder + "=" + value;
        lines.push_back(std::move(text));
    }
    return lines;
}

std::vector<Items> SortByLines(const Items& items)
{
    std::map<std::vector<std::string>, Items> byLines;  // std::string compares as unsigned bytes
    for (const ItemDefinition* item : items)
        byLines[WingLines(*item)].push_back(item);
    std::vector<Items> sorted;
    for (auto& entry : byLines)
        sorted.push_back(std::move(entry.second));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Items& a, const Items& b) { return a.size() > b.size(); });
    return sorted;
}

const ItemDefinition* FindMostLines(const std::vector<Items>& sorted)
{
    std::vector<const Items*> left;
    for (const Items& list : sorted) {
        if (!list.front()->description.empty())
            left.push_back(&list);
    }
    if (left.empty())
        return nullptr;
    if (left.size() == 1 || left[0]->size() > left[1]->size())
        return left[0]->front();
    return nullptr;
}

std::string DescribeWingLines(const ItemDefinition& item, const ItemTooltipFile& tooltips)
{
    const std::size_t count = item.description.size();
    std::string tables;
    for (const std::string& table : FindDescriptionTables(item, tooltips)) {
        if (!tables.empty())
            tables += ", ";
        tables += "{" + MakeTablePlaceholder(table) + "}";
    }
    return std::to_string(count) + (count == 1 ? " line" : " lines") + " naming " +
           (tables.empty() ? std::string("no table") : tables);
}

std::string DescribeWingKind(std::uint8_t tier, bool cape)
{
    const std::string name(FindEnumName(GetEnumNames(WingTier{}), tier).value_or(std::string_view{}));
    return name + "-tier " + (cape ? "capes" : "wings");
}

void Warn(std::vector<ItemDataIssue>& issues, const ItemDefinition& item, std::string message)
{
    issues.push_back(
        ItemDataIssue{ItemDataIssueSeverity::Warning, "", item.group, item.number, "description", std::move(message)});
}

void ValidateWingLines(const std::map<WingKey, Items>& groups, const ItemTooltipFile& tooltips,
                       std::vector<ItemDataIssue>& issues)
{
    for (const auto& [key, items] : groups) {
        const auto [tier, cape, group] = key;
        const std::string kind = DescribeWingKind(tier, cape);
        if (items.size() > 1) {
            const std::vector<Items> sorted = SortByLines(items);
            if (sorted.size() == 1)
                continue;
            if (const ItemDefinition* majority = FindMostLines(sorted)) {
                const auto majorityLines = WingLines(*majority);
                for (const ItemDefinition* item : items) {
                    if (WingLines(*item) != majorityLines) {
                        Warn(issues, *item,
                             "its wing lines are not those of the other " + kind + " of group " +
                                 std::to_string(group) + ": it has " + DescribeWingLines(*item, tooltips) +
                                 ", they have " + DescribeWingLines(*majority, tooltips));
                    }
                }
            } else {
                std::string message = "the " + kind + " of group " + std::to_string(group) +
                                      " don't agree on their wing lines: ";
                for (std::size_t i = 0; i < sorted.size(); ++i) {
                    if (i != 0)
                        message += ", ";
                    message += std::to_string(sorted[i].size()) + " have " +
                               DescribeWingLines(*sorted[i].front(), tooltips);
                }
                Warn(issues, *items.front(), std::move(message));
            }
            continue;
        }
        if (cape)
            continue;
        Items others;
        for (const auto& [otherKey, otherItems] : groups) {
            if (std::get<0>(otherKey) == tier && !std::get<1>(otherKey) && std::get<2>(otherKey) != group &&
                otherItems.size() >= 2)
                others.insert(others.end(), otherItems.begin(), otherItems.end());
        }
        if (others.empty())
            continue;
        const ItemDefinition* majority = FindMostLines(SortByLines(others));
        const ItemDefinition& single = *items.front();
        if (majority != nullptr && WingLines(*majority) != WingLines(single)) {
            Warn(issues, single,
                 "its wing lines are not those of the " + kind + " of the other groups: it has " +
                     DescribeWingLines(single, tooltips) + ", they have " + DescribeWingLines(*majority, tooltips));
        }
    }
}

}  // namespace

void ValidateTableUses(std::span<const ItemDefinition> items, const ItemStatProfiles& profiles,
                       const ItemTooltipFile& tooltips, const std::string& statFile,
                       std::vector<ItemDataIssue>& issues)
{
    std::set<std::string> used;
    for (const ItemDefinition& item : items) {
        if (IsNamed(item))
            used.merge(FindDescriptionTables(item, tooltips));
    }
    for (const std::string& table : profiles.GetTableNames()) {
        if (!profiles.IsTableUsedByStats(table) && !used.contains(table)) {
            issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, statFile, -1, -1, "tables." + table,
                                           "neither a stat nor an item description uses this table"});
        }
    }
    std::map<WingKey, Items> groups;
    const auto capeTag = FindEnumValue(GetEnumNames(ItemTag{}), "cape");
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item) || item.wingTier == WingTier::None)
            continue;
        const bool cape = capeTag && item.tags.Has(ItemTag{*capeTag});
        groups[{static_cast<std::uint8_t>(item.wingTier), cape, item.group}].push_back(&item);
    }
    ValidateWingLines(groups, tooltips, issues);
}

}  // namespace Data::Items
