#include "Engine/Object/Animation/AnimationStepping.h"

#include <gtest/gtest.h>

#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace AnimationTest {
namespace {

using Engine::Object::GetAnimationServices;
using Engine::Object::ItemModel;

using AnimationSteppingTest = AnimationFixture;

struct SpeedCase {
    const char* name;
    int type;
    int kind;
    float runTime;
    int wing;
    int mount;
    int world;
    int buff;
    float expected;
    float runTimeAfter;
};

class MoveSpeedTest : public AnimationFixture, public testing::WithParamInterface<SpeedCase> {};

TEST_P(MoveSpeedTest, GroundSpeed)
{
    const SpeedCase& tc = GetParam();
    CHARACTER* c = Make(3, tc.type);
    c->Object.Kind = static_cast<std::uint8_t>(tc.kind);
    c->MoveSpeed = 10;
    c->RunTime = tc.runTime;
    c->Wing.Type = static_cast<std::int16_t>(tc.wing);
    c->Companion.Type = static_cast<std::int16_t>(tc.mount);
    gMapManager.WorldActive = tc.world;
    if (tc.buff != 0)
        c->Object.Buff.RegisterBuff(static_cast<eBuffState>(tc.buff));
    EXPECT_FLOAT_EQ(CharacterMoveSpeed(c), tc.expected) << tc.name;
    EXPECT_EQ(c->RunTime, tc.runTimeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoveSpeedTest,
    testing::Values(SpeedCase{"Walking", kPlayerModelType, 1, 0.0f, -1, -1, 0, 0, 12.0f, 0.0f},
                    SpeedCase{"Running", kPlayerModelType, 1, 40.0f, -1, -1, 0, 0, 15.0f, 40.0f},
                    SpeedCase{"Wings", kPlayerModelType, 1, 0.0f, kWing, -1, 0, 0, 15.0f, 40.0f},
                    SpeedCase{"FastWings", kPlayerModelType, 1, 0.0f, 7355, -1, 0, 0, 16.0f, 40.0f},
                    SpeedCase{"Item13_4", kPlayerModelType, 1, 0.0f, -1, ItemModel(13, 4), 0, 0, 17.0f, 40.0f},
                    SpeedCase{"Item13_37Early", kPlayerModelType, 1, 5.0f, -1, ItemModel(13, 37), 0, 0, 15.0f, 5.0f},
                    SpeedCase{"VuzavUduroz", kPlayerModelType, 1, 0.0f, -1, -1, 20, 0, 15.0f, 40.0f},
                    SpeedCase{"SlowedHalf", kPlayerModelType, 1, 40.0f, -1, -1, 0, 56, 7.5f, 40.0f},
                    SpeedCase{"Buff32", kPlayerModelType, 1, 0.0f, -1, -1, 0, 32, 20.0f, 40.0f},
                    SpeedCase{"Monster", 900, 2, 0.0f, -1, -1, 0, 0, 10.0f, 0.0f},
                    SpeedCase{"PlayerBodyNpc", kPlayerModelType, 4, 0.0f, -1, -1, 0, 0, 10.0f, 0.0f}),
    CaseNameOf{});

TEST_F(AnimationSteppingTest, HolyItemFixesTheSpeed)
{
    GetAnimationServices().carriesHolyItem = [](CHARACTER&) { return true; };
    CHARACTER* c = Make(3, kPlayerModelType);
    c->Object.Buff.RegisterBuff(32);
    EXPECT_EQ(CharacterMoveSpeed(c), 8.0f);
    EXPECT_EQ(c->RunTime, 40.0f);
}

TEST_F(AnimationSteppingTest, FrozenCharacterNeitherAdvancesNorEnds)
{
    CHARACTER* c = Make(3, kPlayerModelType);
    Models[kPlayerModelType].Actions[39].NumKeys = 4;
    Models[kPlayerModelType].Actions[39].PlaySpeed = 0.5f;
    c->Object.CurrentAction = 39;
    c->Object.AnimationFrame = 3.9f;
    c->Object.Buff.RegisterBuff(61);
    AnimationCharacter(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(c->Object.CurrentAction, 39);
    EXPECT_EQ(c->Object.AnimationFrame, 3.9f);
}

TEST_F(AnimationSteppingTest, EndedAttackHandsOverToTheStand)
{
    CHARACTER* c = Make(3, kPlayerModelType);
    Models[kPlayerModelType].Actions[39].NumKeys = 4;
    Models[kPlayerModelType].Actions[39].PlaySpeed = 0.5f;
    c->Object.CurrentAction = 39;
    c->Object.AnimationFrame = 1.0f;
    c->FootstepFlags[0] = 1;
    AnimationCharacter(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(c->Object.CurrentAction, 39);
    EXPECT_FLOAT_EQ(c->Object.AnimationFrame, 1.5f);
    EXPECT_EQ(c->AnimatedAction, 39);
    c->Object.AnimationFrame = 3.8f;
    AnimationCharacter(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(c->Object.CurrentAction, 1);
    EXPECT_EQ(c->FootstepFlags[0], 0);
    EXPECT_EQ(c->SlotWords[0], -1);
}

TEST_F(AnimationSteppingTest, PlaySpeedAdjustments)
{
    CHARACTER* c = Make(3, kPlayerModelType, 3);
    Models[kPlayerModelType].Actions[65].NumKeys = 20;
    Models[kPlayerModelType].Actions[65].PlaySpeed = 0.2f;
    c->Object.CurrentAction = 65;
    c->Object.AnimationFrame = 1.0f;
    CharacterAnimation(c, &c->Object);
    EXPECT_FLOAT_EQ(c->Object.AnimationFrame, 1.0f + 0.2f * 1.85f);
    c->TurnWalkAction = 65;
    c->Object.AnimationFrame = 1.0f;
    CharacterAnimation(c, &c->Object);
    EXPECT_FLOAT_EQ(c->Object.AnimationFrame, 1.0f + 0.2f * 1.85f * 0.5f);
}

TEST_F(AnimationSteppingTest, EnhancedWalkWithoutStrideKeepsTheModelSpeed)
{
    Engine::Characters::Detail::s_enhancedMovement = true;
    CHARACTER* c = Make(3, kPlayerModelType);
    Models[kPlayerModelType].Actions[15].NumKeys = 20;
    Models[kPlayerModelType].Actions[15].PlaySpeed = 0.33f;
    c->Object.CurrentAction = 15;
    c->AnimatedAction = 15;
    c->Walking = 1;
    c->Object.AnimationFrame = 1.0f;
    CharacterAnimation(c, &c->Object);
    Engine::Characters::Detail::s_enhancedMovement = false;
    EXPECT_FLOAT_EQ(c->Object.AnimationFrame, 1.33f);
}

struct SubStepCase {
    const char* name;
    float frames;
    int steps;
    float length;
};

class WalkPathFrameTest : public AnimationFixture, public testing::WithParamInterface<SubStepCase> {};

TEST_P(WalkPathFrameTest, CutsTheFrameIntoSubSteps)
{
    const SubStepCase& tc = GetParam();
    std::vector<float> factors;
    GetAnimationServices().movePath = [&factors](CHARACTER&) {
        factors.push_back(FPS_ANIMATION_FACTOR);
        return false;
    };
    FPS_ANIMATION_FACTOR = 0.7f;
    EXPECT_FALSE(WalkPathFrame(Hero, tc.frames));
    EXPECT_EQ(FPS_ANIMATION_FACTOR, 0.7f);
    ASSERT_EQ(static_cast<int>(factors.size()), tc.steps) << tc.name;
    for (float f : factors)
        EXPECT_NEAR(f, tc.length, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, WalkPathFrameTest,
                         testing::Values(SubStepCase{"LongFrame", 25.0f, 10, 1.0f},
                                         SubStepCase{"TwoAndAHalf", 2.5f, 3, 2.5f / 3.0f},
                                         SubStepCase{"Short", 0.4f, 1, 0.4f}, SubStepCase{"Zero", 0.0f, 1, 0.0f},
                                         SubStepCase{"Ten", 10.0f, 10, 1.0f}),
                         CaseNameOf{});

TEST_F(AnimationSteppingTest, WalkPathFrameStopsWhenThePathEnds)
{
    int calls = 0;
    GetAnimationServices().movePath = [&calls](CHARACTER&) { return ++calls == 2; };
    EXPECT_TRUE(WalkPathFrame(Hero, 5.0f));
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimationSteppingTest, AppearingMonsterDoesNotStartWalking)
{
    CHARACTER* m = Make(5, 900);
    m->TargetX = static_cast<std::uint8_t>(m->PositionX + 2);
    m->TargetY = static_cast<std::uint8_t>(m->PositionY);
    m->AppearTime = 3.0f;
    MoveMonsterClient(m, &m->Object);
    EXPECT_TRUE(CallNames().empty());
    m->AppearTime = 0.0f;
    GetAnimationServices().findPath = [](CHARACTER&, int mode) { return mode == 2; };
    m->PushTime = 4.0f;
    MoveMonsterClient(m, &m->Object);
    EXPECT_EQ(m->Walking, 1);
    EXPECT_EQ(m->PushTime, 0.0f);
}

TEST_F(AnimationSteppingTest, DeadCharactersAreNotMoved)
{
    CHARACTER* m = Make(5, 900);
    m->DeathTime = 1.0f;
    m->Walking = 1;
    m->Object.Position[0] = 300.0f;
    MoveMonsterClient(m, &m->Object);
    EXPECT_EQ(m->Object.Position[0], 300.0f);
    EXPECT_TRUE(CallNames().empty());
}

TEST_F(AnimationSteppingTest, WalkingMonsterStepsAlongItsHeadingAndStopsAtThePathEnd)
{
    CHARACTER* m = Make(5, 900);
    m->MoveSpeed = 10;
    m->Walking = 1;
    m->Object.Angle[2] = 0.0f;
    const float y = m->Object.Position[1];
    GetAnimationServices().movePath = [](CHARACTER&) { return false; };
    MoveMonsterClient(m, &m->Object);
    EXPECT_NEAR(m->Object.Position[1], y - 10.0f, 1e-3f);
    EXPECT_EQ(m->Object.CurrentAction, 2);
    Engine::Object::ResetAnimationServices();
    MoveMonsterClient(m, &m->Object);
    EXPECT_EQ(m->Walking, 0);
    EXPECT_EQ(m->Object.CurrentAction, 0);
}

TEST_F(AnimationSteppingTest, CalcAddPositionRotatesIntoTheObjectsAxes)
{
    OBJECT o;
    o.Position[0] = 100.0f;
    o.Angle[2] = 90.0f;
    float out[3];
    CalcAddPosition(&o, 0.0f, 10.0f, 5.0f, out);
    EXPECT_NEAR(out[0], 100.0f - 10.0f, 1e-3f);
    EXPECT_NEAR(out[1], 0.0f, 1e-3f);
    EXPECT_NEAR(out[2], 5.0f, 1e-3f);
}

}  // namespace
}  // namespace AnimationTest
