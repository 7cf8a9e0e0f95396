#include "Data/Items/TooltipLines.h"

#include <algorithm>

#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/Placeholders.h"

namespace Data::Items {
namespace {

constexpr int MaxLayoutDepth = 16;

bool BuildLayout(const ItemTooltipFile& tooltips, std::string_view name, int depth,
                 std::vector<BuiltTooltipLine>& lines)
{
    const TooltipLayout* layout = tooltips.FindLayout(name);
    if (layout == nullptr || depth > MaxLayoutDepth)
        return false;
    if (!layout->base.empty() && BuildLayout(tooltips, layout->base, depth + 1, lines)) {
        std::erase_if(lines, [&](const BuiltTooltipLine& line) {
            return std::find(layout->hide.begin(), layout->hide.end(), line.id) != layout->hide.end();
        });
    }
    for (const TooltipLayoutLine& line : layout->lines)
        lines.push_back({line.id, line.text, &line, nullptr});
    for (const TooltipLayoutAddition& addition : layout->add) {
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const BuiltTooltipLine& line) { return line.id == addition.after; });
        at = at == lines.end() ? lines.end() : std::next(at);
        for (const TooltipLayoutLine& line : addition.lines)
            at = std::next(lines.insert(at, BuiltTooltipLine{line.id, line.text, &line, nullptr}));
    }
    return true;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

const TooltipLayout* ItemTooltipFile::FindLayout(std::string_view name) const
{
    for (const TooltipLayout& layout : layouts) {
        if (layout.name == name)
            return &layout;
    }
    return nullptr;
}

std::vector<TooltipLineOf> TooltipLinesOf(const ItemDefinition& item)
{
    std::vector<TooltipLineOf> lines;
    for (std::size_t i = 0; i < item.description.size(); ++i)
        lines.push_back({&item.description[i], "description[" + std::to_string(i) + "]"});
    for (std::size_t i = 0; i < item.nameLines.size(); ++i)
        lines.push_back({&item.nameLines[i], "nameLines[" + std::to_string(i) + "]"});
    const auto& additions = item.tooltipLayoutChanges.add;
    for (std::size_t i = 0; i < additions.size(); ++i) {
        for (std::size_t j = 0; j < additions[i].lines.size(); ++j) {
            lines.push_back({&additions[i].lines[j], "tooltipLayoutChanges.add[" + std::to_string(i) + "].lines[" +
                                                         std::to_string(j) + "]"});
        }
    }
    return lines;
}

std::vector<TooltipFileLineOf> TooltipFileLinesOf(const ItemTooltipFile& tooltips)
{
    std::vector<TooltipFileLineOf> lines;
    for (std::size_t i = 0; i < tooltips.layouts.size(); ++i) {
        const TooltipLayout& layout = tooltips.layouts[i];
        const std::string place = "layouts[" + std::to_string(i) + "]";
        for (std::size_t j = 0; j < layout.lines.size(); ++j)
            lines.push_back({&layout.lines[j], place + ".lines[" + std::to_string(j) + "]"});
        for (std::size_t k = 0; k < layout.add.size(); ++k) {
            for (std::size_t j = 0; j < layout.add[k].lines.size(); ++j) {
                lines.push_back({&layout.add[k].lines[j],
                                 place + ".add[" + std::to_string(k) + "].lines[" + std::to_string(j) + "]"});
            }
        }
    }
    return lines;
}

std::string LineTextField(const std::string& place, std::string_view locale)
{
    std::string field = place + ".text";
    if (locale != Data::NeutralLocale) {
        field += '.';
        field += locale;
    }
    return field;
}

const Data::LocalizedString* FindLineText(const ItemTooltipFile& tooltips, const ItemDescriptionLine& line)
{
    if (line.sharedText.empty())
        return &line.text;
    return tooltips.FindText(line.sharedText);
}

std::string GetItemTooltipLayoutName(const ItemDefinition& item)
{
    return item.tooltipLayout.empty() ? std::string("default") : item.tooltipLayout;
}

void BuildTooltipLayout(const ItemTooltipFile& tooltips, std::string_view name, std::vector<BuiltTooltipLine>& lines)
{
    lines.clear();
    if (!BuildLayout(tooltips, name, 0, lines))
        lines.clear();
}

void BuildItemTooltipLayout(const ItemTooltipFile& tooltips, const ItemDefinition& item,
                            std::vector<BuiltTooltipLine>& lines)
{
    BuildTooltipLayout(tooltips, GetItemTooltipLayoutName(item), lines);
    if (lines.empty())
        return;
    const auto& hide = item.tooltipLayoutChanges.hide;
    std::erase_if(lines, [&](const BuiltTooltipLine& line) {
        return !line.id.empty() && std::find(hide.begin(), hide.end(), line.id) != hide.end();
    });
    for (const TooltipLineAddition<ItemDescriptionLine>& addition : item.tooltipLayoutChanges.add) {
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const BuiltTooltipLine& line) { return line.id == addition.after; });
        at = at == lines.end() ? lines.end() : std::next(at);
        for (const ItemDescriptionLine& line : addition.lines)
            at = std::next(lines.insert(at, BuiltTooltipLine{std::string(), std::string(), nullptr, &line}));
    }
}

bool HasTooltipLine(const std::vector<BuiltTooltipLine>& lines, std::string_view id)
{
    return std::any_of(lines.begin(), lines.end(), [&](const BuiltTooltipLine& line) { return line.id == id; });
}

std::vector<TooltipProblem> CheckItemTooltipLayout(const ItemTooltipFile& tooltips, const ItemDefinition& item)
{
    std::vector<TooltipProblem> problems;
    const std::string name = GetItemTooltipLayoutName(item);
    if (tooltips.FindLayout(name) == nullptr) {
        std::vector<std::string> names;
        for (const TooltipLayout& layout : tooltips.layouts)
            names.push_back(layout.name);
        std::string message = Quoted(name) + " is not a layout of the tooltip file";
        if (const std::string near = SuggestPlaceholder(name, names); !near.empty())
            message += "; did you mean " + Quoted(near) + "?";
        problems.emplace_back("tooltipLayout", std::move(message));
        return problems;
    }
    std::vector<BuiltTooltipLine> lines;
    BuildTooltipLayout(tooltips, name, lines);
    const auto& changes = item.tooltipLayoutChanges;
    for (std::size_t i = 0; i < changes.hide.size(); ++i) {
        if (!HasTooltipLine(lines, changes.hide[i])) {
            problems.emplace_back("tooltipLayoutChanges.hide[" + std::to_string(i) + "]",
                                  Quoted(changes.hide[i]) + " is not a line of the layout " + Quoted(name));
        }
    }
    for (std::size_t i = 0; i < changes.add.size(); ++i) {
        if (!HasTooltipLine(lines, changes.add[i].after)) {
            problems.emplace_back("tooltipLayoutChanges.add[" + std::to_string(i) + "].after",
                                  Quoted(changes.add[i].after) + " is not a line of the layout " + Quoted(name));
        }
    }
    return problems;
}

std::string CheckClassOnlyValues(const ItemDescriptionLine& line, const ItemTooltipFile& tooltips)
{
    if (std::string message = CheckClassOnlyConditions(line.when); !message.empty())
        return message;
    const Data::LocalizedString* text = FindLineText(tooltips, line);
    if (text == nullptr)
        return {};
    for (const std::string& name : ScanPlaceholders(text->text).names) {
        if (name == "className")
            return "has {className}, which only a layout line with \"forEachClass\" fills in: it is empty here";
    }
    return {};
}

}  // namespace Data::Items
