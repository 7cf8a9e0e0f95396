#pragma once
// The skill table: one SKILL_ATTRIBUTE per skill number (0..719). Start-up
// creates it all zero before the basic data steps and frees it at shutdown;
// the skill loader fills it in place; the game logic, skill windows,
// tooltips and the hunting helper read it. Main thread.

#include <cstdint>

namespace Data::Skills {

inline constexpr int kSkillCount = 720;
inline constexpr int kSkillNameChars = 50;  // with the terminating zero
inline constexpr int kBaseClassCount = 8;

}  // namespace Data::Skills

/// One skill as the game uses it; every field as the skill file gives it
/// unless the loader says otherwise.
struct SKILL_ATTRIBUTE {
    wchar_t Name[Data::Skills::kSkillNameChars];  // empty: no such skill
    std::uint16_t RequiredLevel;
    std::uint16_t Damage;  // use type 2: the source skill's value is a duration in seconds
    std::uint16_t ManaCost;
    std::uint16_t AgCost;
    std::uint32_t Range;
    std::int32_t Cooldown;  // milliseconds
    std::int32_t EnergyRequirement;
    std::uint16_t RequiredCommand;
    std::uint8_t MasteryType;
    std::uint8_t UseType;  // 1 kill-count skill, 2 received from SourceSkill, 3 and 4 tree codes
    std::int32_t SourceSkill;
    std::uint8_t RequiredKillCount;
    std::uint8_t SpareBytes[3];
    std::uint8_t ClassFlags[Data::Skills::kBaseClassCount];  // the file gives classes 0..6
    std::uint8_t MasterRank;
    std::uint16_t IconIndex;
    std::uint8_t Kind;  // eTypeSkill: 0 attack, 1 buff, 2 debuff, 3 friendly
    std::int32_t RequiredStrength;
    std::int32_t RequiredAgility;
    std::uint8_t SpareFlagA;
    std::uint8_t SpareFlagB;
    std::int16_t SpareValue;
};

/// The table's first record; null before start-up creates it and after
/// shutdown frees it.
extern SKILL_ATTRIBUTE* SkillAttribute;
