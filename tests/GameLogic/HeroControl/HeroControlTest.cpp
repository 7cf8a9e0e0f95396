#include "GameLogic/HeroControl/HeroControl.h"

#include <cwchar>

#include "HeroControlFixture.h"

namespace {

using namespace GameLogic::HeroControl;

class HeroControlTest : public HeroControlFixture {
protected:
    void AgeLastWalk() { g_walkSendPacing.time = std::chrono::steady_clock::now() - std::chrono::seconds(1); }

    void WalkEast(int points)
    {
        Hero->Path.PathNum = static_cast<std::uint8_t>(points);
        for (int i = 0; i < points; ++i) {
            Hero->Path.PathX[i] = static_cast<std::uint8_t>(50 + i);
            Hero->Path.PathY[i] = 50;
        }
        SendMove(Hero, &Hero->Object);
        MouseUpdateTime = 0;
    }
};

struct ClickWaitCase {
    const char* name;
    int points;
    int frames;
};

class HeroClickWaitTest : public HeroControlTest, public testing::WithParamInterface<ClickWaitCase> {};

TEST_P(HeroClickWaitTest, NextClickWaitsItsFrames)
{
    WalkEast(GetParam().points);
    AgeLastWalk();
    MouseUpdateTime = GetParam().frames - 1;
    EXPECT_FALSE(ClickTaken());
    MouseUpdateTime = GetParam().frames;
    EXPECT_TRUE(ClickTaken());
}

INSTANTIATE_TEST_SUITE_P(Table, HeroClickWaitTest,
                         testing::Values(ClickWaitCase{"ThreePoints", 3, 5}, ClickWaitCase{"SixPoints", 6, 22}),
                         [](const testing::TestParamInfo<ClickWaitCase>& p) { return std::string(p.param.name); });

TEST_F(HeroControlTest, NoClickWithin300MillisecondsOfAWalk)
{
    WalkEast(2);
    MouseUpdateTime = 100;
    EXPECT_FALSE(ClickTaken());
    AgeLastWalk();
    EXPECT_TRUE(ClickTaken());
    s_bIgnoreHeldClickAfterNpcTalk = true;
    EXPECT_FALSE(ClickTaken());
}

TEST_F(HeroControlTest, CorrectedWalkSendsOneStopAtTheHerosTile)
{
    WalkEast(6);
    ASSERT_EQ(walks.size(), 1u);
    Hero->Walking = 0;  // the server put the hero elsewhere
    PlaceHero(52, 51);
    MoveHero();
    MoveHero();
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_EQ(walks[1].stepCount, 0);
    EXPECT_EQ(walks[1].x, 52);
    EXPECT_EQ(walks[1].y, 51);
}

TEST_F(HeroControlTest, WalkThatEndsOnTheWatchedTileSendsNoStop)
{
    WalkEast(6);
    Hero->Walking = 0;
    PlaceHero(55, 50);
    MoveHero();
    EXPECT_EQ(walks.size(), 1u);
    EXPECT_EQ(g_serverWalkWatch.active, 0);
}

TEST_F(HeroControlTest, ServerPlacementDropsTheWatch)
{
    WalkEast(6);
    Hero->Walking = 0;
    NoteHeroPlacedByServerForWalkWatch();
    MoveHero();
    EXPECT_EQ(walks.size(), 1u);
}

struct NpcDistanceCase {
    const char* name;
    float distance;
    bool talksAtOnce;
};

class NpcTalkDistanceTest : public HeroControlTest, public testing::WithParamInterface<NpcDistanceCase> {};

TEST_P(NpcTalkDistanceTest, AltarNpcTalkedToFromAfar)
{
    CHARACTER& npc = CharactersClient[5];
    npc.Object.Live = 1;
    npc.Object.Type = 1147;
    npc.Object.Position[0] = Hero->Object.Position[0] + GetParam().distance;
    npc.Object.Position[1] = Hero->Object.Position[1];
    WalkToNpc(5);
    EXPECT_EQ(Hero->WalkPurpose, 2);
    if (GetParam().talksAtOnce) {
        EXPECT_EQ(talks, std::vector<int>{5});
        EXPECT_TRUE(walks.empty());
    } else {
        EXPECT_TRUE(talks.empty());
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(Hero->Walking, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NpcTalkDistanceTest,
                         testing::Values(NpcDistanceCase{"At550", 550.0f, true},
                                         NpcDistanceCase{"At551", 551.0f, false}),
                         [](const testing::TestParamInfo<NpcDistanceCase>& p) { return std::string(p.param.name); });

TEST_F(HeroControlTest, GroundClickWalksThere)
{
    AgeLastWalk();
    GetHeroControlServices().pickGround = [](int& x, int& y) {
        x = 58;
        y = 53;
        return true;
    };
    MouseLButtonPush = true;
    MoveHero();
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(Hero->Walking, 1);
    EXPECT_EQ(Hero->WalkPurpose, 0);
    EXPECT_EQ(Hero->Path.PathX[Hero->Path.PathNum - 1], 58);
    EXPECT_FALSE(MouseLButtonPush);
}

TEST_F(HeroControlTest, GroundClickRenewsTheMarkerAndClosesAnEventChipDialog)
{
    AgeLastWalk();
    auto& s = GetHeroControlServices();
    s.pickGround = [](int& x, int& y) {
        x = 53;
        y = 53;
        return true;
    };
    std::vector<std::pair<int, int>> markers;
    s.renewGroundMarker = [&](int x, int y) { markers.emplace_back(x, y); };
    s.closeEventChipDialog = [] { return true; };
    MouseLButton = true;
    MoveHero();
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(markers, (std::vector<std::pair<int, int>>{{53, 53}}));
    EXPECT_EQ(MouseUpdateTimeMax, 6);
    EXPECT_FALSE(MouseLButton);
}

TEST_F(HeroControlTest, RightClickOffersTheSelectedNameAsAFriend)
{
    std::wstring offered;
    GetHeroControlServices().offerFriendName = [&](const wchar_t* name) { offered = name; };
    std::wcscpy(CharactersClient[9].Name, L"wanderer");
    SelectedCharacter = 9;
    MouseRButtonPush = true;
    MoveHero();
    MouseRButtonPush = false;
    EXPECT_EQ(offered, L"wanderer");
}

TEST_F(HeroControlTest, MapChangeHoldSkipsTheFrame)
{
    AgeLastWalk();
    GetHeroControlServices().pickGround = [](int& x, int& y) {
        x = 58;
        y = 53;
        return true;
    };
    LoadingWorld = 40;
    MouseLButtonPush = true;
    MoveHero();
    EXPECT_EQ(LoadingWorld, 39);
    EXPECT_TRUE(walks.empty());
}

}  // namespace
