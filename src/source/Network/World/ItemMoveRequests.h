#pragma once
// The item move (24) and item use (26) requests as windows, the hot-key bar
// and the attack code send them: single-flight through the protocol's
// locks (`EquipmentItem`, `EnableUse`), on the game connection of the
// moment. The rule itself is GameLogic::Items::RequestItemMove /
// RequestItemUse. Main thread only.

struct tagITEM;

/// Sends the move of `item` unless a move is waiting or `item` is null;
/// true when the request went out (or would have, without a connection).
bool SendRequestEquipmentItem(int sourceStorage, int sourceSlot, const tagITEM* item, int targetStorage,
                              int targetSlot);
/// Sends the use of the item in `itemSlot` on `targetSlot`; refused while
/// the vault or trade window is shown (with a system line) or a use waits.
/// `flag` set (the usual) sends fruit usage 0.
void SendRequestUse(int itemSlot, int targetSlot, bool flag = true);
/// False while the vault (window 8) or the trade window (7) is shown.
[[nodiscard]] bool IsCanUseItem();
/// False while the legacy personal-shop panel 12 or 18 is open.
[[nodiscard]] bool IsCanTrade();
