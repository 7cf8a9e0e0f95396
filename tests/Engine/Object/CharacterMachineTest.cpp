#include "Engine/Object/CharacterMachine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ItemTestTables.h"

namespace {

using Engine::Object::GetHeroStatServices;

class CharacterMachineTest : public testing::Test {
protected:
    void GiveBuffs(std::set<int> buffs)
    {
        GetHeroStatServices().heroHasBuff = [buffs](int buff) { return buffs.count(buff) != 0; };
    }

    Engine::Object::Testing::ItemTables tables;
};

TEST_F(CharacterMachineTest, InitEmptiesEquipmentAndBuildsClassTable)
{
    EXPECT_EQ(CharacterAttribute, CharacterMachine);
    for (const tagITEM& item : CharacterMachine->Equipment)
        EXPECT_EQ(item.Type, -1);
    CharacterMachine->SetCharacter(6);
    EXPECT_EQ(CharacterMachine->Level, 1);
    EXPECT_EQ(CharacterMachine->Strength, 32);
    EXPECT_EQ(CharacterMachine->LifeMax, 100u);
    EXPECT_EQ(CharacterMachine->ManaMax, 40u);
    EXPECT_EQ(CharacterMachine->ShieldMax, 0u);
}

struct ExperienceCase {
    int level;
    std::uint64_t next;
};

class NextExperienceTest : public testing::TestWithParam<ExperienceCase> {};

TEST_P(NextExperienceTest, ThresholdOfLevel)
{
    EXPECT_EQ(Engine::Object::NextExperienceForLevel(static_cast<std::uint64_t>(GetParam().level)), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextExperienceTest,
                         testing::Values(ExperienceCase{0, 0}, ExperienceCase{1, 100},
                                         ExperienceCase{255, 171'666'000}, ExperienceCase{256, 173'680'400}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

TEST_F(CharacterMachineTest, NextExperienceMovesTheOldThreshold)
{
    CharacterMachine->NextExperience = 777;
    CharacterMachine->Level = 1;
    CharacterMachine->CalculateNextExperince();
    EXPECT_EQ(CharacterMachine->Experience, 777u);
    EXPECT_EQ(CharacterMachine->NextExperience, 100u);
}

TEST_F(CharacterMachineTest, StatPotionCountsTwiceAndOnlyTheFirst)
{
    GetHeroStatServices().addOptionValue = [](int type) { return std::uint16_t(type == 7246 ? 7 : 11); };
    std::vector<std::uint16_t> compared;
    GetHeroStatServices().addOptionStatsByCompare = [&](std::uint16_t*[5], const std::uint16_t totals[5]) {
        compared.assign(totals, totals + 5);
    };
    CharacterMachine->Strength = 40;
    GiveBuffs({50, 51});
    CharacterMachine->CalculateAll();
    EXPECT_EQ(CharacterMachine->AddStrength, 14);
    EXPECT_EQ(CharacterMachine->AddDexterity, 0);
    ASSERT_EQ(compared.size(), 5u);
    EXPECT_EQ(compared[0], 40 + 7);  // once in the comparison totals
}

struct EnergyCase {
    int energy;
    int vitality;
};

class EnergyBuffTest : public testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyBuffTest, Buff130AddsVitalityByEnergy)
{
    Engine::Object::Testing::ItemTables tables;
    GetHeroStatServices().heroHasBuff = [](int buff) { return buff == 130; };
    CharacterMachine->Energy = static_cast<std::uint16_t>(GetParam().energy);
    CharacterMachine->CalculateBasicState();
    EXPECT_EQ(CharacterMachine->AddVitality, GetParam().vitality) << "energy " << GetParam().energy;
}

INSTANTIATE_TEST_SUITE_P(Energy, EnergyBuffTest,
                         testing::Values(EnergyCase{131, 0}, EnergyCase{132, 30}, EnergyCase{142, 31},
                                         EnergyCase{1831, 199}, EnergyCase{1832, 200}, EnergyCase{30000, 200}),
                         [](const auto& param) { return "Energy" + std::to_string(param.param.energy); });

TEST_F(CharacterMachineTest, RebuildRunsInItsFixedOrder)
{
    std::vector<std::string> calls;
    auto& s = GetHeroStatServices();
    const auto note = [&](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    s.checkItemSetOptions = note("set");
    s.checkSocketSetOption = note("socketSet");
    s.calcSocketStatusBonus = note("socketBonus");
    s.addOptionStatsByCompare = [&](std::uint16_t*[5], const std::uint16_t[5]) { calls.emplace_back("compare"); };
    s.calculateDamage = note("damage");
    s.calculateMagicDamage = note("magic");
    s.calculateCurseDamage = note("curse");
    s.calculateAttackRating = note("attackRating");
    s.calculateSuccessfulBlocking = note("blocking");
    s.calculateDefense = note("defense");
    s.calculateMagicDefense = note("magicDefense");
    s.calculateSuccessfulBlockingPk = note("blockingPk");
    s.calculateAttackRatingPk = note("attackRatingPk");
    s.invalidateSkillRequirementCache = note("skills");
    CharacterMachine->CalculateAll();
    const std::vector<std::string> expected = {"set",    "socketSet",    "socketBonus", "compare",     "set",
                                               "damage", "magic",        "curse",       "attackRating", "blocking",
                                               "defense", "magicDefense", "blockingPk", "attackRatingPk", "skills"};
    EXPECT_EQ(calls, expected);
}

TEST_F(CharacterMachineTest, SocketTotalsWrapAt16Bits)
{
    GetHeroStatServices().socketStatTotals = [] { return Engine::Object::StatTotals{70000, 1, 2, 3, 0}; };
    CharacterMachine->CalculateAll();
    EXPECT_EQ(CharacterMachine->AddStrength, static_cast<std::uint16_t>(70000));
    EXPECT_EQ(CharacterMachine->AddEnergy, 3);
}

TEST_F(CharacterMachineTest, ServerFiguresReplaceAllButMagicDefenseAndWalkSpeed)
{
    auto& s = GetHeroStatServices();
    s.calculateMagicDefense = [] { CharacterMachine->MagicDefense = 44; };
    s.calculateDefense = [] { CharacterMachine->Defense = 1; };
    Engine::Object::ServerCombatFigures server;
    server.damageMin = 10;
    server.damageMax = 20;
    server.wizardryMin = 30;
    server.curseMax = 60;
    server.attackRatingPk = 70;
    server.defenseRate = 80;
    server.defense = 90;
    s.serverCombatFigures = [server] { return std::optional(server); };
    CharacterMachine->CalculateAll();
    EXPECT_EQ(CharacterMachine->AttackDamageMinMainHand, 10u);
    EXPECT_EQ(CharacterMachine->AttackDamageMinOffHand, 10u);
    EXPECT_EQ(CharacterMachine->AttackDamageMaxOffHand, 20u);
    EXPECT_EQ(CharacterMachine->MagicDamageMin, 30u);
    EXPECT_EQ(CharacterMachine->CurseDamageMax, 60u);
    EXPECT_EQ(CharacterMachine->AttackRatingPK, 70u);
    EXPECT_EQ(CharacterMachine->SuccessfulBlocking, 80u);
    EXPECT_EQ(CharacterMachine->Defense, 90u);
    EXPECT_EQ(CharacterMachine->MagicDefense, 44u);
}

TEST_F(CharacterMachineTest, WalkSpeedFromWornBootsAndWings)
{
    tagITEM& wings = CharacterMachine->Equipment[EQUIPMENT_WING];
    wings.Type = 6145;
    wings.WalkSpeed = 5;
    wings.Durability = 10;
    for (int i = 0; i < 3; ++i) {
        CharacterMachine->CalculateAll();
        EXPECT_EQ(CharacterMachine->WalkSpeed, 5);
    }
    tagITEM& boots = CharacterMachine->Equipment[EQUIPMENT_BOOTS];
    boots.Type = 5632;
    boots.WalkSpeed = 2;
    boots.Durability = 0;  // broken boots do not count
    CharacterMachine->CalculateAll();
    EXPECT_EQ(CharacterMachine->WalkSpeed, 5);
    boots.Durability = 1;
    CharacterMachine->CalculateAll();
    EXPECT_EQ(CharacterMachine->WalkSpeed, 7);
}

TEST_F(CharacterMachineTest, ZeroDurabilityCountsEmptySlots)
{
    for (tagITEM& item : CharacterMachine->Equipment)
        item.Durability = 10;
    EXPECT_FALSE(CharacterMachine->IsZeroDurability());
    CharacterMachine->Equipment[EQUIPMENT_RING_LEFT] = tagITEM{};
    EXPECT_TRUE(CharacterMachine->IsZeroDurability());
}

TEST_F(CharacterMachineTest, CommandCapeRaisesLeadership)
{
    tables.Item(6686).classRequirements[0] = 1;
    tagITEM& cape = CharacterMachine->Equipment[EQUIPMENT_WING];
    cape.Type = 6686;
    cape.Durability = 10;
    cape.OptionCount = 1;
    cape.OptionType[0] = 170;
    cape.OptionValue[0] = 25;
    CharacterMachine->CalculateAll();
    EXPECT_EQ(CharacterMachine->AddLeadership, 25);
}

TEST_F(CharacterMachineTest, MasterThresholdRoundsTowardMinusInfinity)
{
    Master_Level_Data = MASTER_LEVEL_DATA{};
    Master_Level_Data.NextThreshold = 5;
    CharacterMachine->Level = 400;
    CharacterMachine->CalulateMasterLevelNextExperience();
    EXPECT_EQ(Master_Level_Data.PreviousThreshold, 5);
    EXPECT_EQ(Master_Level_Data.NextThreshold, 35'507'050);
    CharacterMachine->Level = 1;
    CharacterMachine->CalulateMasterLevelNextExperience();
    EXPECT_EQ(Master_Level_Data.NextThreshold, -9'755'222'780LL);
}

}  // namespace
