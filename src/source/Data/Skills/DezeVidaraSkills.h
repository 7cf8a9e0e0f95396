#pragma once
// The Deze Vidara's nine skills (271..279), built in: skill files older
// than the class do not name them, so the loader fills them into records
// the file left empty.

#include <cstdint>
#include <span>

struct SKILL_ATTRIBUTE;

namespace Data::Skills::DezeVidara {

/// One built-in skill; every field not named here stays zero.
struct Row {
    std::int32_t skill;
    const wchar_t* name;
    std::uint16_t requiredLevel;
    std::uint16_t damage;
    std::uint16_t manaCost;
    std::uint16_t agCost;
    std::uint32_t range;
    std::int32_t cooldown;
    std::int32_t energyRequirement;
    std::uint8_t masteryType;
    std::int32_t sourceSkill;
    std::uint8_t kind;
    std::int32_t requiredStrength;
    std::int32_t requiredAgility;
    std::uint8_t spareFlagB;
    std::int16_t spareValue;
};

/// The nine rows in skill order.
[[nodiscard]] std::span<const Row> Rows();

/// Fills each row's record of `table` (720 records) whose name is empty:
/// the record is cleared, then takes the row's values, class flag 7,
/// master rank 1 and its skill number as icon. Records with a name stay as
/// they are. Returns how many rows were applied.
int ApplyRows(SKILL_ATTRIBUTE* table);

}  // namespace Data::Skills::DezeVidara
