#pragma once
// The item the player holds on the cursor, so far whether one is held and
// where it came from: putting it back is what the connection flow asks.

namespace UI::Inventory {

/// Takes the item of `fromSlot` onto the cursor. Main thread.
void PickItem(int fromSlot);
[[nodiscard]] bool HasPickedItem();
/// The slot the held item came from; -1 when none is held.
[[nodiscard]] int PickedItemSource();
/// Puts the held item back where it came from; nothing when none is held.
void RestorePickedItem();

}  // namespace UI::Inventory
