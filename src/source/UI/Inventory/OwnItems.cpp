#include "UI/Inventory/OwnItems.h"

#include <array>
#include <optional>

#include "Gameplay/CharacterStats/ItemRecord.h"
#include "UI/Inventory/PickedItem.h"

namespace UI::Inventory {
namespace {

std::array<std::optional<tagITEM>, kOwnSlotEnd - kFirstGridSlot>& Slots()
{
    static std::array<std::optional<tagITEM>, kOwnSlotEnd - kFirstGridSlot> slots;
    return slots;
}

std::optional<tagITEM>* SlotOf(int slot)
{
    if (slot < kFirstGridSlot || slot >= kOwnSlotEnd)
        return nullptr;
    return &Slots()[static_cast<std::size_t>(slot - kFirstGridSlot)];
}

}  // namespace

void ClearAllItems()
{
    for (auto& slot : Slots())
        slot.reset();
}

bool InsertItem(int slot, const tagITEM& item)
{
    std::optional<tagITEM>* place = SlotOf(slot);
    if (place == nullptr || place->has_value())
        return false;
    *place = item;
    return true;
}

void RemoveItem(int slot)
{
    if (std::optional<tagITEM>* place = SlotOf(slot))
        place->reset();
}

tagITEM* FindPlayerItem(int slot)
{
    std::optional<tagITEM>* place = SlotOf(slot);
    return place != nullptr && place->has_value() ? &**place : nullptr;
}

tagITEM* FindMainInventoryItem(int slot)
{
    return slot < kFirstExtensionSlot ? FindPlayerItem(slot) : nullptr;
}

void DeleteMainInventoryItem(int slot)
{
    if (slot < kFirstExtensionSlot)
        RemoveItem(slot);
}

void DiscardPickedItem()
{
    RestorePickedItem();
}

int TransferSourceIndex()
{
    return PickedItemSource();
}

bool ReceivePlayerTransfer(int slot, const tagITEM& item)
{
    const int source = PickedItemSource();
    // The moved item leaves its source slot; the held copy is dropped.
    if (source >= kFirstGridSlot && source != slot)
        RemoveItem(source);
    RestorePickedItem();
    RemoveItem(slot);
    return InsertItem(slot, item);
}

void RejectTransfer()
{
    RestorePickedItem();
}

}  // namespace UI::Inventory
