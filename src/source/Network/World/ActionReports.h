#pragma once
// What the server reports a character doing: an action (18: attack, stop,
// emote, pose), a targeted skill cast (19) and a monster's special skill
// (69), turned into animations, sounds and effects. The hit report that
// follows a cast carries the damage (CombatReports.h).
//
// Frames shorter than their layout (9, 9 and 10 bytes) change nothing. An
// actor or caster key without a slot resolves to the spare record behind
// the table; a missing target ends a cast quietly. Main thread only.

#include <cstdint>
#include <span>

class CHARACTER;

namespace Network::World {

/// What the casts reported of one character slot that its record does not
/// carry: the success mark of its last cast, its monster skill, its second
/// target slot, its rage-skill target slot, its alternating swing counter
/// and its mark value (which siege and guild code compare).
struct CastRecord {
    bool success = false;
    std::uint16_t monsterSkill = 0;
    std::int16_t secondTarget = -1;
    std::int16_t rageTarget = -1;
    std::uint32_t swings = 0;
    std::uint8_t markValue = 0;
};

/// The record of table slot `slot` (the spare included); slots outside the
/// table share one scratch record.
[[nodiscard]] CastRecord& CastRecordOf(int slot);
/// Every record back to rest: for tests.
void ResetCastRecords();

void ReceiveAction(std::span<const std::uint8_t> frame);
void ReceiveMagic(std::span<const std::uint8_t> frame);
void ReceiveMonsterSkill(std::span<const std::uint8_t> frame);

/// The bow attack poses of an Elf outside a safe zone, and the high bow
/// pose of any class.
void SetPlayerBow(CHARACTER& c);
void SetPlayerHighBow(CHARACTER& c);

}  // namespace Network::World
