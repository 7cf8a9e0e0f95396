#pragma once
// The party packets (40-44, 47): invitations, request results, the member
// list, life levels, leaving and the members' pick-up notices. They write
// the party list (Gameplay/CharacterStats/PartyList.h); no window is
// refreshed here. A frame shorter than its fixed fields is dropped with the
// size-mismatch line; a member list applies only whole entries.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveParty(std::span<const std::uint8_t> frame);
void ReceivePartyResult(std::span<const std::uint8_t> frame);
void ReceivePartyList(std::span<const std::uint8_t> frame);
void ReceivePartyLeave(std::span<const std::uint8_t> frame);
void ReceivePartyInfo(std::span<const std::uint8_t> frame);
void ReceivePartyGetItem(std::span<const std::uint8_t> frame);

}  // namespace Network::World
