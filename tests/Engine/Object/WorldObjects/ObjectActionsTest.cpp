#include "Engine/Object/WorldObjects/ObjectActions.h"

#include <gtest/gtest.h>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kType = 321;
Action_t s_actions[4];

class ObjectActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllocateModelSlots();
        Models[kType].NumActions = 4;
        Models[kType].Actions = s_actions;
        FPS_ANIMATION_FACTOR = 1.0f;
    }
    void TearDown() override
    {
        Models[kType].NumActions = 0;
        Models[kType].Actions = nullptr;
    }
};

TEST_F(ObjectActionsTest, SetActionKeepsThePriorFrameForBlends)
{
    OBJECT o;
    o.Type = kType;
    o.CurrentAction = 1;
    o.AnimationFrame = 3.5f;
    SetAction(&o, 2, true);
    EXPECT_EQ(o.CurrentAction, 2);
    EXPECT_EQ(o.PriorAction, 1);
    EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 3.5f);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);

    o.AnimationFrame = 2.0f;
    SetAction(&o, 3, false);
    EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 0.0f);
}

TEST_F(ObjectActionsTest, SetActionIgnoresTheSameOrAMissingAction)
{
    OBJECT o;
    o.Type = kType;
    o.CurrentAction = 2;
    o.AnimationFrame = 1.25f;
    for (int action : {2, 4, 99, -1}) {
        SetAction(&o, action, true);
        EXPECT_EQ(o.CurrentAction, 2) << action;
        EXPECT_FLOAT_EQ(o.AnimationFrame, 1.25f) << action;
    }
}

TEST(ObjectMotionTest, AlphaWithAlphaEnableReachesOneInTwentySteps)
{
    OBJECT o;
    o.AlphaEnable = true;
    o.AlphaTarget = 1.0f;
    o.BlendMeshLight = 1.0f;
    for (int i = 0; i < 19; ++i)
        Alpha(&o);
    EXPECT_LT(o.Alpha, 1.0f);
    Alpha(&o);
    EXPECT_NEAR(o.Alpha, 1.0f, 1e-5f);
    Alpha(&o);
    EXPECT_LE(o.Alpha, 1.0f);
    EXPECT_LE(o.BlendMeshLight, o.Alpha);
}

TEST(ObjectMotionTest, AlphaWithoutAlphaEnableClosesTenPercent)
{
    OBJECT o;
    o.Alpha = 1.0f;
    o.AlphaTarget = 0.0f;
    o.BlendMeshLight = 1.0f;
    Alpha(&o);
    EXPECT_FLOAT_EQ(o.Alpha, 0.9f);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, 0.9f);
}

TEST(ObjectMotionTest, CalcTargetPosPacksTheTileOffset)
{
    EXPECT_EQ(CalcTargetPos(1050.0f, 2050.0f, 1350, 1850), 0x6B);
    EXPECT_EQ(CalcTargetPos(1050.0f, 2050.0f, 1050, 2050), 0x88);
}

TEST(ObjectMotionTest, ZodudRideActions)
{
    for (int a : {161, 162, 165, 166, 169, 170})
        EXPECT_TRUE(IsZodudRideAction_UniDino(static_cast<std::uint16_t>(a))) << a;
    for (int a : {163, 167, 171})
        EXPECT_TRUE(IsZodudRideAction_Vozuve(static_cast<std::uint16_t>(a))) << a;
    EXPECT_FALSE(IsZodudRideAction_UniDino(163));
    EXPECT_FALSE(IsZodudRideAction_Vozuve(161));
}

TEST(ObjectMotionTest, SmoothHeadAnglesClosesAFifthOfTheWayAtFullPower)
{
    float head[2] = {0.0f, 0.0f};
    const float target[2] = {50.0f, 10.0f};
    SmoothHeadAngles(head, target, 1.0f);
    EXPECT_FLOAT_EQ(head[0], 10.0f);
    EXPECT_FLOAT_EQ(head[1], 2.0f);
    SmoothHeadAngles(head, target, 0.0f);
    EXPECT_FLOAT_EQ(head[0], 10.0f);
}

TEST(ObjectMotionTest, LookAtTargetTurnsTheHeadOnlyWithinNinetyDegrees)
{
    OBJECT o;
    o.Angle[2] = 90.0f;  // facing +x
    CHARACTER target;
    target.Object.Position[0] = 100.0f;  // straight ahead, 50 higher than the head
    target.Object.Position[2] = 100.0f;
    LookAtTarget(&o, &target);
    EXPECT_NEAR(o.HeadTargetAngle[0], 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(o.HeadTargetAngle[1], 10.0f);

    target.Object.Position[0] = -100.0f;  // behind
    LookAtTarget(&o, &target);
    EXPECT_FLOAT_EQ(o.HeadTargetAngle[0], 0.0f);
    LookAtTarget(&o, nullptr);
}

TEST(ObjectMotionTest, MoveHummingTurnsByTheStepAndReturnsTheDistance)
{
    FPS_ANIMATION_FACTOR = 2.0f;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float angle[3] = {0.0f, 0.0f, 0.0f};
    const float target[3] = {300.0f, 0.0f, 400.0f};
    const float distance = MoveHumming(position, angle, target, 5.0f, true);
    EXPECT_FLOAT_EQ(distance, 500.0f);
    EXPECT_FLOAT_EQ(angle[2], 10.0f);  // toward heading 90, by 5 x 2
    FPS_ANIMATION_FACTOR = 1.0f;
}

TEST(ObjectMotionTest, MovePositionAddsTheScaledOffset)
{
    FPS_ANIMATION_FACTOR = 2.0f;
    float position[3] = {1.0f, 2.0f, 3.0f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    const float offset[3] = {10.0f, 0.0f, -1.0f};
    MovePosition(position, angle, offset);
    EXPECT_FLOAT_EQ(position[0], 21.0f);
    EXPECT_FLOAT_EQ(position[2], 1.0f);
    FPS_ANIMATION_FACTOR = 1.0f;
}

}  // namespace
