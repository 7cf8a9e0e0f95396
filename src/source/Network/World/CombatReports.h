#pragma once
// Hits, deaths, kill experience and the hero's revival as the server
// reports them: the health-bar fractions and floating numbers of a hit
// (11), the hero's damage (F3 07), a death and its fall (17), the
// experience a kill earns in its short and long forms (16), and the revival
// that may reload the world (F3 04). Every combat packet's skill number
// passes through NormaliseSkill.
//
// Frames shorter than their layout change nothing. A key without a slot
// resolves to the spare record behind the table, whose writes nothing
// draws, while the hero's numbers, experience and chat lines still change.
// Floating numbers are skipped while SuppressOptionalPresentation is set.
// Main thread only.

#include <cstdint>
#include <span>

class CHARACTER;
struct OBJECT;

/// The slot of the character whose attack or skill the server reported last.
extern int AttackPlayer;

namespace Network::World {

/// The hit flags of the damage kind byte.
struct HitKind {
    int type = 0;  ///< 0..15, colour and size of the number
    bool repeated = false;
    bool seriesEnd = false;
    bool doubleHit = false;
    bool strongHit = false;
};

/// The skill whose animation and death a skill shares: 470 counts as 469,
/// and skills without a node of their own follow their replacement chain.
[[nodiscard]] int NormaliseSkill(int skill);

/// Experience at the start of master level `masterLevel`.
[[nodiscard]] std::int64_t GetMasterLowerBound(std::int16_t masterLevel);
/// `current` brought into [floor, max(next, floor)], plus `gain`, capped
/// at that ceiling; never overflows.
[[nodiscard]] std::uint64_t ApplyExperienceGain(std::uint64_t current, std::uint64_t floor, std::uint64_t next,
                                                std::uint64_t gain);
[[nodiscard]] std::int64_t ApplyMasterExperienceGain(std::int64_t current, std::int64_t floor, std::int64_t next,
                                                     std::uint64_t gain);

void ReceiveAttackDamageExtended(std::span<const std::uint8_t> frame);
void ReceiveAttackDamage(CHARACTER& c, OBJECT& o, bool plainHit, int key, std::uint32_t damage, int shieldDamage,
                         const HitKind& kind);
void ReceiveAttackDamageCastle(CHARACTER& c, OBJECT& o, bool plainHit, int key, std::uint32_t damage,
                               int shieldDamage, const HitKind& kind);
void ReceiveDamage(std::span<const std::uint8_t> frame);
void ReceiveDie(std::span<const std::uint8_t> frame);
void FallingStartCharacter(CHARACTER& c, OBJECT& o);
void ReceiveDieExp(std::span<const std::uint8_t> frame);
void ReceiveDieExpLarge(std::span<const std::uint8_t> frame);
void ReceiveRevival(std::span<const std::uint8_t> frame);

}  // namespace Network::World
