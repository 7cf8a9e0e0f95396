#include "Engine/Object/GroundItems.h"

#include <array>

namespace {

std::array<ITEM_t, kMaxGroundItems>& Table()
{
    static std::array<ITEM_t, kMaxGroundItems> table;
    return table;
}

constexpr int kItemModelOffset = 1206;

void Place(ITEM_t& place, const float position[3], bool freshlyDropped)
{
    place.Object.Initialize();
    place.Object.Live = true;
    // A money heap has no item type; its drawing picks the heap by the amount.
    place.Object.Type = place.Item.Type >= 0 ? place.Item.Type + kItemModelOffset : 0;
    for (int i = 0; i < 3; ++i)
        place.Object.Position[i] = position[i];
    place.FreshlyDropped = freshlyDropped;
}

}  // namespace

ITEM_t* Items = Table().data();
int ItemKey = -1;
bool g_bAutoGetItem = false;

void CreateItemDrop(int slot, const tagITEM& item, const float position[3], bool freshlyDropped)
{
    if (slot < 0 || slot >= kMaxGroundItems)
        return;
    ITEM_t& place = Table()[static_cast<std::size_t>(slot)];
    place.Item = item;
    place.Money = 0;
    Place(place, position, freshlyDropped);
}

void CreateMoneyDrop(int slot, std::uint32_t amount, const float position[3], bool freshlyDropped)
{
    if (slot < 0 || slot >= kMaxGroundItems)
        return;
    ITEM_t& place = Table()[static_cast<std::size_t>(slot)];
    place.Item = tagITEM{};
    place.Money = amount;
    Place(place, position, freshlyDropped);
}

void ClearItems()
{
    for (ITEM_t& place : Table()) {
        place.Object.Live = false;
        place.Money = 0;
        place.FreshlyDropped = false;
    }
    ItemKey = -1;
}

namespace Engine::Object {

std::span<ITEM_t> GroundItems()
{
    return Table();
}

}  // namespace Engine::Object
