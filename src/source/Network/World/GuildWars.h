#pragma once
// The guild war and battle soccer packets (60-64): declaration results, a
// challenge put to the player, the start with the enemy guild's teams, the
// score and the end, after which every team is recomputed. A frame shorter
// than the last byte read is ignored.

#include <cstdint>
#include <span>
#include <string>

#include "UI/EventBattle/BattleSoccer.h"  // GuildWarScore: the hero's guild's, the enemy's

extern bool EnableGuildWar;
extern bool EnableSoccer;
extern std::wstring GuildWarName;   ///< the enemy guild, up to 8 characters
extern int GuildWarIndex;           ///< its mark record, -1 when not known
extern std::uint8_t HeroSoccerTeam;

namespace Network::World {

/// Ends the war state: no war, index -1, no name, every team recomputed.
void InitGuildWar();

void ReceiveDeclareWarResult(std::span<const std::uint8_t> frame);
void ReceiveDeclareWar(std::span<const std::uint8_t> frame);
void ReceiveGuildBeginWar(std::span<const std::uint8_t> frame);
void ReceiveGuildEndWar(std::span<const std::uint8_t> frame);
void ReceiveGuildWarScore(std::span<const std::uint8_t> frame);

}  // namespace Network::World
