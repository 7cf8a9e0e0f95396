#pragma once
// The hero's own items outside the worn slots, by the server's slot
// numbers: the grid (12 to 75), the extensions (76 to 203) and the own
// personal shop (204 to 235). The worn slots 0 to 11 live in the hero stat
// machine. The item windows draw from here; the item handlers fill it.
//
// A slot outside those ranges or already holding an item refuses an insert;
// lookups of an empty or unknown slot answer null. Returned pointers live
// until the slot is removed or the items are cleared. Main thread only.

struct tagITEM;

namespace UI::Inventory {

inline constexpr int kFirstGridSlot = 12;
inline constexpr int kFirstExtensionSlot = 76;
inline constexpr int kFirstShopSlot = 204;
inline constexpr int kOwnSlotEnd = 236;

/// Empties the grid, the extensions and the own shop.
void ClearAllItems();
/// Puts `item` into `slot`; false when the slot is not the hero's or is taken.
[[nodiscard]] bool InsertItem(int slot, const tagITEM& item);
/// Removes the item of `slot`; nothing when there is none.
void RemoveItem(int slot);
/// The item of any own slot from 12 on, or null.
[[nodiscard]] tagITEM* FindPlayerItem(int slot);
/// The item of a grid slot (12 to 75), or null.
[[nodiscard]] tagITEM* FindMainInventoryItem(int slot);
void DeleteMainInventoryItem(int slot);

/// The held item is gone: the server took it.
void DiscardPickedItem();
/// The source slot of the outstanding move (the held item's), or -1.
[[nodiscard]] int TransferSourceIndex();
/// Places a moved item at `slot`; false when the slot refuses it.
[[nodiscard]] bool ReceivePlayerTransfer(int slot, const tagITEM& item);
/// The server refused the move: the held item goes back.
void RejectTransfer();

}  // namespace UI::Inventory
