#pragma once
// The guild packets (50-56, 5D, 65-67, E1, E5, E6, E9, EB 01): invitations
// and their results, the hero's member list, leaving and dissolving, guild
// creation, the guild of every visible player and the guild marks,
// appointments, and the union and hostility relationships. They write the
// guild fields of the characters, the hero's member list and the guild
// mark table (UI/Guild). A frame shorter than the last byte read is
// ignored; lists read only the entries the frame holds.

#include <cstdint>
#include <span>
#include <string>

class CHARACTER;

namespace Network::World {

/// Recomputes a live character's guild team (0 none, 1 the hero's guild,
/// 2 the guild at war with the hero's); kept in `GuildWarSide`.
void GuildTeam(CHARACTER& c);
/// The first of the first 1999 mark records whose guild name is `name`, or -1.
[[nodiscard]] int FindGuildName(const std::wstring& name);

void ReceiveGuild(std::span<const std::uint8_t> frame);
void ReceiveGuildResult(std::span<const std::uint8_t> frame);
void ReceiveGuildList(std::span<const std::uint8_t> frame);
void ReceiveGuildLeave(std::span<const std::uint8_t> frame);
void ReceiveCreateGuildInterface(std::span<const std::uint8_t> frame);
void ReceiveCreateGuildMasterInterface(std::span<const std::uint8_t> frame);
void ReceiveCreateGuildResult(std::span<const std::uint8_t> frame);
void ReceiveDeleteGuildViewport(std::span<const std::uint8_t> frame);
void ReceiveGuildIDViewport(std::span<const std::uint8_t> frame);
void ReceiveGuildInfo(std::span<const std::uint8_t> frame);
void ReceiveUnionViewportNotify(std::span<const std::uint8_t> frame);
void ReceiveGuildAssign(std::span<const std::uint8_t> frame);
void ReceiveGuildRelationShip(std::span<const std::uint8_t> frame);
void ReceiveGuildRelationShipResult(std::span<const std::uint8_t> frame);
void ReceiveUnionList(std::span<const std::uint8_t> frame);
void ReceiveBanUnionGuildResult(std::span<const std::uint8_t> frame);

}  // namespace Network::World
