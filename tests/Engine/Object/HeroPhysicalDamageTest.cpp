#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "HeroFormulaFixture.h"

namespace {

using Engine::Object::Testing::HeroFormulaFixture;
using Engine::Object::Testing::HeroStats;
using Engine::Object::Testing::Worn;

constexpr int kCrossbow = 1000;
constexpr int kBow = 1001;
constexpr int kStaff = 2600;
constexpr int kBolts = 2055;
constexpr std::uint32_t kMax = 4'294'967'295U;

struct Case {
    const char* name;
    HeroStats hero;
    std::vector<Worn> items;
    std::set<int> buffs;
    std::uint16_t buffValue = 0;
    int setMinimum = 0;  // set option 171
    int setMaximum = 0;  // set option 172
    Engine::Object::SocketCombatBonuses sockets;
    std::uint32_t mainMin, mainMax, offMin, offMax;
};

class HeroPhysicalDamageTest : public testing::TestWithParam<Case> {
protected:
    HeroFormulaFixture hero;
};

TEST_P(HeroPhysicalDamageTest, Ranges)
{
    const Case& c = GetParam();
    hero.SetHero(c.hero);
    HeroFormulaFixture::SetKinds({kBow}, {kCrossbow}, {kStaff});
    hero.WearAll(c.items);
    HeroFormulaFixture::GiveBuffs(c.buffs, c.buffValue);
    Engine::Object::GetHeroStatServices().setSpecialBonus = [&c](int kind) {
        return kind == 171 ? c.setMinimum : kind == 172 ? c.setMaximum : 0;
    };
    Engine::Object::GetHeroFormulaServices().socketBonuses = [&c] { return c.sockets; };

    CharacterMachine->CalculateDamage();

    const CHARACTER_MACHINE& m = *CharacterMachine;
    EXPECT_EQ(m.AttackDamageMinMainHand, c.mainMin) << c.name;
    EXPECT_EQ(m.AttackDamageMaxMainHand, c.mainMax) << c.name;
    EXPECT_EQ(m.AttackDamageMinOffHand, c.offMin) << c.name;
    EXPECT_EQ(m.AttackDamageMaxOffHand, c.offMax) << c.name;
}

// Slots: 0 main hand, 1 off hand, 7 wings, 9 pendant, 10 and 11 rings.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroPhysicalDamageTest,
    testing::Values(
        Case{.name = "class0", .hero = {.baseClass = 0, .strength = 80}, .mainMin = 10, .mainMax = 20, .offMin = 10,
             .offMax = 20},
        Case{.name = "class1", .hero = {.baseClass = 1, .strength = 60}, .mainMin = 10, .mainMax = 15, .offMin = 10,
             .offMax = 15},
        Case{.name = "class2", .hero = {.baseClass = 2, .strength = 30, .dexterity = 40}, .mainMin = 10,
             .mainMax = 17, .offMin = 10, .offMax = 17},
        Case{.name = "class3", .hero = {.baseClass = 3, .strength = 60, .energy = 120}, .mainMin = 20,
             .mainMax = 28, .offMin = 20, .offMax = 28},
        Case{.name = "class4", .hero = {.baseClass = 4, .strength = 70, .energy = 140}, .mainMin = 20,
             .mainMax = 28, .offMin = 20, .offMax = 28},
        Case{.name = "class5", .hero = {.baseClass = 5, .strength = 30, .dexterity = 40}, .mainMin = 10,
             .mainMax = 17, .offMin = 10, .offMax = 17},
        Case{.name = "class6", .hero = {.baseClass = 6, .strength = 70, .vitality = 150}, .mainMin = 20,
             .mainMax = 26, .offMin = 20, .offMax = 26},
        Case{.name = "class7", .hero = {.baseClass = 7, .strength = 101}, .mainMin = 50, .mainMax = 75,
             .offMin = 50, .offMax = 75},
        Case{.name = "crossbowBowRule",
             .hero = {.baseClass = 0, .strength = 70, .dexterity = 70},
             .items = {{.slot = 0, .type = kCrossbow, .damageMin = 10, .damageMax = 20}},
             .mainMin = 25, .mainMax = 45, .offMin = 15, .offMax = 25},
        Case{.name = "bowInOffHand",
             .hero = {.baseClass = 7, .strength = 70, .dexterity = 70},
             .items = {{.slot = 1, .type = kBow, .damageMin = 10, .damageMax = 20}},
             .mainMin = 15, .mainMax = 25, .offMin = 25, .offMax = 45},
        Case{.name = "brokenCrossbowClassRule",
             .hero = {.baseClass = 0, .strength = 70, .dexterity = 70},
             .items = {{.slot = 0, .type = kCrossbow, .durability = 0, .damageMin = 10, .damageMax = 20}},
             .mainMin = 8, .mainMax = 17, .offMin = 8, .offMax = 17},
        Case{.name = "staffFeedsOffHandOptionsMainHand",
             .hero = {.baseClass = 0, .strength = 80},
             .items = {{.slot = 0, .type = kStaff, .damageMin = 30, .damageMax = 40, .options = {{94, 5}, {95, 10}}}},
             .mainMin = 16, .mainMax = 27, .offMin = 40, .offMax = 60},
        Case{.name = "lossFactor03",
             .hero = {.baseClass = 0},
             .items = {{.slot = 0, .type = 10, .durability = 25, .baseDurability = 100, .damageMin = 100,
                        .damageMax = 120}},
             .mainMin = 70, .mainMax = 84, .offMin = 0, .offMax = 0},
        Case{.name = "additionalDamageBeforeWear",
             .hero = {.baseClass = 0},
             .items = {{.slot = 1, .type = 11, .durability = 25, .baseDurability = 100, .damageMin = 90,
                        .damageMax = 110, .options = {{80, 10}}}},
             .mainMin = 0, .mainMax = 0, .offMin = 70, .offMax = 84},
        Case{.name = "clampAtFieldMaximum",
             .hero = {.baseClass = 7, .strength = 65535},
             .items = {{.slot = 10, .type = 6800, .options = {{95, 65535}, {95, 65535}}}},
             .mainMin = kMax, .mainMax = kMax, .offMin = kMax, .offMax = kMax},
        Case{.name = "boltsLevel3RaiseMainHand",
             .hero = {.baseClass = 0, .strength = 70, .dexterity = 70},
             .items = {{.slot = 0, .type = kCrossbow}, {.slot = 1, .type = kBolts, .level = 3}},
             .mainMin = 17, .mainMax = 27, .offMin = 15, .offMax = 25},
        Case{.name = "arrowsRaiseOffHand",
             .hero = {.baseClass = 0, .strength = 70, .dexterity = 70},
             .items = {{.slot = 0, .type = 2063, .level = 1}, {.slot = 1, .type = kBow}},
             .mainMin = 15, .mainMax = 25, .offMin = 16, .offMax = 26},
        Case{.name = "ringsInSequence",
             .hero = {.baseClass = 0, .strength = 800},
             .items = {{.slot = 10, .type = 6800, .options = {{95, 10}}},
                       {.slot = 11, .type = 6801, .options = {{95, 10}}}},
             .mainMin = 121, .mainMax = 242, .offMin = 121, .offMax = 242},
        Case{.name = "ringsHaveNoFlatPass",
             .hero = {.baseClass = 0, .strength = 80},
             .items = {{.slot = 10, .type = 6800, .options = {{94, 10}}}},
             .mainMin = 10, .mainMax = 20, .offMin = 10, .offMax = 20},
        Case{.name = "pendantBothPairs",
             .hero = {.baseClass = 0, .strength = 80},
             .items = {{.slot = 9, .type = 6900, .options = {{94, 10}, {95, 50}}}},
             .mainMin = 30, .mainMax = 45, .offMin = 30, .offMax = 45},
        Case{.name = "wings",
             .hero = {.baseClass = 0, .strength = 80},
             .items = {{.slot = 7, .type = 6200, .options = {{80, 20}}}},
             .mainMin = 30, .mainMax = 40, .offMin = 30, .offMax = 40},
        Case{.name = "brokenWings",
             .hero = {.baseClass = 0, .strength = 80},
             .items = {{.slot = 7, .type = 6200, .durability = 0, .options = {{80, 20}}}},
             .mainMin = 10, .mainMax = 20, .offMin = 10, .offMax = 20},
        Case{.name = "setBuffsAndSockets",
             .hero = {.baseClass = 0, .level = 30, .strength = 80},
             .buffs = {46, 91, 94},
             .buffValue = 7,
             .setMinimum = 3,
             .setMaximum = 4,
             .sockets = {.damageMin = 1, .damageMax = 2},
             .mainMin = 106, .mainMax = 118, .offMin = 106, .offMax = 118}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
