#include "GameLogic/HeroControl/ArrivalActions.h"

#include "Gameplay/Hero/HeroActions.h"
#include "HeroControlFixture.h"

namespace {

using namespace GameLogic::HeroControl;

class ArrivalActionsTest : public HeroControlFixture {
protected:
    void GroundItem(int index, int type)
    {
        Items[index].Object.Live = 1;
        Items[index].Item.Type = static_cast<std::int16_t>(type);
        Items[index].Object.Position[0] = Hero->Object.Position[0];
        Items[index].Object.Position[1] = Hero->Object.Position[1];
        ItemKey = index;
        TargetX = Hero->PositionX;
        TargetY = Hero->PositionY;
        Hero->WalkPurpose = 1;
    }
    void InventoryFull(bool full)
    {
        GetHeroControlServices().inventoryHasFreePlace = [full] { return !full; };
    }
};

TEST_F(ArrivalActionsTest, MoneyIsPickedUpWithAFullInventory)
{
    InventoryFull(true);
    GroundItem(3, 7183);
    Action(Hero, &Hero->Object, true);
    EXPECT_EQ(pickUps, std::vector<std::uint16_t>{3});
    EXPECT_EQ(SendGetItem, 3);
    EXPECT_EQ(MouseUpdateTimeMax, 6);
}

TEST_F(ArrivalActionsTest, OtherItemsJumpWhenTheInventoryIsFull)
{
    InventoryFull(true);
    GroundItem(4, 1);
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(pickUps.empty());
    EXPECT_FLOAT_EQ(Items[4].Object.Gravity, 50.0f);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, L"Inventory is full.");
    EXPECT_EQ(logs[0].second, 3);
}

TEST_F(ArrivalActionsTest, OnlyOnePickUpIsInFlight)
{
    InventoryFull(false);
    GroundItem(4, 1);
    Action(Hero, &Hero->Object, true);
    GroundItem(5, 7183);
    Action(Hero, &Hero->Object, true);
    EXPECT_EQ(pickUps, std::vector<std::uint16_t>{4});
}

TEST_F(ArrivalActionsTest, PickUpNeedsTheHeroNearUnlessAutomatic)
{
    InventoryFull(false);
    GroundItem(4, 1);
    TargetX = Hero->PositionX + 2;
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(pickUps.empty());
    g_bAutoGetItem = true;
    Action(Hero, &Hero->Object, true);
    EXPECT_EQ(pickUps.size(), 1u);
}

TEST_F(ArrivalActionsTest, TalkStopsTheHeroAndClearsTheHandledNpc)
{
    Hero->WalkPurpose = 2;
    Hero->Walking = 1;
    TargetNpc = 9;
    Action(Hero, &Hero->Object, true);
    EXPECT_EQ(talks, std::vector<int>{9});
    EXPECT_EQ(TargetNpc, -1);
    EXPECT_EQ(Hero->Walking, 0);
    EXPECT_EQ(MouseUpdateTimeMax, 12);
}

TEST_F(ArrivalActionsTest, HitWithinReachOutsideSafeZones)
{
    CHARACTER& target = CharactersClient[7];
    target.Key = 321;
    target.Object.Position[0] = Hero->Object.Position[0] + 100.0f;
    target.Object.Position[1] = Hero->Object.Position[1];
    ActionTarget = 7;
    Hero->WalkPurpose = 3;
    Hero->SafeZone = 1;
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(hits.empty());
    Hero->SafeZone = 0;
    Action(Hero, &Hero->Object, true);
    EXPECT_EQ(hits, std::vector<std::uint16_t>{321});
    EXPECT_EQ(Hero->TargetIndex, 7);
}

struct ReplacementCase {
    const char* name;
    int skill;
    int normalised;
};

class SkillReplacementTest : public testing::TestWithParam<ReplacementCase> {};

TEST_P(SkillReplacementTest, ReplacesUntilNoEntry)
{
    EXPECT_EQ(NormaliseMasterSkill(GetParam().skill), GetParam().normalised) << GetParam().skill;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkillReplacementTest,
    testing::Values(ReplacementCase{"ThroughFourSeventy", 472, 469}, ReplacementCase{"TwoSteps", 566, 265},
                    ReplacementCase{"ToABaseSkill", 394, 2}, ReplacementCase{"FourSeventyItself", 470, 469},
                    ReplacementCase{"NoEntry", 26, 26}),
    [](const testing::TestParamInfo<ReplacementCase>& p) { return std::string(p.param.name); });

TEST(MovementSkillRoutineTest, ClassRoutinesBySkill)
{
    EXPECT_EQ(RoutineOfMovementSkill(NormaliseMasterSkill(394), 0), MovementSkillRoutine::Wizard);
    EXPECT_EQ(RoutineOfMovementSkill(47, 0), MovementSkillRoutine::None);
    EXPECT_EQ(RoutineOfMovementSkill(47, 7864), MovementSkillRoutine::Warrior);
    EXPECT_EQ(RoutineOfMovementSkill(26, 0), MovementSkillRoutine::Elf);
    EXPECT_EQ(RoutineOfMovementSkill(490, 0), MovementSkillRoutine::Knight);
    EXPECT_EQ(RoutineOfMovementSkill(NormaliseMasterSkill(566), 0), MovementSkillRoutine::Zevazuvazar);
}

}  // namespace
