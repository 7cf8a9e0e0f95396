#include "Engine/Object/Animation/StopActions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace AnimationTest {
namespace {

using StopActionsTest = AnimationFixture;

struct EndCase {
    const char* name;
    int ended;
    int expected;
};

class PlayerEndTest : public AnimationFixture, public testing::WithParamInterface<EndCase> {};

TEST_P(PlayerEndTest, PicksTheNextAction)
{
    const EndCase& tc = GetParam();
    CHARACTER* c = Make(3, kPlayerModelType, 0);
    c->Object.CurrentAction = static_cast<std::uint16_t>(tc.ended);
    c->Object.AnimationFrame = 5.0f;
    PlayerStopAnimationSetting(c, &c->Object);
    EXPECT_EQ(c->Object.CurrentAction, tc.expected) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerEndTest,
                         testing::Values(EndCase{"AttackReturnsToStand", 39, 1}, EndCase{"WalkKeepsLooping", 15, 15},
                                         EndCase{"RunKeepsLooping", 25, 25}, EndCase{"HitReturnsToStand", 230, 1},
                                         EndCase{"MountWalkLoops", 259, 259}, EndCase{"ExtraActionLoops", 287, 287},
                                         EndCase{"ExtraAttackReturns", 289, 1}),
                         CaseNameOf{});

TEST_F(StopActionsTest, ActionSeventyTwoRestartsItsFrame)
{
    CHARACTER* c = Make(3, kPlayerModelType, 0);
    c->Object.CurrentAction = 72;
    c->Object.AnimationFrame = 9.0f;
    PlayerStopAnimationSetting(c, &c->Object);
    EXPECT_EQ(c->Object.CurrentAction, 72);
    EXPECT_EQ(c->Object.AnimationFrame, 0.0f);
}

TEST_F(StopActionsTest, DeathBloodIsCreatedOnce)
{
    CHARACTER* player = Make(3, kPlayerModelType, 0);
    player->Object.CurrentAction = 231;
    CHARACTER* monster = Make(4, 900);
    monster->Object.CurrentAction = 6;
    for (int i = 0; i < 3; ++i) {
        PlayerStopAnimationSetting(player, &player->Object);
        EtcStopAnimationSetting(monster, &monster->Object);
    }
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"CreateBlood", "CreateBlood"}));
    EXPECT_EQ(monster->Object.CurrentAction, 6);
}

struct MonsterCase {
    const char* name;
    int type;
    int ended;
    int expected;
};

class MonsterEndTest : public AnimationFixture, public testing::WithParamInterface<MonsterCase> {};

TEST_P(MonsterEndTest, ReturnsToIdleOrStays)
{
    const MonsterCase& tc = GetParam();
    CHARACTER* m = Make(4, tc.type);
    m->Object.CurrentAction = static_cast<std::uint16_t>(tc.ended);
    EtcStopAnimationSetting(m, &m->Object);
    EXPECT_EQ(m->Object.CurrentAction, tc.expected) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, MonsterEndTest,
                         testing::Values(MonsterCase{"AttackEndsToIdle", 900, 3, 0},
                                         MonsterCase{"ActionTwoStays", 900, 2, 2},
                                         MonsterCase{"HitEndsToIdle", 900, 5, 0},
                                         MonsterCase{"ActionSevenStays", 900, 7, 7},
                                         MonsterCase{"ActionSevenOf798ToIdle", 798, 7, 0},
                                         MonsterCase{"Model233GoesToOne", 233, 0, 1}),
                         CaseNameOf{});

TEST_F(StopActionsTest, EndedMonsterAttackIsReported)
{
    CHARACTER* m = Make(4, 900);
    m->Object.CurrentAction = 3;
    EtcStopAnimationSetting(m, &m->Object);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"OnAttackEnded"}));
}

TEST_F(StopActionsTest, Model1152NeverRepeatsActionOne)
{
    CHARACTER* m = Make(4, 1152);
    int previous = 0;
    int ones = 0;
    for (int i = 0; i < 400; ++i) {
        EtcStopAnimationSetting(m, &m->Object);
        const int now = m->Object.CurrentAction;
        EXPECT_FALSE(previous == 1 && now == 1) << "step " << i;
        ones += now == 1 ? 1 : 0;
        previous = now;
    }
    EXPECT_GT(ones, 0);
}

struct IdleCase {
    const char* name;
    int type;
    std::set<int> allowed;
};

class RandomIdleTest : public AnimationFixture, public testing::WithParamInterface<IdleCase> {};

TEST_P(RandomIdleTest, StaysInItsSet)
{
    const IdleCase& tc = GetParam();
    CHARACTER* m = Make(4, tc.type);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        EtcStopAnimationSetting(m, &m->Object);
        seen.insert(m->Object.CurrentAction);
    }
    EXPECT_EQ(seen, tc.allowed) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, RandomIdleTest,
                         testing::Values(IdleCase{"Model1084", 1084, {0, 1, 2}},
                                         IdleCase{"Model1167", 1167, {0, 1, 2, 3}},
                                         IdleCase{"Model1189", 1189, {0, 1, 2}},
                                         IdleCase{"OtherModel", 1200, {0, 1}}),
                         CaseNameOf{});

TEST_F(StopActionsTest, PlayerNpcGesturesAndTalks)
{
    Engine::Object::GetAnimationServices().playerNpcLineAtStop = [](int world, bool changed) {
        return std::optional<std::wstring>(std::wstring(600, changed ? L'y' : L'n') + std::to_wstring(world));
    };
    CHARACTER* npc = Make(6, kPlayerModelType);
    npc->Object.Kind = 4;
    npc->Object.CurrentAction = 5;
    PlayerNpcStopAnimationSetting(npc, &npc->Object);
    EXPECT_EQ(npc->Object.CurrentAction, 1);
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"CreateChat"}));
    EXPECT_EQ(Engine::Object::AnimationCallLog()[0].args[1], 511.0);
    std::set<int> gestures;
    for (int i = 0; i < 400; ++i) {
        npc->Object.CurrentAction = 1;
        PlayerNpcStopAnimationSetting(npc, &npc->Object);
        gestures.insert(npc->Object.CurrentAction);
    }
    EXPECT_EQ(gestures, (std::set<int>{1, 191, 193, 199, 205}));
}

TEST_F(StopActionsTest, StandingNpcsSayTheirLines)
{
    CHARACTER* npc = Make(6, 1089);
    npc->Object.Kind = 4;
    CHARACTER* monster = Make(7, 1089);
    for (int i = 0; i < 50; ++i) {
        OnlyNpcChatProcess(npc, &npc->Object);
        OnlyNpcChatProcess(monster, &monster->Object);
    }
    const auto names = CallNames();
    EXPECT_GT(names.size(), 5u);
    for (const auto& call : Engine::Object::AnimationCallLog())
        EXPECT_EQ(call.args[0], 6.0);
}

TEST_F(StopActionsTest, LongStandInVuzavUdurozReportsTheTile)
{
    Engine::Object::ResetStopTimeForTests();
    gMapManager.WorldActive = 18;
    Hero->PositionX = 10;
    Hero->PositionY = 20;
    TerrainWall[20 * 256 + 10] = 8;
    WorldTime = 1000.0;
    CalcStopTime();
    WorldTime = 1000.0 + 9.0e6;
    CalcStopTime();
    EXPECT_TRUE(CallNames().empty());
    WorldTime = 1000.0 + 1.0e7;
    CalcStopTime();
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"SendVuzavUdurozPositionSet"}));
    EXPECT_EQ(Engine::Object::AnimationCallLog()[0].args, (std::vector<double>{10.0, 20.0}));
    WorldTime = 1000.0 + 1.5e7;
    CalcStopTime();
    EXPECT_EQ(CallNames().size(), 1u);
    WorldTime = 0.0;
}

}  // namespace
}  // namespace AnimationTest
