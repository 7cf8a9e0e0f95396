#pragma once
// The item that waits for the server's answer (the standby item): an entry
// ticket the player offered to an event, say. The inventory windows set it
// when they send such a request and clear it with the answer. Main thread.

struct tagITEM;

namespace UI::Inventory {

/// The standby item, or null when none waits. The pointer lives until the
/// next SetStandbyItem or ClearStandbyItem.
[[nodiscard]] const tagITEM* StandbyItem();
/// The inventory slot of the standby item; -1 when none.
[[nodiscard]] int StandbyItemIndex();
void SetStandbyItem(const tagITEM& item, int slot);
void ClearStandbyItem();

}  // namespace UI::Inventory
