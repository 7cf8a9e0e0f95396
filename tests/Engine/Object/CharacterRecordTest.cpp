#include "Engine/Object/CharacterTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

namespace {

TEST(CharacterRecordTest, ConstructedBlank)
{
    const CHARACTER c;
    EXPECT_EQ(c.PetInfo[0].PetType, -1);
    EXPECT_EQ(c.PetInfo[1].PetType, -1);
    EXPECT_EQ(c.DevoduRedoreSkill, 210);
    EXPECT_EQ(c.SkillSlot, -1);
    EXPECT_EQ(c.LastAttackEffectFrame, -1);
    EXPECT_FALSE(c.PostMoveProcess_IsProcessing());
    EXPECT_EQ(c.Name[0], L'\0');
    EXPECT_FALSE(c.Object.Live);
}

TEST(CharacterRecordTest, PostMoveHoldCountsDownThenEnds)
{
    CHARACTER c;
    EXPECT_EQ(c.PostMoveProcess_Process(), 0);
    c.PostMoveProcess_Active(2);
    EXPECT_EQ(c.PostMoveProcess_GetCurProcessCount(), 2u);
    EXPECT_EQ(c.PostMoveProcess_Process(), 1);
    EXPECT_EQ(c.PostMoveProcess_Process(), 1);
    EXPECT_EQ(c.PostMoveProcess_Process(), 0);
    EXPECT_FALSE(c.PostMoveProcess_IsProcessing());
    EXPECT_EQ(c.PostMoveProcess_Process(), 0);
}

TEST(CharacterRecordTest, ResetMovementTurnsToTheHeadingWithNoReference)
{
    CHARACTER c;
    c.Object.Angle[2] = 135.0f;
    c.TurnPending = 1;
    c.FadeAction = 7;
    c.Momentum = 0.2f;
    c.ResetMovement();
    EXPECT_FLOAT_EQ(c.TurnTargetAngle, 135.0f);
    EXPECT_EQ(c.TurnPending, 0);
    EXPECT_EQ(c.FadeAction, -1);
    EXPECT_EQ(c.LookTarget, -1);
    EXPECT_FLOAT_EQ(c.Momentum, 1.0f);
    EXPECT_TRUE(std::isnan(c.SnapTurnLastYaw));
    EXPECT_TRUE(std::isnan(c.TurnLagLastYaw));
}

TEST(CharacterRecordTest, InitializeKeepsPartsAndPath)
{
    CHARACTER c;
    c.Weapons[0].Type = 1300;
    c.Path.PathNum = 3;
    c.Key = 12;
    c.Name[0] = L'z';
    c.PostMoveProcess_Active(4);
    c.Initialize();
    EXPECT_EQ(c.Weapons[0].Type, 1300);
    EXPECT_EQ(c.Path.PathNum, 3);
    EXPECT_EQ(c.Key, 0);
    EXPECT_EQ(c.Name[0], L'\0');
    EXPECT_FALSE(c.PostMoveProcess_IsProcessing());
}

TEST(CharacterRecordTest, MovableNotCopyable)
{
    static_assert(!std::is_copy_constructible_v<CHARACTER>);
    static_assert(std::is_nothrow_move_constructible_v<CHARACTER>);
}

}  // namespace
