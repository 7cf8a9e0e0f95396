#include "Data/Skills/DezeVidaraSkills.h"

#include <array>
#include <cwchar>

#include "Data/Skills/SkillAttribute.h"

namespace Data::Skills::DezeVidara {
namespace {

// skill, name, level, damage, mana, AG, range, cool-down, energy, mastery,
// source skill, kind, strength, agility, spare flag B, spare value
constexpr std::array<Row, 9> kRows{{
    {271, L"Spin Step", 83, 100, 12, 0, 2, 500, 0, 2, 0, 0, 0, 150, 1, 0},
    {272, L"Circle Shield", 220, 0, 100, 50, 0, 0, 0, 0, 0, 1, 0, 0, 0, 216},
    {273, L"Obsidian", 74, 0, 50, 50, 0, 0, 61, 0, 0, 1, 0, 0, 0, 217},
    {274, L"Magic Pin", 30, 80, 30, 20, 2, 0, 0, 2, 0, 0, 300, 300, 1, 0},
    {275, L"Clash", 0, 50, 50, 50, 6, 10000, 0, 0, 75, 0, 0, 0, 0, 0},
    {276, L"Harsh Strike", 74, 100, 12, 0, 3, 500, 0, 1, 0, 0, 150, 0, 1, 0},
    {277, L"Shining Peak", 92, 70, 50, 20, 4, 0, 49, 4, 0, 0, 0, 0, 1, 0},
    {278, L"Wrath", 66, 0, 100, 50, 0, 60000, 0, 0, 0, 1, 200, 200, 0, 218},
    {279, L"Breche", 44, 400, 40, 0, 3, 0, 0, 1, 0, 0, 0, 0, 1, 0},
}};

constexpr int kDezeVidaraClass = 7;

}  // namespace

std::span<const Row> Rows()
{
    return kRows;
}

int ApplyRows(SKILL_ATTRIBUTE* table)
{
    if (table == nullptr)
        return 0;
    int applied = 0;
    for (const Row& row : kRows) {
        SKILL_ATTRIBUTE& record = table[row.skill];
        if (record.Name[0] != L'\0')
            continue;
        record = SKILL_ATTRIBUTE{};
        std::wcsncpy(record.Name, row.name, kSkillNameChars - 1);
        record.RequiredLevel = row.requiredLevel;
        record.Damage = row.damage;
        record.ManaCost = row.manaCost;
        record.AgCost = row.agCost;
        record.Range = row.range;
        record.Cooldown = row.cooldown;
        record.EnergyRequirement = row.energyRequirement;
        record.MasteryType = row.masteryType;
        record.SourceSkill = row.sourceSkill;
        record.Kind = row.kind;
        record.RequiredStrength = row.requiredStrength;
        record.RequiredAgility = row.requiredAgility;
        record.SpareFlagB = row.spareFlagB;
        record.SpareValue = row.spareValue;
        record.ClassFlags[kDezeVidaraClass] = 1;
        record.MasterRank = 1;
        record.IconIndex = static_cast<std::uint16_t>(row.skill);
        ++applied;
    }
    return applied;
}

}  // namespace Data::Skills::DezeVidara
