#include "Engine/Object/Animation/AttackEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace AnimationTest {
namespace {

class AttackEffectsTest : public AnimationFixture {
protected:
    static int Count(const std::string& name, int type)
    {
        int n = 0;
        for (const auto& call : Engine::Object::AnimationCallLog())
            n += call.name == name && call.args[0] == type ? 1 : 0;
        return n;
    }

    CHARACTER* Monster(int kind, int skill)
    {
        CHARACTER* m = Make(4, 900);
        m->MonsterIndex = kind;
        m->Skill = static_cast<std::uint16_t>(skill);
        m->TargetIndex = -1;
        m->AttackTime = 1.0f;
        return m;
    }

    // Runs the attack clock from 1 to 15 at `fps` as the frame driver does.
    static void RunClock(CHARACTER* c, double fps)
    {
        FPS_ANIMATION_FACTOR = static_cast<float>(std::min(1.0, 25.0 / fps));
        while (static_cast<int>(c->AttackTime) < 15) {
            AttackEffect(c);
            c->AttackTime += FPS_ANIMATION_FACTOR;
        }
    }
};

TEST_F(AttackEffectsTest, BossLaserOnFramesOneSixAndEleven)
{
    CHARACTER* m = Monster(49, 0);
    RunClock(m, 25.0);
    EXPECT_EQ(Count("CreateEffect", 32090), 3);
}

class FrameRateTest : public AttackEffectsTest, public testing::WithParamInterface<double> {};

TEST_P(FrameRateTest, OncePerAttackStepsFireOnceAtAnyFrameRate)
{
    CHARACTER* m = Monster(35, 50);
    RunClock(m, GetParam());
    EXPECT_EQ(Count("CreateEffect", 230), 18);
    EXPECT_EQ(Sounds(), (std::vector<int>{66}));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FrameRateTest, testing::Values(25.0, 60.0, 144.0));

TEST_F(AttackEffectsTest, AJumpedFrameDoesNotFire)
{
    CHARACTER* m = Monster(35, 50);
    m->AttackTime = 0.9f;
    AttackEffect(m);
    m->AttackTime = 2.1f;
    AttackEffect(m);
    EXPECT_EQ(Count("CreateEffect", 230), 0);
}

TEST_F(AttackEffectsTest, BlizzardWithoutTargetMarksTheFrameOnly)
{
    CHARACTER* m = Monster(70, 0);
    m->AttackTime = 5.0f;
    AttackEffect(m);
    EXPECT_EQ(m->LastAttackEffectFrame, 5);
    EXPECT_EQ(Count("CreateEffect", 32149), 0);
    CHARACTER* target = Make(5, 900);
    static_cast<void>(target);
    m->TargetIndex = 5;
    m->LastAttackEffectFrame = -1;
    AttackEffect(m);
    EXPECT_EQ(Count("CreateEffect", 32149), 20);
}

TEST_F(AttackEffectsTest, LightningBoltsFlyToTheTarget)
{
    CHARACTER* target = Make(5, 900);
    target->Object.Position[0] = 777.0f;
    CHARACTER* caster = Make(4, 900);
    caster->MonsterIndex = 39;
    caster->Skill = 3;
    caster->TargetIndex = 5;
    caster->AttackTime = 3.0f;
    AttackEffect(caster);
    ASSERT_EQ(Count("CreateJoint", 32134), 2);
    for (const auto& call : Engine::Object::AnimationCallLog()) {
        if (call.name == "CreateJoint") {
            EXPECT_EQ(call.args[4], 777.0);  // the target point
        }
    }
    EXPECT_EQ(Count("CreateParticle", 32054), 1);
}

TEST_F(AttackEffectsTest, MapHookEndsTheCall)
{
    Engine::Object::GetAnimationServices().mapAttackEffects = [](CHARACTER&, OBJECT&, CHARACTER*) { return true; };
    CHARACTER* m = Monster(35, 50);
    AttackEffect(m);
    EXPECT_EQ(Count("CreateEffect", 230), 0);
}

TEST_F(AttackEffectsTest, LeftHandActions)
{
    CHARACTER* c = Make(4, kPlayerModelType);
    c->Object.CurrentAction = 41;
    EXPECT_EQ(GetHandOfWeapon(&c->Object), 1);
    c->Object.CurrentAction = 39;
    EXPECT_EQ(GetHandOfWeapon(&c->Object), 0);
    CHARACTER* m = Make(5, 900);
    m->Object.CurrentAction = 41;
    EXPECT_EQ(GetHandOfWeapon(&m->Object), 0);
}

}  // namespace
}  // namespace AnimationTest
