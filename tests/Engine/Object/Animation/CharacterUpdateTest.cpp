#include "Engine/Object/Animation/CharacterUpdate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace AnimationTest {
namespace {

class CharacterUpdateTest : public AnimationFixture {
protected:
    CharacterUpdateTest()
    {
        Engine::Object::ResetCharacterUpdateSteps();
        Engine::Object::ResetAllMotionStates();
        Engine::Object::GetCharacterUpdateSteps().viewTest = [](float x, float, float) { return x < 150.0f; };
        Hero->Object.Live = false;
    }
    ~CharacterUpdateTest() override
    {
        Engine::Object::ResetCharacterUpdateSteps();
        g_iLimitAttackTime = 15;
    }

    static int Count(const std::string& name)
    {
        int n = 0;
        for (const auto& call : Engine::Object::AnimationCallLog())
            n += call.name == name ? 1 : 0;
        return n;
    }
};

std::uint16_t Tile(int x, int y)
{
    return TerrainWall[static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)];
}

TEST_F(CharacterUpdateTest, MarksTilesOfStandingCharactersOnly)
{
    TerrainWall[5 * 256 + 5] = 2 | 1;
    CHARACTER* standing = Make(1, 900);
    standing->PositionX = 10;
    standing->PositionY = 11;
    CHARACTER* dead = Make(2, 900);
    dead->PositionX = 20;
    dead->PositionY = 21;
    dead->DeathTime = 1.0f;
    CHARACTER* kind8 = Make(3, 900);
    kind8->Object.Kind = 8;
    kind8->PositionX = 30;
    kind8->PositionY = 31;
    CHARACTER* wrapped = Make(4, 900);
    wrapped->PositionX = 256 + 40;
    wrapped->PositionY = 41;
    MoveCharactersClient();
    EXPECT_EQ(Tile(5, 5), 1);
    EXPECT_EQ(Tile(10, 11), 2);
    EXPECT_EQ(Tile(20, 21), 0);
    EXPECT_EQ(Tile(30, 31), 0);
    EXPECT_EQ(Tile(40, 41), 2);
}

TEST_F(CharacterUpdateTest, EverySlotGetsItsViewFlagButOnlyLiveSlotsMove)
{
    CHARACTER& idle = CharactersClient[7];
    idle.Object.Position[0] = 100.0f * 100.0f;  // tile 100: in view
    idle.Object.Visible = false;
    idle.AttackTime = 1.0f;
    CHARACTER* far = Make(8, 900);
    far->Object.Position[0] = 100.0f * 200.0f;
    far->Object.Visible = true;
    MoveCharactersClient();
    EXPECT_TRUE(idle.Object.Visible);
    EXPECT_FALSE(far->Object.Visible);
    EXPECT_EQ(Count("AttackStage"), 0);
    EXPECT_EQ(Count("MoveBlurs"), 1);
}

TEST_F(CharacterUpdateTest, VanishCountsDownAndDeletes)
{
    CHARACTER* kept = Make(1, 900);
    CHARACTER* leaving = Make(2, 900);
    leaving->VanishTime = 0.5f;
    MoveCharactersClient();
    EXPECT_TRUE(kept->Object.Live);
    EXPECT_EQ(kept->VanishTime, -128.0f);
    EXPECT_FALSE(leaving->Object.Live);
    EXPECT_EQ(leaving->VanishTime, -128.0f);
}

TEST_F(CharacterUpdateTest, AttackRunsFourteenStepsAndEndsOnTheFourteenth)
{
    CHARACTER* c = Make(1, 900);
    c->AttackTime = 1.0f;
    c->Skill = 12;
    int endedOn = 0;
    for (int frame = 1; frame <= 20 && endedOn == 0; ++frame) {
        MoveCharactersClient();
        if (Count("AfterSkillHit") > 0)
            endedOn = frame;
    }
    EXPECT_EQ(endedOn, 14);
    EXPECT_EQ(Count("AttackStage"), 14);
    EXPECT_EQ(Count("AttackEffect"), 14);
    EXPECT_EQ(c->AttackTime, 0.0f);
    EXPECT_EQ(c->Skill, 0);
}

// The attack end runs once per attack, on the rendered frame in which the
// attack clock reaches 15, with one swing and one bleeding of the target,
// whatever the frame rate.
class AttackEndFrameRateTest : public CharacterUpdateTest, public testing::WithParamInterface<double> {};

TEST_P(AttackEndFrameRateTest, EndsOnceWhenTheClockReachesFifteen)
{
    FPS_ANIMATION_FACTOR = static_cast<float>(std::min(1.0, 25.0 / GetParam()));
    CHARACTER* c = Make(1, 900);
    CHARACTER* target = Make(2, 900);
    target->HitCount = 1;
    c->TargetIndex = 2;
    c->AttackTime = 1.0f;
    float clockBeforeEnd = 0.0f;
    int endedOnFrame = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        const float clock = c->AttackTime;
        MoveCharactersClient();
        if (endedOnFrame == 0 && Count("AfterSkillHit") > 0) {
            endedOnFrame = frame;
            clockBeforeEnd = clock;
        }
    }
    ASSERT_GT(endedOnFrame, 0);
    EXPECT_LT(clockBeforeEnd, 15.0f);
    EXPECT_GE(clockBeforeEnd + FPS_ANIMATION_FACTOR, 15.0f);
    EXPECT_EQ(Count("AfterSkillHit"), 1);
    int swings = 0;
    int blood = 0;
    for (const auto& call : Engine::Object::AnimationCallLog()) {
        swings += call.name == "PlayBuffer" && call.args[0] >= 70 && call.args[0] <= 73 ? 1 : 0;
        blood += call.name == "CreateParticle" && call.args[0] == 32084 ? 1 : 0;
    }
    EXPECT_EQ(swings, 1);
    EXPECT_EQ(blood, 10);
    EXPECT_EQ(c->AttackTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AttackEndFrameRateTest, testing::Values(25.0, 60.0, 144.0));

TEST_F(CharacterUpdateTest, DeathClockCallsDieFromFifteenOn)
{
    Make(0, 900);
    Hero->DeathTime = 12.0f;
    std::vector<int> lifeAfter;
    for (int frame = 0; frame < 5; ++frame) {
        CharacterAttribute->Life = 10;
        MoveCharactersClient();
        lifeAfter.push_back(static_cast<int>(CharacterAttribute->Life));
    }
    EXPECT_EQ(lifeAfter, (std::vector<int>{10, 10, 0, 0, 0}));
}

TEST_F(CharacterUpdateTest, DyingCharacterLosesBuffsTenAndEleven)
{
    CHARACTER* c = Make(1, 900);
    c->DeathTime = 2.0f;
    c->Object.Buff.RegisterBuff(10);
    c->Object.Buff.RegisterBuff(10);
    c->Object.Buff.RegisterBuff(11);
    c->Object.Buff.RegisterBuff(12);
    MoveCharactersClient();
    EXPECT_FALSE(c->Object.Buff.isBuff(10));
    EXPECT_FALSE(c->Object.Buff.isBuff(11));
    EXPECT_TRUE(c->Object.Buff.isBuff(12));
}

TEST_F(CharacterUpdateTest, ChainRunsInOrder)
{
    std::vector<std::string> order;
    auto& steps = Engine::Object::GetCharacterUpdateSteps();
    auto note = [&order](const char* name) {
        return [&order, name](CHARACTER&, OBJECT&) { order.emplace_back(name); };
    };
    steps.finishPendingTurn = note("turn");
    steps.pushingCharacter = note("push");
    steps.deadCharacter = note("dead");
    steps.createWeaponBlur = note("blur");
    steps.movePet = note("pet");
    steps.updateFlightFeel = note("flight");
    steps.updateSnapTurn = note("snap");
    steps.moveVisual = note("visual");
    steps.moveCastleMonster = note("castle");
    Make(1, 900);
    MoveCharactersClient();
    EXPECT_EQ(order, (std::vector<std::string>{"turn", "push", "dead", "blur", "pet", "flight", "snap", "visual",
                                               "castle"}));
}

}  // namespace
}  // namespace AnimationTest
