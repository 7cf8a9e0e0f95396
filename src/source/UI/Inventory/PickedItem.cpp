#include "UI/Inventory/PickedItem.h"

namespace UI::Inventory {
namespace {

int g_source = -1;

}  // namespace

void PickItem(int fromSlot)
{
    g_source = fromSlot < 0 ? -1 : fromSlot;
}

bool HasPickedItem()
{
    return g_source >= 0;
}

int PickedItemSource()
{
    return g_source;
}

void RestorePickedItem()
{
    g_source = -1;
}

}  // namespace UI::Inventory
