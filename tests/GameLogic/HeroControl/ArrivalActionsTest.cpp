#include "GameLogic/HeroControl/ArrivalActions.h"

#include "Gameplay/Hero/HeroActions.h"
#include "HeroControlFixture.h"
#include "World/MapManager/MapManager.h"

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

namespace {

using namespace GameLogic::HeroControl;

struct ObjectUseCase {
    const char* name;
    int world;
    int type;
    bool siege;
    bool master;
    bool revuzuz;
    ObjectUse use;
};

class WorldObjectUseTest : public testing::TestWithParam<ObjectUseCase> {};

TEST_P(WorldObjectUseTest, ByWorldAndType)
{
    const auto& c = GetParam();
    EXPECT_EQ(UseOfWorldObject(c.world, c.type, c.siege, c.master, c.revuzuz), c.use)
        << "world " << c.world << " type " << c.type;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldObjectUseTest,
    testing::Values(ObjectUseCase{"SeatInWorld0", 0, 6, false, false, false, ObjectUse::Seat},
                    ObjectUseCase{"AngledSeatInWorld0", 0, 145, false, false, false, ObjectUse::SeatWithAngle},
                    ObjectUseCase{"PoseInWorld0", 0, 133, false, false, false, ObjectUse::PoseWithAngle},
                    ObjectUseCase{"SpecialInWorld3", 3, 38, false, false, false, ObjectUse::Special},
                    ObjectUseCase{"SameTypeElsewhere", 4, 38, false, false, false, ObjectUse::Nothing},
                    ObjectUseCase{"ThroneNeedsTheMaster", 40, 77, true, false, false, ObjectUse::Nothing},
                    ObjectUseCase{"ThroneOfTheMaster", 40, 77, true, true, false, ObjectUse::SeatWithAngle},
                    ObjectUseCase{"StageSeat", 40, 3, false, false, true, ObjectUse::Seat},
                    ObjectUseCase{"World51", 51, 103, false, false, false, ObjectUse::SeatWithAngle},
                    ObjectUseCase{"World79", 79, 67, false, false, false, ObjectUse::PoseWithAngle}),
    [](const testing::TestParamInfo<ObjectUseCase>& p) { return std::string(p.param.name); });

class WorldObjectArrivalTest : public HeroControlFixture {
protected:
    void SetUp() override
    {
        HeroControlFixture::SetUp();
        gMapManager.WorldActive = 0;
        auto& s = GetHeroControlServices();
        s.sendAnimation = [this](std::uint8_t, std::uint8_t code) { actions.push_back(code); };
        s.playSound = [this](int sound, OBJECT&) { sounds.push_back(sound); };
        Hero->WalkPurpose = 4;
        TargetX = Hero->PositionX + 1;
        TargetY = Hero->PositionY;
        TargetAngle = 90.0f;
    }
    void TearDown() override
    {
        gMapManager.WorldActive = -1;
        HeroControlFixture::TearDown();
    }
    std::vector<int> actions;
    std::vector<int> sounds;
};

TEST_F(WorldObjectArrivalTest, SeatWalksOntoTheTileSitsAndPlaysTheSound)
{
    TargetType = 145;
    Action(Hero, &Hero->Object, true);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].x, TargetX);
    EXPECT_EQ(walks[0].stepCount, 0);
    EXPECT_FLOAT_EQ(Hero->Object.Angle[2], 90.0f);
    EXPECT_EQ(actions, std::vector<int>{128});
    EXPECT_EQ(sounds, std::vector<int>{30});
}

TEST_F(WorldObjectArrivalTest, MountedHeroOutsideSafeZonesOnlyWalksToTheSeat)
{
    TargetType = 6;
    GetHeroControlServices().ridesMount = [] { return true; };
    Action(Hero, &Hero->Object, true);
    EXPECT_EQ(walks.size(), 1u);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(WorldObjectArrivalTest, SpecialObjectTurnsTheHeroWithoutMovingIt)
{
    gMapManager.WorldActive = 3;
    TargetType = 38;
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(walks.empty());
    EXPECT_EQ(actions, std::vector<int>{130});
    EXPECT_FLOAT_EQ(Hero->Object.Angle[2], 90.0f);
}

TEST_F(WorldObjectArrivalTest, FarObjectsAreNotUsed)
{
    TargetType = 6;
    TargetX = Hero->PositionX + 2;
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(walks.empty());
}

}  // namespace

namespace {

using namespace GameLogic::HeroControl;

class MovementSkillArrivalTest : public HeroControlFixture {
protected:
    void SetUp() override
    {
        HeroControlFixture::SetUp();
        auto& s = GetHeroControlServices();
        s.skillDistance = [](int) { return 3.0f; };
        s.castClassSkill = [this](int routine, CHARACTER&, OBJECT&, int skill, float) {
            casts.emplace_back(routine, skill);
        };
        CHARACTER& target = CharactersClient[6];
        target.Object.Live = 1;
        Hero->WalkPurpose = 5;
        g_MovementSkill = MovementSkill{0, 394, 6};
    }
    void PlaceTarget(float tiles)
    {
        CharactersClient[6].Object.Position[0] = Hero->Object.Position[0] + tiles * 100.0f;
        CharactersClient[6].Object.Position[1] = Hero->Object.Position[1];
    }
    std::vector<std::pair<int, int>> casts;
};

TEST_F(MovementSkillArrivalTest, WithinRangeTheReplacedSkillIsCast)
{
    PlaceTarget(2.0f);
    Action(Hero, &Hero->Object, true);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0], std::make_pair(static_cast<int>(MovementSkillRoutine::Wizard), 2));
}

TEST_F(MovementSkillArrivalTest, OutOfRangeTheHeroWalksLocallyWithoutARequest)
{
    PlaceTarget(8.0f);
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(casts.empty());
    EXPECT_EQ(Hero->Walking, 1);
    EXPECT_TRUE(walks.empty());
}

TEST_F(MovementSkillArrivalTest, DeadTargetsAndSafeZonesCastNothing)
{
    PlaceTarget(2.0f);
    CharactersClient[6].DeathTime = 1.0f;
    Action(Hero, &Hero->Object, true);
    CharactersClient[6].DeathTime = 0.0f;
    Hero->SafeZone = 1;
    Action(Hero, &Hero->Object, true);
    EXPECT_TRUE(casts.empty());
}

TEST_F(MovementSkillArrivalTest, SkillFromTheListSlot)
{
    PlaceTarget(2.0f);
    CharacterAttribute->Skill[4] = 26;
    g_MovementSkill = MovementSkill{1, 4, 6};
    Action(Hero, &Hero->Object, true);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].first, static_cast<int>(MovementSkillRoutine::Elf));
}

}  // namespace
