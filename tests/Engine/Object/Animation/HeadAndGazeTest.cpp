#include "Engine/Object/Animation/HeadAndGaze.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AnimationTestFixture.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace AnimationTest {
namespace {

namespace Characters = Engine::Characters;

class HeadAndGazeTest : public AnimationFixture {
protected:
    HeadAndGazeTest()
    {
        Characters::Detail::s_enhancedMovement = true;
        Characters::ResetHeroLookForTests();
    }
    ~HeadAndGazeTest() override
    {
        Characters::Detail::s_enhancedMovement = false;
        Characters::ResetHeroLookForTests();
    }

    CHARACTER* At(int slot, int type, int kind, int x, int y)
    {
        CHARACTER* c = Make(slot, type);
        c->Object.Kind = static_cast<std::uint8_t>(kind);
        Place(c, x, y);
        return c;
    }

    static void Place(CHARACTER* c, int x, int y)
    {
        c->PositionX = x;
        c->PositionY = y;
        c->Object.Position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
        c->Object.Position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
        c->Object.Visible = true;
    }

    static void Face(CHARACTER* viewer, const CHARACTER* other, float offset = 0.0f)
    {
        viewer->Object.Angle[2] = CreateAngle2D(viewer->Object.Position, other->Object.Position) + offset;
    }
};

TEST_F(HeadAndGazeTest, FacingAwaySeesNothing)
{
    CHARACTER* viewer = At(4, 900, 2, 50, 50);
    CHARACTER* other = At(5, 900, 2, 51, 50);
    Face(viewer, other);
    EXPECT_TRUE(InSight(viewer, other, 4));
    Face(viewer, other, 180.0f);
    EXPECT_FALSE(InSight(viewer, other, 4));
    Face(viewer, other, 90.0f);
    EXPECT_FALSE(InSight(viewer, other, 4));
}

TEST_F(HeadAndGazeTest, WallsBlockOnlyBetweenTiles)
{
    CHARACTER* viewer = At(4, 900, 2, 50, 50);
    CHARACTER* far = At(5, 900, 2, 52, 52);
    TerrainWall[51 * 256 + 51] = 4;
    Face(viewer, far);
    EXPECT_FALSE(InSight(viewer, far, 4));
    Place(far, 51, 51);
    Face(viewer, far);
    EXPECT_TRUE(InSight(viewer, far, 4));
    Place(far, 55, 50);
    Face(viewer, far);
    EXPECT_FALSE(InSight(viewer, far, 4));  // beyond the range
    EXPECT_TRUE(InSight(viewer, far, 6));
}

TEST_F(HeadAndGazeTest, PlayerLooksAtTheLowerSlotOfTwoEqualMonsters)
{
    CHARACTER* player = At(10, kPlayerModelType, 1, 50, 50);
    player->Object.Angle[2] = CreateAngle2D(player->Object.Position, CharactersClient[0].Object.Position);
    At(7, 900, 2, 52, 53);
    At(6, 900, 2, 53, 52);
    Face(player, &CharactersClient[7]);
    player->Object.Angle[2] += 20.0f;  // both stay within the field of view
    CHARACTER* seen = Characters::UpdateLookAt(player);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(player->LookTarget, 6);
}

TEST_F(HeadAndGazeTest, NpcWithOneKeyGreetingNodsItsHead)
{
    Models[900].Actions[1].NumKeys = 1;
    Models[900].Actions[1].PlaySpeed = 0.5f;
    Place(Hero, 50, 50);
    Hero->Object.Live = true;
    Hero->Object.Type = 900;
    CHARACTER* npc = At(4, 900, 4, 51, 50);
    Face(npc, Hero);
    Face(Hero, npc, 120.0f);  // the hero faces away: no reply
    npc->Object.CurrentAction = 0;
    npc->LookTarget = 0;
    npc->LookedAtHeroTime = 2.0f;
    Characters::UpdateNod(npc);
    EXPECT_EQ(npc->NoddedAtHero, 1);
    EXPECT_GT(npc->NodTime, 0.0f);
    EXPECT_EQ(npc->Object.CurrentAction, 0);
    EXPECT_LT(npc->NodHeadPitch, 0.0f);
    EXPECT_EQ(Characters::HeroNodAttention(), nullptr);
}

TEST_F(HeadAndGazeTest, NpcWithAGreetingActionPlaysItAndTheHeroReplies)
{
    Models[900].Actions[1].NumKeys = 10;
    Models[900].Actions[1].PlaySpeed = 0.4f;
    Place(Hero, 50, 50);
    Hero->Object.Live = true;
    Hero->Object.Type = 900;
    CHARACTER* npc = At(4, 900, 4, 51, 50);
    Face(Hero, npc);
    npc->LookTarget = 0;
    npc->LookedAtHeroTime = 2.0f;
    Characters::UpdateNod(npc);
    EXPECT_EQ(npc->Object.CurrentAction, 1);
    EXPECT_FLOAT_EQ(npc->GreetActionTime, 10.0f / (25.0f * 0.4f));
    EXPECT_EQ(Characters::HeroNodAttention(), npc);
    Models[900].Actions[1] = Action_t{};
}

TEST_F(HeadAndGazeTest, NoGreetingWithEnhancedMovementOff)
{
    Characters::Detail::s_enhancedMovement = false;
    Place(Hero, 50, 50);
    CHARACTER* npc = At(4, 900, 4, 51, 50);
    npc->LookTarget = 0;
    npc->LookedAtHeroTime = 2.0f;
    npc->Object.Angle[0] = 3.0f;
    npc->NodBodyPitch = 3.0f;
    Characters::UpdateNod(npc);
    EXPECT_EQ(npc->NoddedAtHero, 0);
    EXPECT_EQ(npc->NodTime, 0.0f);
    EXPECT_EQ(npc->Object.Angle[0], 0.0f);
}

TEST_F(HeadAndGazeTest, NodWhileWalkingIsCancelledAndTheTiltRestored)
{
    CHARACTER* c = At(4, kPlayerModelType, 1, 50, 50);
    c->Object.CurrentAction = 1;
    c->NodTime = 0.9f;
    Characters::UpdateNod(c, false);
    EXPECT_NE(c->NodBodyPitch, 0.0f);
    Characters::RemoveNod(c);
    EXPECT_EQ(c->Object.HeadAngle[1], 0.0f);
    c->Object.CurrentAction = 15;  // walking
    Characters::UpdateNod(c, false);
    EXPECT_EQ(c->NodTime, 0.0f);
    EXPECT_EQ(c->NodBodyPitch, 0.0f);
    EXPECT_NEAR(c->Object.Angle[0], 0.0f, 1e-5f);
}

TEST_F(HeadAndGazeTest, LookTowardsClampsTheTurn)
{
    CHARACTER* owner = At(4, 900, 2, 50, 50);
    CHARACTER* target = At(5, 900, 2, 52, 50);
    Face(owner, target, 80.0f);
    Characters::LookTowards(&owner->Object, target, 60.0f);
    const float turn = owner->Object.HeadTargetAngle[0];
    EXPECT_TRUE(std::fabs(turn - 60.0f) < 1e-3f || std::fabs(turn - 300.0f) < 1e-3f) << turn;
    EXPECT_FLOAT_EQ(owner->Object.HeadTargetAngle[1], 360.0f - 10.0f);
}

}  // namespace
}  // namespace AnimationTest
