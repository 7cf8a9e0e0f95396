#include "Engine/Object/GroundItems.h"

#include <array>

namespace {

std::array<ITEM_t, kMaxGroundItems>& Table()
{
    static std::array<ITEM_t, kMaxGroundItems> table;
    return table;
}

}  // namespace

ITEM_t* Items = Table().data();
int ItemKey = -1;
bool g_bAutoGetItem = false;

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
