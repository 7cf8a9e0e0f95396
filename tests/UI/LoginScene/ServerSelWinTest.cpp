// The server list through its shipped document: groups and servers from a
// list the test fills, test-server groups, the cap of 20 buttons, picking a
// server (refused with message 99 when full), reconnecting first when the
// connect server is gone, and lists the data does not describe.

#include "UI/LoginScene/ServerSelWin.h"

#include <gtest/gtest.h>

#include "LoginSceneFixture.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/LoginMainWin.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneWindows.h"

namespace {

class ServerSelWinTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        UI::Chat::ClearSystemLines();
        Start();
    }

    /// Groups 1..3 (one a test server), each with servers at the given loads.
    static void ThreeGroups()
    {
        ServerList({{1, "Amber", false}, {2, "Birch", true}, {3, "Cedar", false}},
                   {{20, 10}, {21, 99}, {22, 100}, {23, 200}, {40, 5}, {60, 0}});
    }

    void ListArrives()
    {
        UI::LoginScene::ServerListReceived();
        Frame();
    }

    static std::vector<std::string> GroupLabels()
    {
        std::vector<std::string> labels;
        for (const auto& group : g_ServerSelWin.Model().groups)
            labels.push_back(group.label + "@" + std::to_string(group.btn_pos));
        return labels;
    }
};

TEST_F(ServerSelWinTest, ListArrivalShowsTheGroupsAndTheTitle)
{
    ThreeGroups();
    ListArrives();
    EXPECT_TRUE(g_ServerSelWin.IsVisible());
    EXPECT_TRUE(g_LoginMainWin.IsVisible());
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(g_ServerSelWin.Document()));
    EXPECT_EQ(GroupLabels(), (std::vector<std::string>{"Amber@1", "Birch@0", "Cedar@2"}));
    EXPECT_FALSE(g_ServerSelWin.Model().server_list_visible);
    EXPECT_EQ(Rows(g_ServerSelWin.Document(), ".server-group").size(), 3u);
}

TEST_F(ServerSelWinTest, OnlyTheFirstTestServerGroupGetsAButton)
{
    ServerList({{1, "T1", true}, {2, "T2", true}, {3, "A", false}, {4, "B", false}, {5, "C", false}},
               {{20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}});
    ListArrives();
    EXPECT_EQ(GroupLabels(), (std::vector<std::string>{"T1@0", "A@1", "B@2", "C@3"}));
    CServerGroup* second = nullptr;
    (void)CServerListManager::GetInstance()->FindServer(40, second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->buttonPosition, -1);
}

TEST_F(ServerSelWinTest, TwentyGroupsAtMost)
{
    std::vector<std::tuple<int, std::string, bool>> groups;
    std::vector<std::pair<int, int>> servers;
    for (int id = 1; id <= 25; ++id) {
        groups.emplace_back(id, "G" + std::to_string(id), false);
        servers.emplace_back(id * 20, 0);
    }
    ServerList(groups, servers);
    ListArrives();
    ASSERT_EQ(g_ServerSelWin.Model().groups.size(), 20u);
    EXPECT_EQ(g_ServerSelWin.Model().groups.back().btn_pos, 20);
    CServerGroup* late = nullptr;
    (void)CServerListManager::GetInstance()->FindServer(25 * 20, late);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->buttonPosition, -1);
    // A pick that resumes for an unlisted group does nothing.
    g_ServerSelWin.ResumeServerPick(25 * 20);
    EXPECT_TRUE(road.infoRequests.empty());
}

TEST_F(ServerSelWinTest, ChoosingAGroupListsItsServersWithTheNextList)
{
    ThreeGroups();
    ListArrives();
    Click(Rows(g_ServerSelWin.Document(), ".server-group").at(0));  // "Amber", button position 1
    Frame();
    EXPECT_EQ(g_ServerSelWin.SelectedGroupPos(), 1);
    EXPECT_TRUE(g_ServerSelWin.Model().groups[0].checked);
    EXPECT_TRUE(g_ServerSelWin.Model().servers.empty());  // until the answer
    EXPECT_EQ(road.listRequests, 1);
    ListArrives();
    const auto& servers = g_ServerSelWin.Model().servers;
    ASSERT_EQ(servers.size(), 4u);
    for (std::size_t i = 0; i < servers.size(); ++i)
        EXPECT_EQ(servers[i].index, static_cast<int>(i));
    EXPECT_TRUE(g_ServerSelWin.Model().server_list_visible);
    EXPECT_EQ(g_ServerSelWin.Model().description_text, "Amber description");
}

struct PickCase {
    const char* name;
    int index;
    bool sent;
};

class ServerPickTest : public ServerSelWinTest, public testing::WithParamInterface<PickCase> {};

TEST_P(ServerPickTest, FullServersAreRefusedWithMessage99)
{
    ThreeGroups();
    g_ServerSelWin.SelectGroup(1);
    ListArrives();
    const auto rows = Rows(g_ServerSelWin.Document(), ".server-row");
    ASSERT_GT(rows.size(), static_cast<std::size_t>(GetParam().index));
    Click(rows[static_cast<std::size_t>(GetParam().index)]);
    Frame();
    if (GetParam().sent) {
        EXPECT_EQ(road.infoRequests, std::vector<std::uint16_t>{static_cast<std::uint16_t>(20 + GetParam().index)});
        EXPECT_FALSE(g_ServerSelWin.IsVisible());
        EXPECT_EQ(UI::Chat::SystemLines().size(), 2u);
        EXPECT_FALSE(g_MsgWin.IsVisible());
    } else {
        EXPECT_TRUE(road.infoRequests.empty());
        EXPECT_TRUE(g_ServerSelWin.IsVisible());
        EXPECT_EQ(g_MsgWin.PendingMessageCode(), 99);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, ServerPickTest,
                         testing::Values(PickCase{"Load10", 0, true}, PickCase{"Load99", 1, true},
                                         PickCase{"Load100", 2, false}, PickCase{"Load200", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerSelWinTest, StringArgumentsPickByNumber)
{
    ThreeGroups();
    g_ServerSelWin.SelectGroup(1);
    ListArrives();
    g_ServerSelWin.RmlClickSelectServer(-1);  // "x" reads as no number
    g_ServerSelWin.RmlClickSelectServer(9);
    EXPECT_TRUE(road.infoRequests.empty());
}

TEST_F(ServerSelWinTest, PickWhileDisconnectedResumesAfterTheReconnect)
{
    ThreeGroups();
    g_ServerSelWin.SelectGroup(1);
    ListArrives();
    road.connectServerUp = false;
    g_ServerSelWin.RmlClickSelectServer(0);
    EXPECT_FALSE(g_ServerSelWin.IsVisible());
    EXPECT_TRUE(road.infoRequests.empty());
    ASSERT_TRUE(road.kept);
    road.connectServerUp = true;
    road.kept();
    EXPECT_EQ(road.infoRequests, std::vector<std::uint16_t>{20});
    EXPECT_EQ(UI::Chat::SystemLines().size(), 2u);
}

TEST_F(ServerSelWinTest, SelectServerByNameRestoresTheChoiceWhenFull)
{
    ThreeGroups();
    g_ServerSelWin.SelectGroup(2);
    ListArrives();
    EXPECT_FALSE(g_ServerSelWin.SelectServer(L"Amber", 2));  // load 100
    EXPECT_EQ(g_ServerSelWin.SelectedGroupPos(), 2);
    EXPECT_TRUE(g_ServerSelWin.SelectServer(L"", 0));  // the first group, load 10
    EXPECT_EQ(road.infoRequests, std::vector<std::uint16_t>{20});
    EXPECT_FALSE(g_ServerSelWin.SelectServer(L"Nowhere", 0));
}

TEST_F(ServerSelWinTest, ListsTheDataDoesNotDescribeShowNothingBroken)
{
    // An empty list, a group without servers, a server code no group knows.
    ServerList({{1, "Amber", false}}, {{999, 10}});
    ListArrives();
    EXPECT_TRUE(g_ServerSelWin.Model().groups.empty());
    EXPECT_EQ(g_ServerSelWin.TitleHitRect(), vaar::ui::window::CServerSelWin::HitRect{});
    ServerList({}, {});
    ListArrives();
    EXPECT_TRUE(g_ServerSelWin.Model().groups.empty());
    g_ServerSelWin.SelectGroup(7);
    ListArrives();
    EXPECT_FALSE(g_ServerSelWin.Model().server_list_visible);
    EXPECT_EQ(g_ServerSelWin.Model().description_text, "");
}

TEST_F(ServerSelWinTest, CreditsHoldTheListBack)
{
    ThreeGroups();
    g_CreditWin.Show(true);
    ListArrives();
    EXPECT_FALSE(g_ServerSelWin.IsVisible());
    EXPECT_FALSE(g_LoginMainWin.IsVisible());
}

}  // namespace
