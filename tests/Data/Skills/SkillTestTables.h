#pragma once
// Skill tables and keys for the skill tests.

#include <cwchar>
#include <vector>

#include "Data/Skills/SkillAttribute.h"
#include "Data/Skills/SkillRecordFormat.h"

namespace vaar::test {

inline Data::Skills::SkillFileKeys TestSkillKeys()
{
    return {0x5a17, {{0x31, 0xc4, 0x7e}, 0x9b}};
}

inline SKILL_ATTRIBUTE NamedSkill(const wchar_t* name, std::uint16_t level)
{
    SKILL_ATTRIBUTE skill{};
    std::wcsncpy(skill.Name, name, Data::Skills::kSkillNameChars - 1);
    skill.RequiredLevel = level;
    return skill;
}

/// 720 records, a few of them named.
inline std::vector<SKILL_ATTRIBUTE> SampleSkillTable()
{
    std::vector<SKILL_ATTRIBUTE> table(Data::Skills::kSkillCount);
    table[1] = NamedSkill(L"Ember Lash", 12);
    table[1].Damage = 40;
    table[1].ManaCost = 9;
    table[1].Range = 5;
    table[1].Cooldown = 1500;
    table[1].SourceSkill = -3;
    table[1].ClassFlags[0] = 1;
    table[1].ClassFlags[6] = 2;
    table[1].IconIndex = 77;
    table[1].Kind = 2;
    table[1].RequiredStrength = -8;
    table[1].SpareValue = -300;
    table[65] = NamedSkill(L"Quiet Step", 30);
    table[65].Cooldown = 9000;
    table[233] = NamedSkill(L"Frost Veil", 150);
    table[380] = NamedSkill(L"Frost Veil II", 1);
    return table;
}

}  // namespace vaar::test
