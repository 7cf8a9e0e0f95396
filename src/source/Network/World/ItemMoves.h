#pragma once
// The hero's own items as the server keeps them in step: the whole
// inventory (F3 10), a changed item (F3 14), a removed item (28), a pick-up
// (22), the answer to an item move (24), durability (2A), repairs (34),
// NPC purchases (32) and sales (33), and helper item timers (29). Items
// arrive as item records and go to the inventory facade (UI::Inventory)
// by slot number; the worn slots 0 to 11 go to the hero stat machine.
// An item the inventory does not accept makes the client ask the server
// for the whole inventory again.
//
// Frames shorter than their fixed part are reported with the size-mismatch
// line and dropped; lists keep the entries before the first that does not
// fit. Main thread only.

#include <cstdint>
#include <span>

/// The item-move lock: set by the move request, cleared by the move answer.
extern std::uint8_t EquipmentItem;
/// One trade-exit frame held back while a move is outstanding.
extern int g_bPacketAfter_EquipmentItem;
extern std::uint8_t g_byPacketAfter_EquipmentItem[256];
/// The pending pick-up request, -1 when none; the pending purchase's price.
extern int SendGetItem;
extern int BuyCost;

namespace Network::World {

void ReceiveInventoryExtended(std::span<const std::uint8_t> frame);
void ReceiveModifyItemExtended(std::span<const std::uint8_t> frame);
void ReceiveDeleteInventory(std::span<const std::uint8_t> frame);
void ReceiveGetItem(std::span<const std::uint8_t> frame);
void ReceiveEquipmentItemExtended(std::span<const std::uint8_t> frame);
void ReceiveDurability(std::span<const std::uint8_t> frame);
void ReceiveRepair(std::span<const std::uint8_t> frame);
void ReceiveBuyExtended(std::span<const std::uint8_t> frame);
void ReceiveSell(std::span<const std::uint8_t> frame);
void ReceiveHelperItem(std::span<const std::uint8_t> frame);

}  // namespace Network::World
