#pragma once
// An item's tooltip as rows of the shared row table (TooltipRows.h). The
// item's tooltip layout (its definition's, else "default") is a list of
// text lines and section markers; the rows the code writes itself (prices,
// the name, special items' rows, descriptions, options, sets and sockets)
// go in at fixed steps, and the layout lines after each marker follow
// them. Rows of other subsystems come through ItemTooltipServices.
//
// The layout is cached and rebuilt only when another item type is shown or
// the item database's data or texts change. Main thread.

#include <cstdint>
#include <string>
#include <vector>

struct ItemTooltipValues;
struct tagITEM;

namespace Data::Items {
struct TooltipLayoutLine;
}

namespace Engine::Items {

enum class TooltipResult : int { None = 0, VudoDadoPet = 1, Rows = 2 };

/// Fills the row table for the item. None (rows untouched) for an empty
/// slot or a period item without its period data; VudoDadoPet (rows
/// cleared) for a pet of the vudo dado outside purchase mode. `purchase`:
/// the open NPC shop offers the item; `kind` 4 and 5 are the personal-shop
/// tooltips; `noSetAndSocketRows` leaves the set and socket rows out.
[[nodiscard]] TooltipResult BuildItemTooltipText(const tagITEM& item, bool purchase, int kind,
                                                 bool noSetAndSocketRows);

/// Writes at most one row for a layout text line (a blank row when its text
/// is missing or writes nothing).
void WriteItemTooltipLayoutRow(const Data::Items::TooltipLayoutLine& line, const tagITEM& item, int level,
                               const ItemTooltipValues& values);
/// Writes the line once per class whose requirement byte is 1 to 3, with the
/// class's tier name and whether the hero's class may use the item.
void WriteItemTooltipClassRows(const Data::Items::TooltipLayoutLine& line, const tagITEM& item, int level,
                               const ItemTooltipValues& values);

/// How often the layout cache was built since the start: for tests.
[[nodiscard]] int ItemTooltipLayoutBuilds();

/// One row of a tooltip as a list element.
struct ItemTooltipRow {
    std::wstring text;
    std::int32_t color = 0;
    bool bold = false;
};

/// The rows BuildItemTooltipText writes, blank and empty rows included;
/// empty unless it wrote rows.
[[nodiscard]] std::vector<ItemTooltipRow> BuildItemTooltipLines(const tagITEM& item, bool purchase, int kind,
                                                                bool noSetAndSocketRows);

}  // namespace Engine::Items
