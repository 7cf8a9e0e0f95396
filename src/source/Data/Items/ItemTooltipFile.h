#pragma once
// The tooltip file (Data/Items/Tooltips/Tooltip.json) as the item data
// uses it: the shared texts that item lines name with "@name", and the
// tooltip layouts with the ids and text names of their lines and the lines
// each layout adds after another one.
//
// A layout line is either a section marker (where the tooltip writes its own
// rows: the name, item cases, description, classes, options, the rows after
// the options) or a text line with its conditions, colours, weight and
// placeholder values, written once or once per class.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Items/ItemDefinition.h"
#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

/// The section markers of a layout, in tooltip order; None for a text line.
enum class TooltipSection : std::uint8_t { None, Name, ItemCases, Description, Classes, Options, AfterOptions };

/// One line of a tooltip layout: its id (what items hide or add after), the
/// shared text it shows (empty when it shows its own text or none), and,
/// for a text line, how it is written.
struct TooltipLayoutLine {
    std::string id;
    std::string text;
    TooltipSection section = TooltipSection::None;
    bool forEachClass = false;
    Data::LocalizedString ownText;
    std::vector<TooltipCondition> when;
    ItemTextColor color = ItemTextColor::White;
    std::vector<TooltipColorRule> colors;
    bool bold = false;
    std::vector<std::pair<std::string, std::string>> values;  // placeholder -> value name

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
