#include "Data/Monsters/MonsterActions.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

constexpr std::int32_t kAttack1 = 3;
constexpr std::int32_t kAttack2 = 4;
constexpr std::int32_t kAttack3 = 8;

TEST(MonsterActionsTest, FindsAnimationsByNameOrNumberAboveEleven)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {{"attack3", 8},        {"run", 10},     {"stop1", 0},   {"12", 12},
                          {"5", std::nullopt},   {"-3", std::nullopt}, {"Attack1", std::nullopt},
                          {"12a", std::nullopt}, {"2147483648", std::nullopt}, {"", std::nullopt},
                          {"-", std::nullopt},   {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(FindMonsterAnimation(c.text), c.expected) << c.text;
}

TEST(MonsterActionsTest, NamesAnimations)
{
    EXPECT_EQ(GetMonsterAnimationName(11), "attack5");
    EXPECT_EQ(GetMonsterAnimationName(0), "stop1");
    EXPECT_EQ(GetMonsterAnimationName(12), "12");
    EXPECT_EQ(GetMonsterAnimationName(-1), "-1");
    for (std::int32_t action = 0; action < 40; ++action)
        EXPECT_EQ(FindMonsterAnimation(GetMonsterAnimationName(action)), action);
}

TEST(MonsterActionsTest, DefaultSpeedsAndHolds)
{
    EXPECT_EQ(GetMonsterRangeDefaultSpeed(2), 0.34F);
    EXPECT_EQ(GetMonsterRangeDefaultSpeed(6), 0.55F);
    EXPECT_EQ(GetMonsterRangeDefaultSpeed(7), 0.0F);
    EXPECT_EQ(GetMonsterRangeDefaultSpeed(-1), 0.0F);
    EXPECT_TRUE(IsHeldByDefaultInMonsterRange(6));
    EXPECT_FALSE(IsHeldByDefaultInMonsterRange(5));
    EXPECT_FALSE(IsHeldByDefaultInMonsterRange(-1));
}

TEST(MonsterActionsTest, EnumerationNames)
{
    EXPECT_EQ(GetMonsterAttackRandomName(MonsterAttackRandom::RandFps), "randFps");
    EXPECT_EQ(GetMonsterAttackRandomName(static_cast<MonsterAttackRandom>(3)), "");
    EXPECT_EQ(GetMonsterSkillClearName(MonsterSkillClear::AfterAttack), "afterAttack");
    EXPECT_EQ(GetMonsterSkillClearName(static_cast<MonsterSkillClear>(-1)), "");
    EXPECT_EQ(FindMonsterAttackRandom("bali"), MonsterAttackRandom::Bali);
    EXPECT_FALSE(FindMonsterAttackRandom("Bali").has_value());
    EXPECT_EQ(FindMonsterSkillClear("onNoMatch"), MonsterSkillClear::OnNoMatch);
    EXPECT_FALSE(FindMonsterSkillClear("").has_value());
}

TEST(MonsterActionsTest, MonsterSkillsComeBeforeSkills)
{
    MonsterAttacks attacks;
    attacks.monsterSkills = {{5, kAttack1}};
    attacks.skills = {{5, kAttack2}};
    EXPECT_EQ(ChooseMonsterAttack(attacks, 5, 5, 0).action, kAttack1);
    EXPECT_EQ(ChooseMonsterAttack(attacks, 6, 5, 0).action, kAttack2);
}

TEST(MonsterActionsTest, RotationPicksByTurnAlsoNegative)
{
    MonsterAttacks attacks;
    attacks.otherwise = {kAttack1, kAttack2, kAttack3};
    EXPECT_TRUE(IsRotation(attacks));
    const auto fourth = ChooseMonsterAttack(attacks, -1, -1, 4);
    EXPECT_EQ(fourth.action, kAttack2);
    EXPECT_TRUE(fourth.advanceTurn);
    const auto negative = ChooseMonsterAttack(attacks, -1, -1, -1);
    EXPECT_EQ(negative.action, kAttack3);
    EXPECT_TRUE(negative.advanceTurn);
    const auto lowest = ChooseMonsterAttack(attacks, -1, -1, std::numeric_limits<std::int32_t>::min());
    EXPECT_GE(lowest.action, kAttack1);
}

TEST(MonsterActionsTest, FallbacksInOrder)
{
    MonsterAttacks attacks;
    const auto single = ChooseMonsterAttack(attacks, -1, -1, 7);
    EXPECT_EQ(single.action, kAttack1);
    EXPECT_FALSE(single.advanceTurn);

    attacks.generic = true;
    const auto generic = ChooseMonsterAttack(attacks, -1, -1, 0);
    EXPECT_EQ(generic.action, -1);
    EXPECT_TRUE(generic.generic);

    attacks.otherwiseRandom = MonsterAttackRandom::Bali;
    const auto random = ChooseMonsterAttack(attacks, -1, -1, 0);
    EXPECT_EQ(random.action, -1);
    EXPECT_EQ(random.random, MonsterAttackRandom::Bali);
    EXPECT_FALSE(random.generic);
}

TEST(MonsterActionsTest, ClearSkillRules)
{
    MonsterAttacks attacks;
    attacks.otherwise.clear();
    attacks.clearSkill = MonsterSkillClear::OnNoMatch;
    const auto none = ChooseMonsterAttack(attacks, -1, -1, 0);
    EXPECT_EQ(none.action, -1);
    EXPECT_TRUE(none.clearsSkill);

    attacks.skills = {{9, kAttack2}};
    EXPECT_FALSE(ChooseMonsterAttack(attacks, -1, 9, 0).clearsSkill);
    attacks.clearSkill = MonsterSkillClear::OnMatch;
    EXPECT_TRUE(ChooseMonsterAttack(attacks, -1, 9, 0).clearsSkill);
    EXPECT_FALSE(ChooseMonsterAttack(attacks, -1, 8, 0).clearsSkill);
    attacks.clearSkill = MonsterSkillClear::Always;
    EXPECT_TRUE(ChooseMonsterAttack(attacks, -1, 8, 0).clearsSkill);
    attacks.clearSkill = MonsterSkillClear::AfterAttack;
    EXPECT_FALSE(ChooseMonsterAttack(attacks, -1, 9, 0).clearsSkill);
    EXPECT_TRUE(ClearsMonsterSkillAfterAttack(attacks));
}

}  // namespace
