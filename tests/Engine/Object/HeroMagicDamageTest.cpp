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

constexpr int kSword = 100;
constexpr int kWizardrySword = 101;  // its damage option raises wizardry
constexpr int kBook = 2700;
constexpr std::uint32_t kKeptCurseMin = 7;
constexpr std::uint32_t kKeptCurseMax = 9;

struct Case {
    const char* name;
    HeroStats hero;
    std::vector<Worn> items;
    std::set<int> buffs;
    std::uint16_t buffValue = 0;
    Engine::Object::SocketCombatBonuses sockets;
    std::uint32_t magicMin, magicMax, curseMin, curseMax;
};

class HeroMagicDamageTest : public testing::TestWithParam<Case> {
protected:
    HeroFormulaFixture hero;
};

TEST_P(HeroMagicDamageTest, Ranges)
{
    const Case& c = GetParam();
    hero.SetHero(c.hero);
    hero.WearAll(c.items);
    HeroFormulaFixture::GiveBuffs(c.buffs, c.buffValue);
    Engine::Object::HeroFormulaServices& formulas = Engine::Object::GetHeroFormulaServices();
    formulas.socketBonuses = [&c] { return c.sockets; };
    formulas.isWeaponOrAmmunition = [](int type) { return type == kSword || type == kWizardrySword; };
    formulas.damageOptionRaisesWizardry = [](const tagITEM& item) { return item.Type == kWizardrySword; };
    CharacterMachine->CurseDamageMin = kKeptCurseMin;
    CharacterMachine->CurseDamageMax = kKeptCurseMax;

    CharacterMachine->CalculateMagicDamage();
    CharacterMachine->CalculateCurseDamage();

    const CHARACTER_MACHINE& m = *CharacterMachine;
    EXPECT_EQ(m.MagicDamageMin, c.magicMin) << c.name;
    EXPECT_EQ(m.MagicDamageMax, c.magicMax) << c.name;
    EXPECT_EQ(m.CurseDamageMin, c.curseMin) << c.name;
    EXPECT_EQ(m.CurseDamageMax, c.curseMax) << c.name;
}

// Slots: 0 main hand, 1 off hand, 7 wings, 9 pendant, 10 and 11 rings.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroMagicDamageTest,
    testing::Values(
        Case{.name = "energy100", .hero = {.baseClass = 0, .energy = 100}, .magicMin = 11, .magicMax = 25,
             .curseMin = kKeptCurseMin, .curseMax = kKeptCurseMax},
        Case{.name = "buff82UsesBaseEnergy",
             .hero = {.baseClass = 0, .energy = 100, .addEnergy = 50},
             .buffs = {82},
             .magicMin = 18, .magicMax = 37, .curseMin = kKeptCurseMin, .curseMax = kKeptCurseMax},
        Case{.name = "class3OffHandSwordOptionsOnly",
             .hero = {.baseClass = 3, .energy = 90},
             .items = {{.slot = 1, .type = kSword, .options = {{81, 20}, {96, 5}, {97, 10}}}},
             .magicMin = 16, .magicMax = 29, .curseMin = kKeptCurseMin, .curseMax = kKeptCurseMax},
        Case{.name = "class0OffHandSwordBonus",
             .hero = {.baseClass = 0, .energy = 90},
             .items = {{.slot = 1, .type = kSword, .options = {{81, 20}, {96, 5}, {97, 10}}}},
             .magicMin = 38, .magicMax = 51, .curseMin = kKeptCurseMin, .curseMax = kKeptCurseMax},
        Case{.name = "mainHandDamageOptionRaisesWizardry",
             .hero = {.baseClass = 0, .energy = 90},
             .items = {{.slot = 0, .type = kWizardrySword, .options = {{80, 15}, {81, 40}}}},
             .magicMin = 25, .magicMax = 37, .curseMin = kKeptCurseMin, .curseMax = kKeptCurseMax},
        Case{.name = "class5OffHandFeedsCurse",
             .hero = {.baseClass = 5, .energy = 90},
             .items = {{.slot = 1, .type = kBook, .options = {{81, 20}, {82, 20}, {96, 5}}}},
             .magicMin = 10, .magicMax = 22, .curseMin = 35, .curseMax = 47},
        Case{.name = "class5Wings",
             .hero = {.baseClass = 5, .energy = 90},
             .items = {{.slot = 7, .type = 6200, .options = {{81, 20}, {82, 30}}}},
             .magicMin = 30, .magicMax = 42, .curseMin = 40, .curseMax = 52},
        Case{.name = "brokenWings",
             .hero = {.baseClass = 5, .energy = 90},
             .items = {{.slot = 7, .type = 6200, .durability = 0, .options = {{81, 20}, {82, 30}}}},
             .magicMin = 10, .magicMax = 22, .curseMin = 10, .curseMax = 22},
        Case{.name = "jewellery",
             .hero = {.baseClass = 0, .energy = 90},
             .items = {{.slot = 9, .type = 6900, .options = {{96, 10}, {97, 50}}},
                       {.slot = 10, .type = 6800, .options = {{96, 10}, {97, 10}}}},
             .magicMin = 33, .magicMax = 52, .curseMin = kKeptCurseMin, .curseMax = kKeptCurseMax},
        Case{.name = "buffsAndSockets",
             .hero = {.baseClass = 5, .energy = 90},
             .buffs = {47, 36, 80, 94},
             .buffValue = 7,
             .sockets = {.wizardry1 = 3, .wizardry2 = 4},
             .magicMin = 68, .magicMax = 80, .curseMin = 40, .curseMax = 52}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
