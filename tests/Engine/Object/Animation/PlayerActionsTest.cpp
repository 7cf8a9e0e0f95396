#include "Engine/Object/Animation/PlayerActions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimationTestFixture.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace AnimationTest {
namespace {

using Engine::Object::ItemModel;

struct Look {
    int cls = 0;
    int right = -1;
    int left = -1;
    bool safe = false;
    int world = 0;
    int mount = -1;
    int wing = -1;
    float runTime = 0.0f;
};

void Dress(CHARACTER* c, const Look& look)
{
    c->Class = static_cast<std::uint8_t>(look.cls);
    c->Weapons[0].Type = static_cast<std::int16_t>(look.right);
    c->Weapons[1].Type = static_cast<std::int16_t>(look.left);
    c->SafeZone = look.safe ? 1 : 0;
    c->Companion.Type = static_cast<std::int16_t>(look.mount);
    c->Wing.Type = static_cast<std::int16_t>(look.wing);
    c->RunTime = look.runTime;
    gMapManager.WorldActive = look.world;
}

struct ActionCase {
    const char* name;
    Look look;
    int expected;
};

std::string CaseName(const testing::TestParamInfo<ActionCase>& info)
{
    return info.param.name;
}

class StandActionTest : public AnimationFixture, public testing::WithParamInterface<ActionCase> {};

TEST_P(StandActionTest, ChoosesTheStandAction)
{
    const ActionCase& tc = GetParam();
    CHARACTER* c = Make(3, kPlayerModelType);
    Dress(c, tc.look);
    c->Object.CurrentAction = 200;
    SetPlayerStop(c);
    EXPECT_EQ(c->Object.CurrentAction, tc.expected) << tc.name;
    EXPECT_EQ(c->TurnStandAction, tc.expected);
    EXPECT_EQ(c->RunTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandActionTest,
    testing::Values(ActionCase{"KnightUnarmed", {0}, 1}, ActionCase{"Class2Unarmed", {2}, 2},
                    ActionCase{"Class5Unarmed", {5}, 3}, ActionCase{"Class6Unarmed", {6}, 283},
                    ActionCase{"OneHandedSword", {1, kSword}, 4},
                    ActionCase{"SwordInSafeZoneIsUnarmed", {1, kSword, -1, true}, 1},
                    ActionCase{"SwordInSafeZoneOfDederUvover", {1, kSword, -1, true, 12}, 4},
                    ActionCase{"TwoHandedSword", {1, kTwoHandedSword}, 5},
                    ActionCase{"SpecialSword", {1, kSpecialSword}, 142},
                    ActionCase{"Spear", {1, kSpear}, 4}, ActionCase{"Staff", {1, kStaff}, 4},
                    ActionCase{"Bow", {3, -1, kBow}, 8}, ActionCase{"Crossbow", {3, kCrossbow}, 9},
                    ActionCase{"Wings", {0, -1, -1, false, 0, -1, kWing}, 11},
                    ActionCase{"WingsWithCrossbow", {0, kCrossbow, -1, false, 0, -1, kWing}, 12},
                    ActionCase{"FlyingWorld", {0, -1, -1, false, 7}, 11},
                    ActionCase{"MountUnarmed", {0, -1, -1, false, 0, ItemModel(13, 2)}, 13},
                    ActionCase{"MountArmed", {0, kSword, -1, false, 0, ItemModel(13, 3)}, 14},
                    ActionCase{"MountArmedClass6", {6, kSword, -1, false, 0, ItemModel(13, 3)}, 261},
                    ActionCase{"MountInSafeZoneCountsAsUnmounted", {0, -1, -1, true, 0, ItemModel(13, 2)}, 1},
                    ActionCase{"Item13_4Mount", {0, -1, -1, false, 0, ItemModel(13, 4)}, 78},
                    ActionCase{"Item13_37Both", {0, kSword, kSword, false, 0, ItemModel(13, 37)}, 123},
                    ActionCase{"Item13_37LeftOnlyClass6", {6, -1, kSword, false, 0, ItemModel(13, 37)}, 277},
                    ActionCase{"Class7Unarmed", {7}, 284}, ActionCase{"Class7Spear", {7, kSpear}, 285},
                    ActionCase{"Class7UnarmedInVuzavUduroz", {7, -1, -1, false, 18}, 1}),
    CaseName);

class WalkActionTest : public AnimationFixture, public testing::WithParamInterface<ActionCase> {};

TEST_P(WalkActionTest, ChoosesTheWalkAction)
{
    const ActionCase& tc = GetParam();
    CHARACTER* c = Make(3, kPlayerModelType);
    Dress(c, tc.look);
    SetPlayerWalk(c);
    EXPECT_EQ(c->Object.CurrentAction, tc.expected) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WalkActionTest,
    testing::Values(ActionCase{"Unarmed", {0}, 15}, ActionCase{"UnarmedClass2", {2}, 16},
                    ActionCase{"UnarmedRunning", {0, -1, -1, false, 0, -1, -1, 45.0f}, 25},
                    ActionCase{"Sword", {1, kSword}, 17}, ActionCase{"TwoHanded", {1, kTwoHandedSword}, 18},
                    ActionCase{"SpecialSword", {1, kSpecialSword}, 143},
                    ActionCase{"SpecialSwordRunning", {1, kSpecialSword, -1, false, 0, -1, -1, 45.0f}, 144},
                    ActionCase{"DualRunning", {1, kSword, kMace, false, 0, -1, -1, 45.0f}, 27},
                    ActionCase{"DualRunningClass6", {6, kSword, kMace, false, 0, -1, -1, 45.0f}, 25},
                    ActionCase{"Spear", {1, kSpear}, 20}, ActionCase{"Bow", {3, -1, kBow}, 15},
                    ActionCase{"Crossbow", {3, kCrossbow}, 22},
                    ActionCase{"CrossbowRunning", {3, kCrossbow, -1, false, 0, -1, -1, 45.0f}, 31},
                    ActionCase{"SafeZoneIsUnarmed", {1, kSword, -1, true}, 15},
                    ActionCase{"Wings", {0, -1, -1, false, 0, -1, kWing}, 34},
                    ActionCase{"FlyingWorld", {0, -1, -1, false, 67}, 24},
                    ActionCase{"Mount", {0, -1, -1, false, 0, ItemModel(13, 2)}, 36},
                    ActionCase{"MountArmedClass6", {6, kSword, -1, false, 0, ItemModel(13, 2)}, 260},
                    ActionCase{"Item13_4", {0, -1, -1, false, 0, ItemModel(13, 4)}, 79},
                    ActionCase{"Class7Spear", {7, kSpear}, 287}),
    CaseName);

class AttackActionTest : public AnimationFixture, public testing::WithParamInterface<ActionCase> {};

TEST_P(AttackActionTest, ChoosesTheAttackAction)
{
    const ActionCase& tc = GetParam();
    CHARACTER* c = Make(3, kPlayerModelType);
    Dress(c, tc.look);
    SetPlayerAttack(c);
    EXPECT_EQ(c->Object.CurrentAction, tc.expected) << tc.name;
    EXPECT_EQ(c->AttackCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttackActionTest,
    testing::Values(ActionCase{"Unarmed", {0}, 38}, ActionCase{"TwoHanded", {1, kTwoHandedSword}, 43},
                    ActionCase{"SpecialSword", {1, kSpecialSword}, 145}, ActionCase{"Sword", {1, kSword}, 39},
                    ActionCase{"Spear", {1, kSpear}, 47}, ActionCase{"Bow", {3, -1, kBow}, 50},
                    ActionCase{"BowWithWings", {3, -1, kBow, false, 0, -1, kWing}, 52},
                    ActionCase{"Crossbow", {3, kCrossbow}, 51},
                    ActionCase{"Item13_4", {0, kSword, -1, false, 0, ItemModel(13, 4)}, 84},
                    ActionCase{"MountTwoHanded", {0, kTwoHandedSword, -1, false, 0, ItemModel(13, 2)}, 55},
                    ActionCase{"Item13_37Unarmed", {0, -1, -1, false, 0, ItemModel(13, 37)}, 90},
                    ActionCase{"Item13_37Class4", {4, kSword, -1, false, 0, ItemModel(13, 37)}, 93},
                    ActionCase{"Class7Unarmed", {7}, 289}, ActionCase{"Class7Spear", {7, kSpear}, 290},
                    ActionCase{"Class7SpearOnItem13_37", {7, kSpear, -1, false, 0, ItemModel(13, 37)}, 292}),
    CaseName);

using PlayerActionsTest = AnimationFixture;

TEST_F(PlayerActionsTest, DualWieldingCyclesByAttackCount)
{
    CHARACTER* c = Make(3, kPlayerModelType, 1);
    c->Weapons[0].Type = kSword;
    c->Weapons[1].Type = kMace;
    std::vector<int> actions;
    for (int i = 0; i < 5; ++i) {
        SetPlayerAttack(c);
        actions.push_back(c->Object.CurrentAction);
    }
    EXPECT_EQ(actions, (std::vector<int>{39, 41, 40, 42, 39}));
}

TEST_F(PlayerActionsTest, WalkSpeedsApplyToTheSharedBody)
{
    CHARACTER* fast = Make(3, kPlayerModelType, 6);
    fast->Object.Buff.RegisterBuff(56);
    SetPlayerWalk(fast);
    EXPECT_FLOAT_EQ(PlaySpeed(15), 0.32f * 0.5f);
    EXPECT_FLOAT_EQ(PlaySpeed(30), 0.28f * 0.5f);
    EXPECT_FLOAT_EQ(PlaySpeed(288), 0.15f);
    CHARACTER* plain = Make(4, kPlayerModelType, 0);
    SetPlayerWalk(plain);
    EXPECT_FLOAT_EQ(PlaySpeed(15), 0.33f);
    EXPECT_FLOAT_EQ(PlaySpeed(288), 0.3f);
    EXPECT_FLOAT_EQ(PlaySpeed(32), 0.76f);
}

TEST_F(PlayerActionsTest, RunTimeGrowsForFastClassesAndResetsInSafeZones)
{
    CHARACTER* c = Make(3, kPlayerModelType, 3);
    for (int i = 0; i < 40; ++i)
        SetPlayerWalk(c);
    EXPECT_EQ(c->RunTime, 40.0f);
    EXPECT_EQ(c->Object.CurrentAction, 25);
    CHARACTER* slow = Make(4, kPlayerModelType, 0);
    SetPlayerWalk(slow);
    EXPECT_EQ(slow->RunTime, 0.0f);
    slow->BodyParts[BODYPART_BOOTS].Level = 5;
    SetPlayerWalk(slow);
    EXPECT_EQ(slow->RunTime, 1.0f);
    slow->SafeZone = 1;
    SetPlayerWalk(slow);
    EXPECT_EQ(slow->RunTime, 0.0f);
}

struct SpeedCase {
    const char* name;
    int attackSpeed;
    int magicSpeed;
    int action;
    float expected;
};

class AttackSpeedTest : public AnimationFixture, public testing::WithParamInterface<SpeedCase> {};

TEST_P(AttackSpeedTest, WritesPlaySpeeds)
{
    const SpeedCase& tc = GetParam();
    CharacterAttribute->AttackSpeed = static_cast<std::uint16_t>(tc.attackSpeed);
    CharacterAttribute->MagicSpeed = static_cast<std::uint16_t>(tc.magicSpeed);
    SetAttackSpeed();
    EXPECT_NEAR(PlaySpeed(tc.action), tc.expected, 1e-5f) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, AttackSpeedTest,
                         testing::Values(SpeedCase{"Unarmed100", 100, 0, 38, (0.4f + 0.6f)},
                                         SpeedCase{"CappedAt400", 400, 0, 38, (0.8f + 0.6f) * 2.1f},
                                         SpeedCase{"Above200", 250, 0, 40, (0.8f + 0.25f) * 1.5f},
                                         SpeedCase{"Magic200", 0, 200, 150, (0.8f + 0.25f)},
                                         SpeedCase{"Magic201", 0, 201, 150, (0.8f + 0.25f) * 1.01f},
                                         SpeedCase{"MagicCap", 0, 900, 146, (0.4f + 0.29f) * 3.4999998f},
                                         SpeedCase{"SlowG", 100, 0, 282, 0.45f},
                                         SpeedCase{"FastH", 300, 0, 247, 0.8f * 2.0f},
                                         SpeedCase{"Fixed", 0, 0, 66, 0.38f},
                                         SpeedCase{"Extended", 100, 0, 289, 1.0f}),
                         CaseNameOf{});

TEST_F(PlayerActionsTest, ShockWithoutDamageChangesNothing)
{
    CHARACTER* c = Make(3, kPlayerModelType, 0);
    c->Object.CurrentAction = 1;
    SetPlayerShock(c, 0);
    EXPECT_EQ(c->Object.CurrentAction, 1);
    EXPECT_TRUE(Engine::Object::AnimationCallLog().empty());
    c->DeathTime = 1.0f;
    SetPlayerShock(c, 50);
    EXPECT_EQ(c->Object.CurrentAction, 1);
}

TEST_F(PlayerActionsTest, ShockPlaysHitSoundsInTheRestartFrame)
{
    CHARACTER* c = Make(3, kPlayerModelType, 2);
    c->Walking = 1;
    SetPlayerShock(c, 10);
    EXPECT_EQ(c->Object.CurrentAction, 230);
    EXPECT_EQ(c->Walking, 0);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"PlayMonsterSound", "PlayBuffer", "PlayMoment"}));
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_TRUE(Sounds()[0] == 109 || Sounds()[0] == 110);
    Engine::Object::ClearAnimationCallLog();
    c->Object.AnimationFrame = 2.0f;
    SetPlayerShock(c, 10);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PlayerActionsTest, AttackingMonsterKeepsItsAttackWhenHit)
{
    CHARACTER* m = Make(5, 900);
    m->Object.CurrentAction = 3;
    SetPlayerShock(m, 10);
    EXPECT_EQ(m->Object.CurrentAction, 3);
    m->Object.CurrentAction = 2;
    SetPlayerShock(m, 10);
    EXPECT_EQ(m->Object.CurrentAction, 5);
    EXPECT_EQ(CallNames()[0], "OnAttackEnded");
}

TEST_F(PlayerActionsTest, DyingTwicePlaysTheDeathSoundOnce)
{
    CHARACTER* c = Make(3, kPlayerModelType, 4);
    SetPlayerDie(c);
    SetPlayerDie(c);
    EXPECT_EQ(c->Object.CurrentAction, 231);
    EXPECT_EQ(Sounds(), (std::vector<int>{455}));
    EXPECT_FLOAT_EQ(c->Object.AnimationFrame, 0.001f);
}

TEST_F(PlayerActionsTest, HeroDeathEmptiesLife)
{
    CharacterAttribute->Life = 40;
    SetPlayerDie(Hero);
    EXPECT_EQ(CharacterAttribute->Life, 0u);
}

TEST_F(PlayerActionsTest, DisguisedPlayerVanishesWithEffects)
{
    CHARACTER* c = Make(3, kPlayerModelType, 0);
    c->Object.SubType = 246;
    SetPlayerDie(c);
    EXPECT_FALSE(c->Object.Live);
    const auto names = CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "CreateEffect"), 11);
    EXPECT_EQ(Sounds(), (std::vector<int>{124}));
}

TEST_F(PlayerActionsTest, EventMapBodiesFall)
{
    gMapManager.WorldActive = 39;
    Engine::Object::GetAnimationServices().eventDirectionState = [] { return 2; };
    CHARACTER* m = Make(5, 790);
    SetPlayerDie(m);
    EXPECT_EQ(m->Object.CurrentAction, 1);
    EXPECT_TRUE(Engine::Object::MotionStateOf(*m).falling);
    EXPECT_EQ(m->Object.Angle[0], -4.0f);
}

TEST_F(PlayerActionsTest, StandOnBuff26ReportsTheAction)
{
    CHARACTER* c = Make(3, kPlayerModelType, 0);
    c->Object.Buff.RegisterBuff(26);
    SetPlayerStop(c);
    EXPECT_EQ(c->Object.CurrentAction, 238);
    SetPlayerStop(c);
    const auto names = CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "SendRequestAction"), 1);
}

TEST_F(PlayerActionsTest, MagicAndTeleport)
{
    CHARACTER* wizard = Make(3, kPlayerModelType, 0);
    SetPlayerMagic(wizard);
    EXPECT_TRUE(wizard->Object.CurrentAction == 146 || wizard->Object.CurrentAction == 147);
    CHARACTER* summoner = Make(4, kPlayerModelType, 5);
    summoner->NoTargetAttack = 1;
    SetPlayerMagic(summoner);
    EXPECT_EQ(summoner->Object.CurrentAction, 150);
    EXPECT_EQ(summoner->NoTargetAttack, 0);
    SetPlayerTeleport(summoner);
    EXPECT_EQ(summoner->Object.CurrentAction, 151);
    CHARACTER* m = Make(5, 900);
    SetPlayerTeleport(m);
    EXPECT_EQ(m->Object.CurrentAction, 5);
}

TEST_F(PlayerActionsTest, HighBowAttack)
{
    CHARACTER* c = Make(3, kPlayerModelType, 3);
    const int before = c->Object.CurrentAction;
    SetPlayerHighBowAttack(c);
    EXPECT_EQ(c->AttackCount, 1);
    EXPECT_EQ(c->Object.CurrentAction, before);
    c->Weapons[0].Type = kCrossbow;
    c->Wing.Type = kWing;
    SetPlayerHighBowAttack(c);
    EXPECT_EQ(c->Object.CurrentAction, 133);
}

TEST_F(PlayerActionsTest, VozuveTypeFromOptionByte)
{
    CHARACTER* c = Make(3, kPlayerModelType);
    const int expected[] = {1, 0, 2, 1, 3, 1};
    for (int option = 0; option < 6; ++option) {
        c->Companion.ExcellentFlag = static_cast<std::uint8_t>(option);
        EXPECT_EQ(GetVozuveType(c), expected[option]) << option;
    }
}

TEST_F(PlayerActionsTest, ActionQueryReadsTheCharacter)
{
    CHARACTER* c = Make(3, kPlayerModelType, 9);
    c->Weapons[0].Type = kSword;
    c->Companion.Type = ItemModel(13, 4);
    gMapManager.WorldActive = 53;
    const auto q = Engine::Object::ActionQueryOf(c);
    EXPECT_EQ(q.rightWeapon, kSword);
    EXPECT_EQ(q.leftWeapon, -1);
    EXPECT_EQ(q.ridingKind, 3);
    EXPECT_TRUE(q.inVuzavUduroz);
    EXPECT_TRUE(q.extendedActions);
}

}  // namespace
}  // namespace AnimationTest
