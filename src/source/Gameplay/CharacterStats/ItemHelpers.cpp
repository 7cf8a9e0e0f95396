#include "Gameplay/CharacterStats/ItemHelpers.h"

#include <algorithm>
#include <array>

namespace {

int Order(auto a, auto b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

struct SpecialMark {
    bool present = false;
    int value = 0;
};

// The last special option with an id of 80..84, as the trade comparison reads it.
SpecialMark LastMarkedSpecial(const tagITEM& item)
{
    SpecialMark mark;
    const int count = std::min<int>(item.OptionCount, kMaxItemOptionSlots);
    for (int i = 0; i < count; ++i) {
        const int id = item.OptionType[i];
        if (id >= 80 && id <= 84) {
            mark.present = true;
            mark.value = item.OptionValue[i];
        }
    }
    return mark;
}

struct Band {
    int minLevel;
    std::array<int, 4> bands;  // kind 0 base class 3, kind 0 other, kind 1 base class 3, kind 1 other
};

constexpr std::array<Band, 14> kBands{{
    {15, {0, 0, 0, 0}},
    {61, {0, 0, 1, 0}},
    {81, {0, 0, 1, 1}},
    {111, {1, 0, 2, 1}},
    {131, {1, 1, 2, 2}},
    {161, {2, 1, 3, 2}},
    {181, {2, 2, 3, 3}},
    {211, {3, 2, 4, 3}},
    {231, {3, 3, 4, 4}},
    {261, {4, 3, 5, 4}},
    {281, {4, 4, 5, 5}},
    {311, {5, 4, 6, 5}},
    {331, {5, 5, 6, 6}},
    {401, {0, 0, 0, 0}},
}};

}  // namespace

int CompareItem(tagITEM a, tagITEM b)
{
    if (a.Type != b.Type)
        return 2;
    if (a.Reserved != b.Reserved)
        return 0;
    if (a.Level != b.Level)
        return a.Level > b.Level ? 1 : -1;
    if (const int order = Order(a.HasSkill, b.HasSkill); order != 0)
        return order;
    if (const int order = Order(a.ExcellentFlags, b.ExcellentFlags); order != 0)
        return order;
    if (const int order = Order(a.OptionCount, b.OptionCount); order != 0)
        return order;
    const SpecialMark markA = LastMarkedSpecial(a);
    const SpecialMark markB = LastMarkedSpecial(b);
    if ((markB.present && !markA.present) || markB.value > markA.value)
        return -1;
    if (markA.present && !markB.present && markA.value != markB.value)
        return 1;
    return Order(a.Durability, b.Durability);
}

bool IsExcellentItem(const tagITEM& item)
{
    return item.ExcellentFlags != 0;
}

bool IsAncientItem(const tagITEM& item)
{
    return item.AncientOption != 0;
}

bool IsMoneyItem(const tagITEM& item)
{
    return item.Type == kMoneyItemType;
}

bool CheckEmptyInventory(std::span<const tagITEM> grid, int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return true;
    const std::size_t slots =
        std::min(grid.size(), static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    return std::none_of(grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(slots),
                        [](const tagITEM& item) { return item.Type != -1 && item.RefCount >= 1; });
}

bool IsStrifeWorld(int world, bool nonPvpServer)
{
    return world == 63 && !nonPvpServer;
}

int FreeTicketLevelBand(int kind, int level, int baseClass)
{
    if (kind != 0 && kind != 1)
        return 0;
    const std::size_t column = static_cast<std::size_t>(kind * 2 + (baseClass == 3 ? 0 : 1));
    int band = 0;
    for (const Band& row : kBands)
        if (level >= row.minLevel)
            band = row.bands[column];
    return band;
}
