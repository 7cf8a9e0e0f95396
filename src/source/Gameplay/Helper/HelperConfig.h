#pragma once
// The hunting helper's settings record and its 245-byte wire form, which
// the server keeps for the player and sends back at login; the
// configuration window edits the record and saves it in the same form.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace VAARHelper {

inline constexpr std::size_t kConfigBytes = 245;
inline constexpr int kConfigSkillSlots = 6;  ///< basic, two activation skills, three buffs

/// Condition-word bits of the activation skills.
enum ConditionBits : std::uint32_t {
    kOnDelay = 1,
    kOnCondition = 2,
    kMonsterWithinRange = 4,
    kMonsterAttackingMe = 8,
    kMoreThanTwo = 16,
    kMoreThanThree = 32,
    kMoreThanFour = 64,
    kMoreThanFive = 128,
};

struct _PetAttackConfig {
    std::int32_t huntingRange = 0;   ///< 0 to 6
    std::int32_t pickupRange = 0;    ///< 1 to 8
    std::int32_t returnSeconds = 0;  ///< "Return after"
    std::array<std::int32_t, kConfigSkillSlots> skills{};
    std::array<std::int32_t, 3> skillDelays{};  ///< slot 0 unused
    std::array<std::uint32_t, 3> conditions{};  ///< slot 0 always 0
    std::int32_t buffInterval = 0;
    std::int32_t healPercent = 0;         ///< heal or drain life below, percent
    std::int32_t potionPercent = 0;
    std::int32_t partyHealPercent = 0;
    std::uint8_t usePotion = 0;
    std::uint8_t autoHeal = 0;
    std::uint8_t drainLife = 0;
    std::uint8_t longDistanceCounter = 0;
    std::uint8_t originalPosition = 0;
    std::uint8_t combo = 0;
    std::uint8_t party = 0;
    std::uint8_t preferPartyHeal = 0;
    std::uint8_t buffAllParty = 0;
    std::uint8_t useDarkSpirits = 0;
    std::uint8_t buffDuration = 0;
    std::uint8_t repairItem = 0;
    std::uint8_t pickAllNear = 0;
    std::uint8_t pickSelected = 0;
    std::uint8_t pickJewel = 0;
    std::uint8_t pickSetItem = 0;
    std::uint8_t pickExcellent = 0;
    std::uint8_t pickZud = 0;
    std::uint8_t pickExtra = 0;
    std::int32_t vudaRizoMode = 0;  ///< 0 cease, 1 auto, 2 together
    std::uint8_t pvpCounterattack = 0;
    std::uint8_t autoAcceptFriend = 0;
    std::uint8_t autoAcceptGuildMember = 0;
    std::uint8_t basicAttackFallback = 0;
    std::set<std::wstring> extraNames;
};

struct ConfigDataSerDe {
    /// The record from its 245-byte wire form; none when fewer bytes are given.
    [[nodiscard]] static std::optional<_PetAttackConfig> Deserialize(std::span<const std::uint8_t> bytes);
    /// The condition word of five activation bits (the lowest first).
    [[nodiscard]] static std::uint32_t ConditionWord(std::uint8_t bits);
};

}  // namespace VAARHelper
