#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HeroFormulaFixture.h"

namespace {

using Engine::Object::Testing::HeroFormulaFixture;
using Engine::Object::Testing::HeroStats;
using Engine::Object::Testing::Worn;

constexpr int kShield = 3000;
constexpr int kSecondTierCape = 6230;

struct Case {
    const char* name;
    HeroStats hero;
    std::vector<Worn> items;
    std::set<int> buffs;
    std::uint16_t buffValue = 0;
    std::optional<int> fullSetLevel;
    int setSpecial = 0;  // every set special kind
    int setShieldPercent = 0;
    Engine::Object::SocketCombatBonuses sockets;
    std::uint32_t CHARACTER_MACHINE::* field;
    std::uint32_t expected;
};

class HeroDefenseTest : public testing::TestWithParam<Case> {
protected:
    HeroFormulaFixture hero;
};

TEST_P(HeroDefenseTest, Figure)
{
    const Case& c = GetParam();
    hero.SetHero(c.hero);
    hero.WearAll(c.items);
    HeroFormulaFixture::GiveBuffs(c.buffs, c.buffValue);
    Engine::Object::GetHeroStatServices().setSpecialBonus = [&c](int) { return c.setSpecial; };
    Engine::Object::GetItemKindServices().isSecondTierCape = [](int type) { return type == kSecondTierCape; };
    Engine::Object::HeroFormulaServices& formulas = Engine::Object::GetHeroFormulaServices();
    formulas.socketBonuses = [&c] { return c.sockets; };
    formulas.isShield = [](int type) { return type == kShield; };
    formulas.fullSetLevel = [&c] { return c.fullSetLevel; };
    formulas.setSpecialPercent = [&c](std::uint16_t& value, int type) {
        if (type == 188)
            value = static_cast<std::uint16_t>(value + value * c.setShieldPercent / 100);
    };

    CHARACTER_MACHINE& m = *CharacterMachine;
    m.CalculateAttackRating();
    m.CalculateAttackRatingPK();
    m.CalculateSuccessfulBlocking();
    m.CalculateSuccessfulBlockingPK();
    m.CalculateDefense();
    m.CalculateMagicDefense();

    EXPECT_EQ(m.*c.field, c.expected) << c.name;
}

using M = CHARACTER_MACHINE;

// Slots: 1 off hand, 2 helm, 3 armour, 4 pants, 5 gloves, 6 boots, 7 wings, 8 pet, 10 and 11 rings.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroDefenseTest,
    testing::Values(
        Case{.name = "attackRatingClass4",
             .hero = {.baseClass = 4, .level = 10, .strength = 60, .dexterity = 40, .leadership = 100},
             .field = &M::AttackRating, .expected = 170},
        Case{.name = "attackRatingClass6", .hero = {.baseClass = 6, .level = 10, .strength = 60, .dexterity = 40},
             .field = &M::AttackRating, .expected = 90},
        Case{.name = "attackRatingSetAndSocket",
             .hero = {.baseClass = 0, .level = 10, .strength = 60, .dexterity = 40},
             .setSpecial = 5, .sockets = {.attackRate = 7}, .field = &M::AttackRating, .expected = 137},
        Case{.name = "pkRatingClass2", .hero = {.baseClass = 2, .level = 10, .dexterity = 100},
             .field = &M::AttackRatingPK, .expected = 90},
        Case{.name = "pkRatingClass1", .hero = {.baseClass = 1, .level = 10, .dexterity = 100},
             .field = &M::AttackRatingPK, .expected = 480},
        Case{.name = "pkRatingSecondStageUsesBaseClass", .hero = {.baseClass = 9, .level = 10, .dexterity = 100},
             .field = &M::AttackRatingPK, .expected = 480},
        Case{.name = "pkBlockingClass0", .hero = {.baseClass = 0, .level = 10, .dexterity = 100},
             .field = &M::SuccessfulBlockingPK, .expected = 45},
        Case{.name = "pkBlockingClass4", .hero = {.baseClass = 4, .level = 10, .dexterity = 100},
             .field = &M::SuccessfulBlockingPK, .expected = 70},
        Case{.name = "fullSetLevel12",
             .hero = {.baseClass = 0, .dexterity = 400},
             .items = {{.slot = 3, .type = 4000, .defense = 100}},
             .fullSetLevel = 12, .field = &M::Defense, .expected = 230},
        Case{.name = "itemDefenceWrapsAt16Bits",
             .hero = {.baseClass = 3},
             .items = {{.slot = 2, .type = 3600, .defense = 40000}, {.slot = 3, .type = 4000, .defense = 30000}},
             .field = &M::Defense, .expected = 4464},
        Case{.name = "wornArmourLosesDefence",
             .hero = {.baseClass = 3},
             .items = {{.slot = 3, .type = 4000, .durability = 25, .baseDurability = 100, .defense = 100,
                        .options = {{84, 10}}}},
             .field = &M::Defense, .expected = 77},
        Case{.name = "brokenShieldDefence",
             .hero = {.baseClass = 0, .dexterity = 300},
             .items = {{.slot = 1, .type = kShield, .durability = 0, .defense = 50, .blockRate = 30}},
             .sockets = {.shieldDefensePercent = 50}, .field = &M::Defense, .expected = 75},
        Case{.name = "brokenShieldBlocking",
             .hero = {.baseClass = 0, .dexterity = 300},
             .items = {{.slot = 1, .type = kShield, .durability = 0, .defense = 50, .blockRate = 30}},
             .field = &M::SuccessfulBlocking, .expected = 100},
        Case{.name = "shieldDefenceWithSocketPercent",
             .hero = {.baseClass = 0, .dexterity = 300},
             .items = {{.slot = 1, .type = kShield, .defense = 50, .blockRate = 30}},
             .sockets = {.shieldDefensePercent = 50}, .field = &M::Defense, .expected = 150},
        Case{.name = "shieldSetPercent",
             .hero = {.baseClass = 0, .dexterity = 300},
             .items = {{.slot = 1, .type = kShield, .defense = 25}},
             .setShieldPercent = 10, .field = &M::Defense, .expected = 110},
        Case{.name = "shieldBlocking",
             .hero = {.baseClass = 0, .dexterity = 300},
             .items = {{.slot = 1, .type = kShield, .blockRate = 30, .options = {{83, 10}, {91, 10}}}},
             .field = &M::SuccessfulBlocking, .expected = 154},
        Case{.name = "armourBlockingPercent",
             .hero = {.baseClass = 0, .dexterity = 300},
             .items = {{.slot = 2, .type = 3600, .options = {{91, 10}}}, {.slot = 11, .type = 6801, .options = {{91, 10}}}},
             .field = &M::SuccessfulBlocking, .expected = 121},
        Case{.name = "socketRateFactorZero",
             .hero = {.baseClass = 0, .dexterity = 300},
             .sockets = {.defenseRateFactor = 0.0f}, .field = &M::SuccessfulBlocking, .expected = 0},
        Case{.name = "buffsSetPetAndCape",
             .hero = {.baseClass = 3, .level = 30},
             .items = {{.slot = 8, .type = 6700, .options = {{176, 20}}},
                       {.slot = 7, .type = kSecondTierCape, .options = {{176, 8}}}},
             .buffs = {45, 37, 91, 95}, .buffValue = 7, .setSpecial = 3, .sockets = {.defense = 2},
             .field = &M::Defense, .expected = 7 + 7 + 56 + 100 + 3 + 20 + 8 + 2},
        Case{.name = "noMagicDefence", .hero = {.baseClass = 0}, .items = {{.slot = 2, .type = 3600}},
             .field = &M::MagicDefense, .expected = 0},
        Case{.name = "magicDefenceOfWholeItems",
             .hero = {.baseClass = 0},
             .items = {{.slot = 2, .type = 3600, .magicDefense = 5},
                       {.slot = 3, .type = 4000, .durability = 0, .magicDefense = 9},
                       {.slot = 7, .type = 6200, .magicDefense = 7}},
             .field = &M::MagicDefense, .expected = 12}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
