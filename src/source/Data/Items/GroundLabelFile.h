#pragma once
// Data/Items/Tooltips/GroundLabels.json: how the label of an item lying on
// the ground looks. Named styles (text colour, background with alpha,
// bold), standard rules that pick a style by tooltip conditions (the first
// that holds wins), and colour folders that sort the style names for
// editors. An item's own "groundLabels" come before the standard rules.
//
// The reader leaves out a bad style or rule with a fatal issue and keeps the
// rest; the writer gives the canonical text. Plain values; any thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Colors/ColorFolder.h"
#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/TooltipCondition.h"

namespace Data::Items {

inline constexpr std::string_view GroundLabelsPath = "Data/Items/Tooltips/GroundLabels.json";

using LabelColor = std::array<std::uint8_t, 3>;

struct GroundLabelStyle {
    std::string name;
    LabelColor color{};
    LabelColor background{};
    std::uint8_t backgroundAlpha = 255;
    bool bold = false;

    friend bool operator==(const GroundLabelStyle&, const GroundLabelStyle&) = default;
};

struct GroundLabelRule {
    std::vector<TooltipCondition> when;  // all must hold; none: always
    std::string style;

    friend bool operator==(const GroundLabelRule&, const GroundLabelRule&) = default;
};

struct GroundLabelFile {
    std::vector<GroundLabelStyle> styles;  // unique names, file order
    std::vector<GroundLabelRule> standard;
    std::vector<Data::Colors::ColorFolder> colorFolders;

    /// The style named exactly `name`, or null; lives until the list changes.
    [[nodiscard]] const GroundLabelStyle* FindStyle(std::string_view name) const;
    /// True when a standard rule gives that style.
    [[nodiscard]] bool IsStandardRuleStyle(std::string_view name) const;

    friend bool operator==(const GroundLabelFile&, const GroundLabelFile&) = default;
};

/// Appends the styles and rules of the text to `labels` (pass an empty
/// file) and every issue, carrying `file`, to `issues`.
void ReadGroundLabelsJson(std::string_view text, const std::string& file, GroundLabelFile& labels,
                          std::vector<ItemDataIssue>& issues);
[[nodiscard]] std::string WriteGroundLabelsJson(const GroundLabelFile& labels);

/// "#rrggbb" (alpha 255) or "#rrggbbaa", digits in either case; false and
/// outputs untouched otherwise.
[[nodiscard]] bool ReadGroundLabelColor(std::string_view text, LabelColor& color, std::uint8_t& alpha);
/// "#rrggbb" only.
[[nodiscard]] bool ReadGroundLabelColor(std::string_view text, LabelColor& color);
/// "#rrggbb" in lower case.
[[nodiscard]] std::string WriteGroundLabelColor(const LabelColor& color);
/// "#rrggbb" when alpha is 255, else "#rrggbbaa".
[[nodiscard]] std::string WriteGroundLabelColor(const LabelColor& color, std::uint8_t alpha);

}  // namespace Data::Items
