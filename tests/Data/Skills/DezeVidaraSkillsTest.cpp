#include "Data/Skills/DezeVidaraSkills.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Skills/SkillAttribute.h"
#include "SkillTestTables.h"

namespace {

TEST(DezeVidaraSkills, FillsEveryEmptyRecordWithItsRow)
{
    std::vector<SKILL_ATTRIBUTE> table(Data::Skills::kSkillCount);
    EXPECT_EQ(Data::Skills::DezeVidara::ApplyRows(table.data()), 9);

    const SKILL_ATTRIBUTE& spin = table[271];
    EXPECT_STREQ(spin.Name, L"Spin Step");
    EXPECT_EQ(spin.RequiredLevel, 83);
    EXPECT_EQ(spin.Damage, 100);
    EXPECT_EQ(spin.Cooldown, 500);
    EXPECT_EQ(spin.RequiredAgility, 150);
    EXPECT_EQ(spin.SpareFlagB, 1);
    EXPECT_EQ(spin.ClassFlags[7], 1);
    EXPECT_EQ(spin.ClassFlags[0], 0);
    EXPECT_EQ(spin.MasterRank, 1);
    EXPECT_EQ(spin.IconIndex, 271);

    EXPECT_STREQ(table[275].Name, L"Clash");
    EXPECT_EQ(table[275].SourceSkill, 75);
    EXPECT_EQ(table[278].Cooldown, 60000);
    EXPECT_EQ(table[278].SpareValue, 218);
    EXPECT_STREQ(table[279].Name, L"Breche");
    EXPECT_EQ(table[279].Damage, 400);
    EXPECT_EQ(table[270].Name[0], L'\0');
    EXPECT_EQ(table[280].Name[0], L'\0');
}

TEST(DezeVidaraSkills, NamedRecordsStayAndUnnamedOnesAreReplacedWhole)
{
    std::vector<SKILL_ATTRIBUTE> table(Data::Skills::kSkillCount);
    table[272] = vaar::test::NamedSkill(L"Own Shield", 5);
    table[273].Damage = 999;  // numbers but no name: replaced
    table[273].UseType = 4;

    EXPECT_EQ(Data::Skills::DezeVidara::ApplyRows(table.data()), 8);
    EXPECT_STREQ(table[272].Name, L"Own Shield");
    EXPECT_EQ(table[272].RequiredLevel, 5);
    EXPECT_EQ(table[272].ClassFlags[7], 0);
    EXPECT_STREQ(table[273].Name, L"Obsidian");
    EXPECT_EQ(table[273].Damage, 0);
    EXPECT_EQ(table[273].UseType, 0);
    EXPECT_EQ(table[273].EnergyRequirement, 61);

    EXPECT_EQ(Data::Skills::DezeVidara::ApplyRows(table.data()), 0);
    EXPECT_EQ(Data::Skills::DezeVidara::ApplyRows(nullptr), 0);
}

}  // namespace
