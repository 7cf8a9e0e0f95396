#pragma once
// Feature packets the dispatcher routes to game-logic models itself: the
// jewel shop (CC), the coin roulette (ED), jewel upgrades and stack splits
// (EA), the reset reward claim (CE C1), rankings, the last man standing
// state and the party-summon notice (CD), the party finder (8D), the
// server's warp lists (F5 09, 0B), the event entry levels, timers and
// invasion counter (F0, F4, FD), the jewel bank (FA), monster drop
// list pages (F9 C2), and the two move-map packets (8E). Each
// parses, hands the result to its model and writes its refusal line.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveJewelShopState(std::span<const std::uint8_t> frame);
void ReceiveJewelShopPurchaseResult(std::span<const std::uint8_t> frame);
void ReceiveRouletteState(std::span<const std::uint8_t> frame);
void ReceiveRouletteSpinResult(std::span<const std::uint8_t> frame);
void ReceiveJewelUpgradeChance(std::span<const std::uint8_t> frame);
void ReceiveJewelUpgradeResult(std::span<const std::uint8_t> frame);
void ReceiveStackSplitResult(std::span<const std::uint8_t> frame);
void ReceiveResetRewardClaimResult(std::span<const std::uint8_t> frame);
void ReceivePartySummonTeleportExpected(std::span<const std::uint8_t> frame);
void ReceiveBossDamageRanking(std::span<const std::uint8_t> frame);
void ReceivePvpRingRanking(std::span<const std::uint8_t> frame);
void ReceiveInvasionHunterRanking(std::span<const std::uint8_t> frame);
void ReceiveLastManStandingState(std::span<const std::uint8_t> frame);
void ReceivePartyFinderList(std::span<const std::uint8_t> frame);
void ReceivePartyFinderResult(std::span<const std::uint8_t> frame);
void ReceiveServerWarpList(std::span<const std::uint8_t> frame);
void ReceiveServerWarpRequirements(std::span<const std::uint8_t> frame);
void ReceiveEventEntryLevels(std::span<const std::uint8_t> frame);
void ReceiveEventTimers(std::span<const std::uint8_t> frame);
void ReceiveInvasionCounter(std::span<const std::uint8_t> frame);
void ReceiveJewelBank(std::span<const std::uint8_t> frame);
void ReceiveMonsterDropListPage(std::span<const std::uint8_t> frame);
void ReceiveMoveMapChecksum(std::span<const std::uint8_t> frame);
void ReceiveRequestMoveMap(std::span<const std::uint8_t> frame);

}  // namespace Network::World
