#include <gtest/gtest.h>

#include <cstdint>

#include "HeroFormulaFixture.h"

namespace {

using Engine::Object::Testing::HeroFormulaFixture;

struct Derived {
    std::uint32_t mainMin, mainMax, offMin, offMax, magicMin, magicMax, curseMin, curseMax;
    std::uint32_t attackRating, attackRatingPk, blocking, blockingPk, defense, magicDefense;

    friend bool operator==(const Derived&, const Derived&) = default;
};

Derived Read(const CHARACTER_MACHINE& m)
{
    return {m.AttackDamageMinMainHand, m.AttackDamageMaxMainHand, m.AttackDamageMinOffHand, m.AttackDamageMaxOffHand,
            m.MagicDamageMin, m.MagicDamageMax, m.CurseDamageMin, m.CurseDamageMax, m.AttackRating, m.AttackRatingPK,
            m.SuccessfulBlocking, m.SuccessfulBlockingPK, m.Defense, m.MagicDefense};
}

void PrintTo(const Derived& d, std::ostream* out)
{
    *out << "damage " << d.mainMin << '-' << d.mainMax << '/' << d.offMin << '-' << d.offMax << " wizardry "
         << d.magicMin << '-' << d.magicMax << " curse " << d.curseMin << '-' << d.curseMax << " rating "
         << d.attackRating << '/' << d.attackRatingPk << " blocking " << d.blocking << '/' << d.blockingPk
         << " defence " << d.defense << " magic defence " << d.magicDefense;
}

class HeroRebuildTest : public testing::Test {
protected:
    HeroRebuildTest()
    {
        hero.SetHero({.baseClass = 0, .level = 10, .strength = 80, .dexterity = 60, .vitality = 50, .energy = 40});
        hero.WearAll({{.slot = 0, .type = 20, .damageMin = 20, .damageMax = 30},
                      {.slot = 3, .type = 4000, .defense = 30, .magicDefense = 4}});
    }

    HeroFormulaFixture hero;
};

TEST_F(HeroRebuildTest, RebuildDerivesEveryFigureAfterAChange)
{
    CharacterMachine->CalculateAll();
    EXPECT_EQ(Read(*CharacterMachine), (Derived{30, 50, 10, 20, 4, 10, 0, 0, 160, 270, 20, 35, 45, 4}));

    CharacterMachine->Strength = 120;
    CharacterMachine->CalculateAll();
    EXPECT_EQ(Read(*CharacterMachine), (Derived{35, 60, 15, 30, 4, 10, 0, 0, 170, 270, 20, 35, 45, 4}));
}

TEST_F(HeroRebuildTest, ServerFiguresReplaceTheCalculatedOnes)
{
    Engine::Object::ServerCombatFigures server;
    server.damageMin = 1;
    server.damageMax = 2;
    server.wizardryMin = 3;
    server.wizardryMax = 4;
    server.curseMin = 5;
    server.curseMax = 6;
    server.attackRating = 7;
    server.attackRatingPk = 8;
    server.defenseRate = 9;
    server.defenseRatePk = 10;
    server.defense = 11;
    Engine::Object::GetHeroStatServices().serverCombatFigures = [server] {
        return std::optional<Engine::Object::ServerCombatFigures>{server};
    };
    CharacterMachine->CalculateAll();
    EXPECT_EQ(Read(*CharacterMachine), (Derived{1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 4}));
}

}  // namespace
