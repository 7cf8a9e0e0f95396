#pragma once
// Item names as every window shows them. A name is either the standard
// name (the legacy name of the item's attribute record, decorated with the
// set name, the word for excellent items and " +level") or the text of the
// first name line of the item's definition whose level range and
// conditions hold, in the item database's display locale. The tooltip name
// also has a colour (an ItemTextColor number): from the item's kind and
// options, or from the chosen line and its colour rules.
//
// Missing data never fails a name: an unknown type gives an empty name, an
// absent definition, a missing shared text or a line that writes nothing
// falls back to the standard name. Main thread (reads the item database,
// ItemAttribute and the tooltip services).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct ItemTooltipValues;
struct tagITEM;

namespace Data::Items {
struct ItemDefinition;
struct ItemNameLine;
}  // namespace Data::Items

namespace Engine::Items {

struct ItemNameText {
    std::wstring name;
    std::int32_t color = 0;
};

struct ItemNameDescription {
    std::wstring name;
    std::int32_t color = 0;
    std::optional<std::size_t> line;  // position of the chosen name line among the definition's
};

/// The standard name at `level`; `decorated` adds the set name and, for an
/// excellent item, the word for excellent in front.
[[nodiscard]] std::wstring StandardItemName(const tagITEM& item, int level, bool decorated);
/// The text a name line writes for the item; empty when the line has no
/// text, names a missing shared text or writes nothing. Cut to 255 characters.
[[nodiscard]] std::optional<std::wstring> ItemNameLineText(const Data::Items::ItemNameLine& line,
                                                           const Data::Items::ItemDefinition& definition, int level,
                                                           const ItemTooltipValues& values);
/// The tooltip's name and colour; `chosen` (may be null) receives the name
/// line that applied, or null. The line lives as long as the item database.
[[nodiscard]] ItemNameText GetItemTooltipName(const tagITEM& item, int level, const ItemTooltipValues& values,
                                              const Data::Items::ItemNameLine** chosen = nullptr);
/// GetItemTooltipName at the item's own level with its full tooltip values.
[[nodiscard]] ItemNameDescription DescribeItemTooltipName(const tagITEM& item);

/// The name of an item type at a level, as messages and lists show it;
/// `item` (may be null) feeds the name lines' conditions.
[[nodiscard]] std::wstring GetItemNameText(int itemType, int level, const tagITEM* item = nullptr);
/// Copies at most size - 1 characters of GetItemNameText and terminates;
/// nothing for size 0.
void GetItemName(int itemType, int level, wchar_t* buffer, std::size_t size);
[[nodiscard]] std::wstring GetItemName(int itemType, int level);
/// The name with "+level+Skill+Option+Luck" (localized words) behind one
/// blank: chat links, item cards, pick-up filters.
[[nodiscard]] std::wstring GetItemDisplayName(const tagITEM& item);
/// The legacy name with the fixed English suffixes, independent of name
/// lines and translations.
[[nodiscard]] std::wstring GetItemBaseDisplayName(const tagITEM& item);

}  // namespace Engine::Items
