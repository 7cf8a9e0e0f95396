#include "Engine/Object/Animation/AttackStage.h"

#include <gtest/gtest.h>

#include <string>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace AnimationTest {
namespace {

class AttackStageTest : public AnimationFixture {
protected:
    ~AttackStageTest() override { g_iLimitAttackTime = 15; }

    static int Count(const std::string& name, int type)
    {
        int n = 0;
        for (const auto& call : Engine::Object::AnimationCallLog())
            n += call.name == name && call.args[0] == type ? 1 : 0;
        return n;
    }

    CHARACTER* Attacker(int type, int skill, int action, float frame)
    {
        CHARACTER* c = Make(4, type);
        c->Skill = static_cast<std::uint16_t>(skill);
        c->AttackTime = 1.0f;
        c->Object.CurrentAction = static_cast<std::uint16_t>(action);
        c->Object.AnimationFrame = frame;
        return c;
    }
};

struct ReleaseCase {
    const char* name;
    int type;
    int skill;
    int action;
    float frame;
    float clockAfter;
};

class ReleaseTest : public AttackStageTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, MovesTheClock)
{
    const ReleaseCase& tc = GetParam();
    CHARACTER* c = Attacker(tc.type, tc.skill, tc.action, tc.frame);
    EXPECT_TRUE(AttackStage(c, &c->Object));
    EXPECT_EQ(c->AttackTime, tc.clockAfter) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseTest,
    testing::Values(ReleaseCase{"PlainSwingAtFive", kPlayerModelType, 0, 39, 5.0f, 15.0f},
                    ReleaseCase{"PlainSwingEarly", kPlayerModelType, 0, 39, 4.9f, 1.0f},
                    ReleaseCase{"Action66AtOne", kPlayerModelType, 0, 66, 1.0f, 15.0f},
                    ReleaseCase{"MonsterAttack", 900, 0, 3, 5.0f, 15.0f},
                    ReleaseCase{"MonsterIdle", 900, 0, 0, 5.0f, 1.0f},
                    ReleaseCase{"AtOnce", kPlayerModelType, 68, 0, 0.0f, 15.0f},
                    ReleaseCase{"WholeClock", kPlayerModelType, 67, 39, 9.0f, 1.0f},
                    ReleaseCase{"Skill65Waits", kPlayerModelType, 65, 85, 5.0f, 10.0f},
                    ReleaseCase{"Skill65Releases", kPlayerModelType, 65, 85, 5.5f, 15.0f},
                    ReleaseCase{"Skill265Stays", kPlayerModelType, 265, 39, 9.0f, 1.0f},
                    ReleaseCase{"Skill72", kPlayerModelType, 72, 0, 3.5f, 15.0f},
                    ReleaseCase{"Skill237NotYet", kPlayerModelType, 237, 0, 7.0f, 1.0f}),
    CaseNameOf{});

TEST_F(AttackStageTest, FlashMakesTwoThenThreeFlares)
{
    CHARACTER* c = Attacker(kPlayerModelType, 57, 39, 2.45f);
    AttackStage(c, &c->Object);
    EXPECT_EQ(Count("CreateJoint", 32131), 2);
    EXPECT_EQ(c->AttackTime, 1.0f);
    Engine::Object::ClearAnimationCallLog();
    c->Object.AnimationFrame = 5.1f;
    AttackStage(c, &c->Object);
    EXPECT_EQ(Count("CreateJoint", 32131), 3);
    EXPECT_EQ(c->AttackTime, 15.0f);
    EXPECT_EQ(Sounds(), (std::vector<int>{687}));
}

TEST_F(AttackStageTest, HoldPoseLowersTheLimitForOneAttack)
{
    CHARACTER* c = Attacker(kPlayerModelType, 52, 39, 6.0f);
    AttackStage(c, &c->Object);
    EXPECT_EQ(g_iLimitAttackTime, 5);
    EXPECT_EQ(c->Object.AnimationFrame, 5.0f);
    EXPECT_EQ(c->Object.PriorAnimationFrame, 4.0f);
    c->Skill = 0;
    AttackStage(c, &c->Object);
    EXPECT_EQ(g_iLimitAttackTime, 15);
}

class StepOnceTest : public AttackStageTest, public testing::WithParamInterface<double> {};

TEST_P(StepOnceTest, RidingSpearStepsFireOncePerAttack)
{
    const double fps = GetParam();
    FPS_ANIMATION_FACTOR = static_cast<float>(std::min(1.0, 25.0 / fps));
    CHARACTER* c = Attacker(kPlayerModelType, 47, 39, 0.0f);
    int frames = 0;
    while (static_cast<int>(c->AttackTime) < 13 && frames < 1000) {
        AttackStage(c, &c->Object);
        c->AttackTime += FPS_ANIMATION_FACTOR;
        ++frames;
    }
    EXPECT_EQ(Count("CreateEffect", 2743), 1) << fps;
    EXPECT_EQ(Count("CreateEffect", 2742), 2) << fps;
    EXPECT_EQ(Sounds(), (std::vector<int>{125})) << fps;
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StepOnceTest, testing::Values(25.0, 60.0, 144.0));

TEST_F(AttackStageTest, SpearChargeShocksTheTargetAndEndsAtTwelve)
{
    CHARACTER* target = Make(5, 900);
    CHARACTER* c = Attacker(kPlayerModelType, 43, 39, 0.0f);
    c->TargetIndex = 5;
    c->Weapons[0].LinkBone = 1;
    Models[kPlayerModelType].NumBones = 1;  // the link bone is missing: no charge
    c->AttackTime = 10.0f;
    AttackStage(c, &c->Object);
    EXPECT_EQ(Engine::Object::MotionStateOf(*target).shockTime, 0.0f);
    Models[kPlayerModelType].NumBones = 2;
    AttackStage(c, &c->Object);
    EXPECT_EQ(Engine::Object::MotionStateOf(*target).shockTime, 35.0f);
    EXPECT_EQ(c->AttackTime, 10.0f);
    c->AttackTime = 12.0f;
    AttackStage(c, &c->Object);
    EXPECT_EQ(c->AttackTime, 15.0f);
    Models[kPlayerModelType].NumBones = 0;
}

}  // namespace
}  // namespace AnimationTest
