#pragma once
// The character notices the dispatcher decodes itself: the automatic reset
// state (58), boss health (DD), a character's level and resets (E0), the
// hero's reset count (FE), level-up points (DF), the combat word (D8), the
// server's combat stats (FF) and rate bonuses (EF) and the HUD layout
// message (8C). Each checks its frame strictly; a refused frame changes
// nothing and writes its network-diagnostics line.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveAutoResetState(std::span<const std::uint8_t> frame);
void ReceiveBossHealth(std::span<const std::uint8_t> frame);
void ReceivePlayerLevelAndResets(std::span<const std::uint8_t> frame);
void ReceiveHeroResetCount(std::span<const std::uint8_t> frame);
void ReceiveLevelUpPoints(std::span<const std::uint8_t> frame);
void ReceiveCombatWord(std::span<const std::uint8_t> frame);
void ReceiveServerCombatStats(std::span<const std::uint8_t> frame);
void ReceiveServerRateBonuses(std::span<const std::uint8_t> frame);
void ReceiveHudLayoutMessage(std::span<const std::uint8_t> frame);

}  // namespace Network::World
