#pragma once
// The trade, vault and container list packets (31, 36-3D, 81-83). They hand
// their values to the trade and vault facades (UI/Shop/TradeWindow.h) and,
// for the items a failed mix returns, to the mixing window
// (UI/Inventory/MixWindow.h). A frame shorter than its fields is dropped
// with the size-mismatch line. A trade exit that arrives while an item
// move is outstanding waits for the move's answer, which replays it.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveTrade(std::span<const std::uint8_t> frame);
void ReceiveTradeResult(std::span<const std::uint8_t> frame);
void ReceiveTradeYourInventoryDelete(std::span<const std::uint8_t> frame);
void ReceiveTradeYourInventoryExtended(std::span<const std::uint8_t> frame);
void ReceiveTradeMyGold(std::span<const std::uint8_t> frame);
void ReceiveTradeYourGold(std::span<const std::uint8_t> frame);
void ReceiveTradeYourResult(std::span<const std::uint8_t> frame);
void ReceiveTradeExit(std::span<const std::uint8_t> frame);
void ReceiveTradeInventoryExtended(std::span<const std::uint8_t> frame);
void ReceiveStorageGold(std::span<const std::uint8_t> frame);
void ReceiveStorageExit(std::span<const std::uint8_t> frame);
void ReceiveStorageStatus(std::span<const std::uint8_t> frame);

}  // namespace Network::World
