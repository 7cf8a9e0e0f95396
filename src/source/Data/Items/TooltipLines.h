#pragma once
// The tooltip lines of an item as the item checks walk them, and the parts
// of the tooltip layouts they look at: which layout an item uses, which
// lines a built layout holds, and the problems of an item's layout choice.
//
// Stateless functions over read-only definitions and tooltip files; the
// pointers returned borrow from their arguments. Any thread.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemTooltipFile.h"

namespace Data::Items {

/// One tooltip line of an item with its place in the item file.
struct TooltipLineOf {
    const ItemDescriptionLine* line = nullptr;
    std::string place;  // description[2], nameLines[0], tooltipLayoutChanges.add[1].lines[0]
};

/// The item's description lines, then its name lines, then the lines its
/// layout changes add, in file order.
[[nodiscard]] std::vector<TooltipLineOf> TooltipLinesOf(const ItemDefinition& item);

/// One line of the tooltip file's layouts with its place in Tooltip.json.
/// A layout line shows a shared text (`line->text`, empty for none) and
/// has no text of its own.
struct TooltipFileLineOf {
    const TooltipLayoutLine* line = nullptr;
    std::string place;  // layouts[0].lines[3], layouts[1].add[0].lines[2]
};

/// Every layout's lines, then the lines it adds, layout by layout.
[[nodiscard]] std::vector<TooltipFileLineOf> TooltipFileLinesOf(const ItemTooltipFile& tooltips);

/// place + ".text", and "." + locale for any locale but "en".
[[nodiscard]] std::string LineTextField(const std::string& place, std::string_view locale);

/// The line's own text, or the shared text it names (null when the file
/// lacks it).
[[nodiscard]] const Data::LocalizedString* FindLineText(const ItemTooltipFile& tooltips,
                                                        const ItemDescriptionLine& line);

/// The item's tooltipLayout, or "default" when it names none.
[[nodiscard]] std::string GetItemTooltipLayoutName(const ItemDefinition& item);

/// One line of a built layout: a layout line of the tooltip file or a
/// description line an item adds; the pointers borrow from the file and the
/// definition the layout was built from (at most one is set; none for lines
/// built by hand).
struct BuiltTooltipLine {
    std::string id;
    std::string text;
    const TooltipLayoutLine* layoutLine = nullptr;
    const ItemDescriptionLine* descriptionLine = nullptr;
};

/// The lines of the named layout: its base's lines (bases followed up to a
/// depth of 16) without the hidden ones, its own lines, each addition
/// inserted after its line (at the end when that line is missing). Empty
/// for an unknown name.
void BuildTooltipLayout(const ItemTooltipFile& tooltips, std::string_view name,
                        std::vector<BuiltTooltipLine>& lines);
/// The item's layout (GetItemTooltipLayoutName) with its own changes: the
/// lines it hides left out, its added description lines inserted after
/// their line (at the end when that line is missing). Empty when the layout
/// is unknown.
void BuildItemTooltipLayout(const ItemTooltipFile& tooltips, const ItemDefinition& item,
                            std::vector<BuiltTooltipLine>& lines);
[[nodiscard]] bool HasTooltipLine(const std::vector<BuiltTooltipLine>& lines, std::string_view id);

/// A problem of an item's tooltip data: a place and a message.
using TooltipProblem = std::pair<std::string, std::string>;

/// The item's layout must be a layout of the file; its layout changes may
/// hide and add after only lines the layout holds.
[[nodiscard]] std::vector<TooltipProblem> CheckItemTooltipLayout(const ItemTooltipFile& tooltips,
                                                                 const ItemDefinition& item);

/// Empty when the line is fine; else why its per-class values or
/// conditions never hold outside a per-class layout line.
[[nodiscard]] std::string CheckClassOnlyValues(const ItemDescriptionLine& line, const ItemTooltipFile& tooltips);

}  // namespace Data::Items
