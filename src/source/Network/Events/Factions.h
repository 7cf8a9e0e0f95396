#pragma once
// The faction (dude) packets, F8 with a sub-code: the NPC's answers to a
// join (02) or leave (04) request, the faction of the players in view (05)
// and the hero's own standing (07). Frames shorter than their layout are
// refused with the size-mismatch line; the list applies whole entries only.
// Main thread only.

#include <cstdint>
#include <span>

namespace Network::Events {

/// What a character's record does not carry of its faction: whether its
/// faction mark shows over its speech to players of the other faction.
struct FactionRecord {
    std::uint8_t markVisible = 0;
};

/// The hero's standing in its faction, as the ranking window took it.
struct FactionStanding {
    std::uint32_t ranking = 0;
    std::uint32_t contribution = 0;
    std::uint32_t nextContribution = 0;
};

/// The record of table slot `slot` (the spare included); other slots share
/// one scratch record.
[[nodiscard]] FactionRecord& FactionRecordOf(int slot);
[[nodiscard]] const FactionStanding& HeroFactionStanding();
/// Every record and the standing back to rest: for tests and a new session.
void ResetFactions();

void ReceiveDudeJoining(std::span<const std::uint8_t> frame);
void ReceiveDudeSecession(std::span<const std::uint8_t> frame);
void ReceiveOtherPlayerDudeInfluenceViewport(std::span<const std::uint8_t> frame);
void ReceivePlayerDudeInfluence(std::span<const std::uint8_t> frame);

}  // namespace Network::Events
