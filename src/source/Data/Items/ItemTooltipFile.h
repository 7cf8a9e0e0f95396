#pragma once
// The tooltip file (Data/Items/Tooltips/Tooltip.json) as the item data
// uses it: the shared texts that item lines name with "@name", and the
// tooltip layouts with the ids and text names of their lines and the lines
// each layout adds after another one.
//
// The small form the item database holds until the tooltip drawing reads
// more of the file; a layout's conditions, colours and other line keys are
// not kept yet.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

/// One line of a tooltip layout: its id (what items hide or add after) and
/// the shared text it shows (empty when it shows none).
struct TooltipLayoutLine {
    std::string id;
    std::string text;

    friend bool operator==(const TooltipLayoutLine&, const TooltipLayoutLine&) = default;
};

/// Lines a layout inserts after the line `after` of its base.
struct TooltipLayoutAddition {
    std::string after;
    std::vector<TooltipLayoutLine> lines;

    friend bool operator==(const TooltipLayoutAddition&, const TooltipLayoutAddition&) = default;
};

struct TooltipLayout {
    std::string name;
    std::string base;                // the layout this one starts from; empty for none
    std::vector<std::string> hide;   // ids of base lines left out
    std::vector<TooltipLayoutLine> lines;
    std::vector<TooltipLayoutAddition> add;

    friend bool operator==(const TooltipLayout&, const TooltipLayout&) = default;
};

struct ItemTooltipFile {
    std::map<std::string, Data::LocalizedString, std::less<>> texts;
    std::vector<TooltipLayout> layouts;

    /// The shared text of exactly that name, or null.
    [[nodiscard]] const Data::LocalizedString* FindText(std::string_view name) const
    {
        const auto found = texts.find(name);
        return found != texts.end() ? &found->second : nullptr;
    }
    /// The layout of exactly that name, or null.
    [[nodiscard]] const TooltipLayout* FindLayout(std::string_view name) const;
};

}  // namespace Data::Items
