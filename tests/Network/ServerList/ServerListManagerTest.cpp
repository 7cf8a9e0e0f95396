#include "Network/ServerList/ServerListManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/ServerList/ServerListWriter.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Text/I18N/Locales.h"
#include "Text/Utf8.h"

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

ServerGroup Group(std::int32_t id, std::string name)
{
    ServerGroup group;
    group.id = id;
    group.name = std::move(name);
    return group;
}

ServerListData ListOf(std::vector<ServerGroup> groups)
{
    ServerListData data;
    data.groups = std::move(groups);
    return data;
}

/// The groups in iteration order, each as "name:channel,channel,...".
std::vector<std::string> Listing(CServerListManager& manager)
{
    std::vector<std::string> lines;
    manager.SetFirst();
    CServerGroup* group = nullptr;
    while (manager.GetNext(group)) {
        std::string line = Core::Text::ToUtf8(group->name) + ":";
        group->SetFirst();
        CServerInfo* server = nullptr;
        const char* separator = "";
        while (group->GetNext(server)) {
            line += separator + std::to_string(server->channel);
            separator = ",";
        }
        lines.push_back(line);
    }
    EXPECT_EQ(group, nullptr);
    return lines;
}

struct OrderCase {
    const char* name;
    std::vector<std::int32_t> fileOrder;  // group ids in list-file order
    std::vector<int> packet;              // server numbers in packet order
    std::vector<std::string> listing;
};

class FilingOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(FilingOrderTest, GroupsInFileOrderServersInArrivalOrder)
{
    const OrderCase& c = GetParam();
    std::vector<ServerGroup> groups;
    for (const std::int32_t id : c.fileOrder)
        groups.push_back(Group(id, "G" + std::to_string(id)));
    CServerListManager manager;
    manager.SetServerList(ListOf(groups));
    for (const int number : c.packet)
        manager.InsertServerGroup(number, 0);
    EXPECT_EQ(Listing(manager), c.listing);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilingOrderTest,
                         testing::Values(OrderCase{"FirstAndLastChannel", {0, 2}, {0, 19, 45}, {"G0:1,20", "G2:6"}},
                                         OrderCase{"FileOrderZeroFirst", {0, 1}, {25, 3}, {"G0:4", "G1:6"}},
                                         OrderCase{"FileOrderOneFirst", {1, 0}, {25, 3}, {"G1:6", "G0:4"}},
                                         OrderCase{"ArrivalOrderWithinAGroup", {1}, {27, 21}, {"G1:8,2"}},
                                         OrderCase{"UnknownGroupLeftOut", {0}, {5, 40, 41}, {"G0:6"}},
                                         OrderCase{"NegativeNumberLeftOut", {0}, {-5, 1}, {"G0:2"}},
                                         OrderCase{"EmptyPacket", {0}, {}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ServerListManagerTest, AServerCopiesItsChannelFromTheListEntry)
{
    ServerGroup test = Group(1, "Test");
    test.testServer = true;
    test.description = "For trying";
    test.channels[7] = ChannelSettings{false, "gold"};
    CServerListManager manager;
    manager.SetServerList(ListOf({Group(0, "Main"), test}));
    manager.InsertServerGroup(27, 130);
    manager.InsertServerGroup(21, 12);

    CServerGroup* group = nullptr;
    CServerInfo* server = manager.FindServer(27, group);
    ASSERT_NE(server, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(server->index, 0);
    EXPECT_EQ(server->channel, 8);
    EXPECT_EQ(server->load, 130);
    EXPECT_EQ(server->settings, (ChannelSettings{false, "gold"}));
    EXPECT_EQ(group->GetServerInfo(1)->channel, 2);
    EXPECT_EQ(group->GetServerInfo(2), nullptr);
    EXPECT_EQ(group->groupId, 1);
    EXPECT_EQ(group->listPosition, 2);
    EXPECT_EQ(group->serverType, 2);
    EXPECT_EQ(group->serverCount, 2);
    EXPECT_FALSE(group->allPvp);
    EXPECT_STREQ(group->description, L"For trying");
    EXPECT_EQ(manager.GetServerGroupSize(), 1);
    EXPECT_EQ(manager.GetServerGroupByBtnPos(-1), group);
    group->buttonPosition = 0;
    EXPECT_EQ(manager.GetServerGroupByBtnPos(0), group);
    EXPECT_EQ(manager.GetServerGroupByBtnPos(3), nullptr);
}

TEST(ServerListManagerTest, TheLaterOfTwoEntriesWithOneIdWins)
{
    ServerGroup second = Group(4, "Second");
    second.channels[0].pvp = false;
    CServerListManager manager;
    manager.SetServerList(ListOf({Group(4, "First"), second}));
    manager.InsertServerGroup(80, 0);
    manager.InsertServerGroup(99, 0);
    CServerGroup* group = nullptr;
    ASSERT_NE(manager.FindServer(99, group), nullptr);
    EXPECT_STREQ(group->name, L"Second");
    EXPECT_EQ(group->listPosition, 2);
    EXPECT_FALSE(manager.FindServer(80, group)->settings.pvp);
}

TEST(ServerListManagerTest, UnknownGroupsCountButAreNotFound)
{
    CServerListManager manager;
    manager.SetServerList(ListOf({Group(0, "Main")}));
    manager.SetTotalServer(2);
    manager.InsertServerGroup(60, 0);
    manager.InsertServerGroup(1, 0);
    EXPECT_EQ(manager.GetTotalServer(), 2);
    CServerGroup* group = nullptr;
    EXPECT_EQ(manager.FindServer(60, group), nullptr);
    EXPECT_EQ(group, nullptr);
    manager.Release();
    EXPECT_EQ(manager.GetTotalServer(), 0);
    EXPECT_EQ(manager.GetServerGroupSize(), 0);
    EXPECT_EQ(manager.FindServer(1, group), nullptr);
}

TEST(ServerListManagerTest, AllPvpOnlyWhenEveryChannelIsPvp)
{
    ServerGroup mixed = Group(1, "Mixed");
    mixed.channels[19].pvp = false;
    CServerListManager manager;
    manager.SetServerList(ListOf({Group(0, "Open"), mixed}));
    manager.InsertServerGroup(0, 0);
    manager.InsertServerGroup(20, 0);
    CServerGroup* group = nullptr;
    ASSERT_NE(manager.FindServer(0, group), nullptr);
    EXPECT_TRUE(group->allPvp);
    ASSERT_NE(manager.FindServer(20, group), nullptr);
    EXPECT_FALSE(group->allPvp);
}

TEST(ServerListManagerTest, LongNamesAreCutTo254Characters)
{
    CServerListManager manager;
    manager.SetServerList(ListOf({Group(0, std::string(300, 'N'))}));
    manager.InsertServerGroup(0, 0);
    CServerGroup* group = nullptr;
    ASSERT_NE(manager.FindServer(0, group), nullptr);
    EXPECT_EQ(std::wstring(group->name), std::wstring(254, L'N'));
    manager.SetSelectServerInfo(0, std::wstring(400, L'x').c_str(), 1, {});
    EXPECT_EQ(std::wstring(manager.GetSelectServerName()), std::wstring(254, L'x'));
}

class SelectionTest : public testing::Test {
protected:
    ~SelectionTest() override { I18N::SetLocale("en"); }
};

TEST_F(SelectionTest, NothingIsChosenAtFirst)
{
    CServerListManager manager;
    EXPECT_FALSE(manager.IsNonPvP());
    EXPECT_EQ(manager.GetSelectServerIndex(), -1);
    EXPECT_STREQ(manager.GetSelectServerName(), L"");
}

TEST_F(SelectionTest, TitlesOfTheChosenServer)
{
    ServerListData data = ListOf({Group(2, "North")});
    data.vipTypes.push_back(VipType{"gold", Data::LocalizedString("Gold")});
    CServerListManager manager;
    manager.SetServerList(data);
    manager.SetSelectServerInfo(2, L"North", 3, ChannelSettings{false, "gold"});
    EXPECT_TRUE(manager.IsNonPvP());
    EXPECT_EQ(manager.GetSelectServerTitle(ChannelNamePlace::Screenshot, L"Hero"), L"[North / Hero]");
    EXPECT_EQ(manager.GetSelectServerTitle(ChannelNamePlace::CharacterInfo, nullptr), L"[North-3 (Gold Non-PvP)]");

    const std::string& login = manager.GetSelectServerTitleUtf8(ChannelNamePlace::Login);
    EXPECT_EQ(login, "[North-3 (Gold Non-PvP)]");
    EXPECT_EQ(&manager.GetSelectServerTitleUtf8(ChannelNamePlace::Login), &login);
    EXPECT_EQ(manager.GetSelectServerTitleUtf8(ChannelNamePlace::Login), "[North-3 (Gold Non-PvP)]");

    manager.SetSelectServerInfo(2, L"North", 4, ChannelSettings{});
    EXPECT_EQ(manager.GetSelectServerTitleUtf8(ChannelNamePlace::Login), "[North-4 (PvP)]");
}

TEST_F(SelectionTest, TitlesFollowTheUiLocale)
{
    ServerListData data = ListOf({Group(0, "Main")});
    data.names.templates[1].Set("de", "<{name} {channel}>");
    CServerListManager manager;
    manager.SetServerList(data);
    manager.SetSelectServerInfo(0, L"Main", 1, {});
    EXPECT_EQ(manager.GetSelectServerTitleUtf8(ChannelNamePlace::Login), "[Main-1 (PvP)]");
    I18N::SetLocale("de");
    EXPECT_EQ(manager.GetSelectServerTitleUtf8(ChannelNamePlace::Login), "<Main 1>");
}

TEST_F(SelectionTest, ANewListRefreshesTheChoice)
{
    CServerListManager manager;
    manager.SetSelectServerInfo(1, L"Old", 5, ChannelSettings{});
    ServerGroup renamed = Group(1, "Renamed");
    renamed.channels[4].pvp = false;
    manager.SetServerList(ListOf({renamed}));
    EXPECT_STREQ(manager.GetSelectServerName(), L"Renamed");
    EXPECT_TRUE(manager.IsNonPvP());

    manager.SetSelectServerInfo(1, L"Kept", 21, ChannelSettings{});
    manager.SetServerList(ListOf({renamed}));
    EXPECT_STREQ(manager.GetSelectServerName(), L"Kept");
    EXPECT_FALSE(manager.IsNonPvP());
    manager.Release();
    EXPECT_STREQ(manager.GetSelectServerName(), L"Kept");
}

TEST_F(SelectionTest, ButtonTextsAndColours)
{
    ServerListData data = ListOf({Group(0, "Main")});
    data.groups[0].channels[1].vip = "gold";
    data.vipTypes.push_back(VipType{"gold", Data::LocalizedString("Gold")});
    data.buttonColors.push_back(ButtonColorRule{VipMatch::SomeVip, "", std::nullopt, "orange"});
    data.load.overloaded.italic = true;
    CServerListManager manager;
    manager.SetServerList(data);
    manager.InsertServerGroup(1, 100);
    manager.InsertServerGroup(2, 40);
    CServerGroup* group = nullptr;
    CServerInfo* busy = manager.FindServer(1, group);
    CServerInfo* calm = manager.FindServer(2, group);
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(calm, nullptr);

    EXPECT_EQ(manager.GetServerButtonName(group, 2), "Main-2 (Gold PvP)");
    EXPECT_EQ(manager.GetServerButtonName(group, 0), "");
    EXPECT_EQ(manager.GetServerButtonName(group, 21), "");
    EXPECT_EQ(manager.GetServerButtonColor(busy, "legacy"), (ButtonColor{ThemeColor::Orange, ""}));
    EXPECT_EQ(manager.GetServerButtonColor(calm, "legacy"), ButtonColor{});
    EXPECT_EQ(manager.GetServerLoadText(busy), "(Full)");
    EXPECT_EQ(manager.GetServerLoadText(calm), "");

    const auto texts = manager.GetButtonLoadTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "(Full)");
    EXPECT_FALSE(texts[0].italic);
    EXPECT_EQ(texts[1].text, "Overloaded");
    EXPECT_TRUE(texts[1].italic);

    data.names.templates[0].Set("en", "{name}-{channel}");
    manager.SetServerList(data);
    EXPECT_TRUE(manager.GetButtonLoadTexts().empty());
    EXPECT_EQ(manager.GetServerLoadText(busy), "");
}

class LoadServerListScriptTest : public testing::Test {
protected:
    vaar::test::TempFolder m_folder{"vaar-serverlist-load"};
    std::filesystem::path m_path = m_folder.Path() / "ServerList.json";
    vaar::test::LogCapture m_log{"data"};
};

TEST_F(LoadServerListScriptTest, TakesAListWithWarningsAndLogsThem)
{
    m_folder.Write("ServerList.json",
                   R"({"formatVersion": 2, "groups": [{"id": 3, "name": "Main", "colour": "red"}]})");
    CServerListManager manager;
    std::string error;
    EXPECT_TRUE(manager.LoadServerListScript(m_path, error));
    EXPECT_EQ(error, "");
    ASSERT_EQ(manager.GetListData().groups.size(), 1u);
    EXPECT_EQ(m_log.Lines(), (std::vector<std::string>{"warning: Server list: warning: " + m_path.generic_string() +
                                                       ": groups[0].colour: unknown field, ignored"}));
}

TEST_F(LoadServerListScriptTest, AFatalIssueKeepsTheOldDataAndDescribesTheProblem)
{
    CServerListManager manager;
    manager.SetServerList(ListOf({Group(0, "Kept")}));
    m_folder.Write("ServerList.json", R"({"formatVersion": 2, "groups": [{"id": 9999, "name": "Main"}]})");
    std::string error;
    EXPECT_FALSE(manager.LoadServerListScript(m_path, error));
    EXPECT_NE(error.find("The server list in " + m_path.string() + " cannot be used"), std::string::npos) << error;
    EXPECT_NE(error.find("groups[0].id: missing or not a whole number from 0 to 3276"), std::string::npos) << error;
    ASSERT_EQ(manager.GetListData().groups.size(), 1u);
    EXPECT_EQ(manager.GetListData().groups[0].name, "Kept");
    EXPECT_EQ(m_log.Count("error", "Server list: fatal:"), 1u);
}

TEST_F(LoadServerListScriptTest, AMissingFileIsFatal)
{
    CServerListManager manager;
    std::string error;
    EXPECT_FALSE(manager.LoadServerListScript(m_path, error));
    EXPECT_NE(error.find("could not be read"), std::string::npos) << error;
}

TEST_F(LoadServerListScriptTest, ASavedListLoadsBack)
{
    ServerListData data = ListOf({Group(0, "Main"), Group(1, "Side")});
    std::vector<Data::Items::ItemDataIssue> issues;
    ASSERT_TRUE(SaveServerListFile(m_path, data, issues));
    CServerListManager manager;
    std::string error;
    EXPECT_TRUE(manager.LoadServerListScript(m_path, error)) << error;
    EXPECT_EQ(manager.GetListData(), data);
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Text();
}

}  // namespace
