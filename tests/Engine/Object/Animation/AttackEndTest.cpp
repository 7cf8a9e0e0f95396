#include "Engine/Object/Animation/AttackEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestFixture.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace AnimationTest {
namespace {

class AttackEndTest : public AnimationFixture {
protected:
    static int Count(const std::string& name)
    {
        int n = 0;
        for (const auto& call : Engine::Object::AnimationCallLog())
            n += call.name == name ? 1 : 0;
        return n;
    }
    static int CountParticles(int type)
    {
        int n = 0;
        for (const auto& call : Engine::Object::AnimationCallLog())
            n += call.name == "CreateParticle" && call.args[0] == type ? 1 : 0;
        return n;
    }
};

struct SwingCase {
    const char* name;
    int skill;
    int monsterIndex;
    bool target;
    bool noTargetAttack;
    int swings;
};

class SwingSoundTest : public AttackEndTest, public testing::WithParamInterface<SwingCase> {};

TEST_P(SwingSoundTest, PlaysTheSwingWhenItShould)
{
    const SwingCase& tc = GetParam();
    CHARACTER* attacker = Make(4, 900);
    CHARACTER* target = Make(5, 900);
    attacker->MonsterIndex = tc.monsterIndex;
    attacker->Skill = static_cast<std::uint16_t>(tc.skill);
    attacker->TargetIndex = static_cast<std::int16_t>(tc.target ? 5 : -1);
    attacker->NoTargetAttack = tc.noTargetAttack ? 1 : 0;
    static_cast<void>(target);
    AttackEnd(attacker, &attacker->Object);
    const auto sounds = Sounds();
    int swings = 0;
    for (int s : sounds)
        swings += s >= 70 && s <= 73 ? 1 : 0;
    EXPECT_EQ(swings, tc.swings) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, SwingSoundTest,
                         testing::Values(SwingCase{"PlainWithTarget", 0, 0, true, false, 1},
                                         SwingCase{"SilentMonster", 0, 70, true, false, 0},
                                         SwingCase{"NoTargetNoFlag", 0, 0, false, false, 0},
                                         SwingCase{"NoTargetWithFlag", 0, 0, false, true, 1},
                                         SwingCase{"SilentSkill", 16, 0, true, false, 0},
                                         SwingCase{"SkillWithoutTarget", 8, 0, false, true, 0}),
                         CaseNameOf{});

TEST_F(AttackEndTest, ClearsTheAttack)
{
    CHARACTER* attacker = Make(4, 900);
    attacker->AttackTime = 15.0f;
    attacker->LastAttackEffectFrame = 9;
    attacker->Skill = 8;
    attacker->SkillHitStyle = 2;
    attacker->NoTargetAttack = 1;
    attacker->AttackValue = 33;
    attacker->TargetIndex = -1;
    AttackEnd(attacker, &attacker->Object);
    EXPECT_EQ(attacker->AttackTime, 0.0f);
    EXPECT_EQ(attacker->LastAttackEffectFrame, -1);
    EXPECT_EQ(attacker->Skill, 0);
    EXPECT_EQ(attacker->SkillHitStyle, 0);
    EXPECT_EQ(attacker->NoTargetAttack, 0);
    EXPECT_EQ(attacker->AttackValue, 0);
    const auto& log = Engine::Object::AnimationCallLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().name, "AfterSkillHit");
    EXPECT_EQ(log.back().args[0], 8.0);
}

struct BloodCase {
    const char* name;
    int targetType;
    int hitCount;
    int particles;
};

class BloodTest : public AttackEndTest, public testing::WithParamInterface<BloodCase> {};

TEST_P(BloodTest, BleedsOnlyHitTargets)
{
    const BloodCase& tc = GetParam();
    CHARACTER* attacker = Make(4, 900);
    CHARACTER* target = Make(5, 900);
    target->Object.Type = tc.targetType;
    target->HitCount = tc.hitCount;
    attacker->TargetIndex = 5;
    AttackEnd(attacker, &attacker->Object);
    EXPECT_EQ(CountParticles(32084), tc.particles) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, BloodTest,
                         testing::Values(BloodCase{"Hit", 900, 1, 10}, BloodCase{"NotHit", 900, 0, 0},
                                         BloodCase{"NeverBleeds", 182, 3, 0}),
                         CaseNameOf{});

TEST_F(AttackEndTest, Skill68WithoutTargetTakesTheNoTargetPath)
{
    CHARACTER* attacker = Make(4, 900);
    attacker->Skill = 68;
    attacker->TargetIndex = -1;
    AttackEnd(attacker, &attacker->Object);
    EXPECT_EQ(Count("CreateJoint"), 0);
    EXPECT_EQ(Sounds(), (std::vector<int>{678}));
}

TEST_F(AttackEndTest, Skill68OnItselfMakesNoJointButHitsItself)
{
    CHARACTER* attacker = Make(4, 900);
    attacker->Skill = 68;
    attacker->TargetIndex = 4;
    attacker->HitCount = 1;
    AttackEnd(attacker, &attacker->Object);
    EXPECT_EQ(Count("CreateJoint"), 0);
    EXPECT_EQ(CountParticles(32084), 10);
    CHARACTER* other = Make(5, 900);
    attacker->Skill = 68;
    attacker->TargetIndex = 5;
    static_cast<void>(other);
    AttackEnd(attacker, &attacker->Object);
    EXPECT_EQ(Count("CreateJoint"), 1);
}

TEST_F(AttackEndTest, HeroAreaSkillCounts)
{
    Hero->Object.Live = true;
    Hero->Object.Type = kPlayerModelType;
    Hero->Skill = 9;
    Hero->TargetIndex = -1;
    AttackEnd(Hero, &Hero->Object);
    EXPECT_EQ(Count("CountAreaSkill"), 1);
    EXPECT_EQ(Count("CreateJoint"), 8);
    CHARACTER* other = Make(4, kPlayerModelType);
    other->Skill = 9;
    other->TargetIndex = -1;
    AttackEnd(other, &other->Object);
    EXPECT_EQ(Count("CountAreaSkill"), 1);
}

TEST_F(AttackEndTest, ArchersShootAtTheirTarget)
{
    CHARACTER* archer = Make(4, kPlayerModelType, 3);
    CHARACTER* target = Make(5, 900);
    static_cast<void>(target);
    archer->Object.CurrentAction = 50;
    archer->Skill = 235;
    archer->TargetIndex = 5;
    AttackEnd(archer, &archer->Object);
    EXPECT_EQ(Count("CreateArrows"), 0);
    archer->Object.CurrentAction = 50;
    archer->TargetIndex = 5;
    AttackEnd(archer, &archer->Object);
    ASSERT_EQ(Count("CreateArrows"), 1);
}

}  // namespace
}  // namespace AnimationTest
