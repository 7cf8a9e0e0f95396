#include "Network/ServerList/ServerListFrame.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Network/ServerList/ServerListManager.h"
#include "Text/Utf8.h"

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

struct Entry {
    std::uint16_t number;
    std::uint8_t load;
};

/// C2 F4 06 as the connect server sends it.
std::vector<std::uint8_t> ServerListFrame(const std::vector<Entry>& entries, std::uint16_t announced)
{
    const std::size_t length = 7 + 4 * entries.size();
    std::vector<std::uint8_t> frame{0xC2,
                                    static_cast<std::uint8_t>(length >> 8),
                                    static_cast<std::uint8_t>(length & 0xFF),
                                    0xF4,
                                    0x06,
                                    static_cast<std::uint8_t>(announced >> 8),
                                    static_cast<std::uint8_t>(announced & 0xFF)};
    for (const Entry& entry : entries) {
        frame.push_back(static_cast<std::uint8_t>(entry.number & 0xFF));
        frame.push_back(static_cast<std::uint8_t>(entry.number >> 8));
        frame.push_back(entry.load);
        frame.push_back(0);
    }
    return frame;
}

ServerListData FileGroups()
{
    ServerListData data;
    for (const auto& [id, name] : {std::pair{2, "Second"}, std::pair{0, "First"}, std::pair{14, "Far"}}) {
        ServerGroup group;
        group.id = id;
        group.name = name;
        data.groups.push_back(group);
    }
    data.groups[1].channels[4].pvp = false;
    return data;
}

std::vector<std::string> Listing(CServerListManager& manager)
{
    std::vector<std::string> lines;
    manager.SetFirst();
    CServerGroup* group = nullptr;
    while (manager.GetNext(group)) {
        group->SetFirst();
        CServerInfo* server = nullptr;
        while (group->GetNext(server)) {
            lines.push_back(Core::Text::ToUtf8(group->name) + " " + std::to_string(server->channel) + " #" +
                            std::to_string(server->serverNumber) + " load " + std::to_string(server->load) +
                            (server->settings.pvp ? "" : " non-PvP"));
        }
    }
    return lines;
}

TEST(ServerListFrameTest, FilesServersIntoGroupsInFileOrder)
{
    CServerListManager manager;
    manager.SetServerList(FileGroups());
    const auto frame = ServerListFrame({{4, 10}, {45, 100}, {0, 0}, {280, 55}, {299, 130}, {2000, 1}}, 6);
    EXPECT_EQ(Network::ServerList::FileServerListFrame(manager, frame), 6);
    EXPECT_EQ(manager.GetTotalServer(), 6);
    EXPECT_EQ(Listing(manager), (std::vector<std::string>{"Second 6 #45 load 100", "First 5 #4 load 10 non-PvP",
                                                          "First 1 #0 load 0", "Far 1 #280 load 55",
                                                          "Far 20 #299 load 130"}));
    CServerGroup* group = nullptr;
    EXPECT_EQ(manager.FindServer(2000, group), nullptr);
}

TEST(ServerListFrameTest, EachFrameReplacesTheLastOne)
{
    CServerListManager manager;
    manager.SetServerList(FileGroups());
    (void)Network::ServerList::FileServerListFrame(manager, ServerListFrame({{1, 5}, {41, 5}}, 2));
    EXPECT_EQ(Network::ServerList::FileServerListFrame(manager, ServerListFrame({}, 0)), 0);
    EXPECT_EQ(manager.GetTotalServer(), 0);
    EXPECT_EQ(manager.GetServerGroupSize(), 0);
}

TEST(ServerListFrameTest, ReadsOnlyEntriesInsideTheFrame)
{
    CServerListManager manager;
    manager.SetServerList(FileGroups());
    // Three announced, two sent, and the second cut after its load byte.
    std::vector<std::uint8_t> frame = ServerListFrame({{1, 5}, {41, 7}}, 3);
    frame.pop_back();
    frame[2] = static_cast<std::uint8_t>(frame.size());
    EXPECT_EQ(Network::ServerList::FileServerListFrame(manager, frame), 1);
    EXPECT_EQ(manager.GetTotalServer(), 3);
    EXPECT_EQ(Listing(manager), (std::vector<std::string>{"First 2 #1 load 5"}));

    // A length field shorter than the bytes received wins.
    frame = ServerListFrame({{1, 5}, {41, 7}}, 2);
    frame[2] = 11;
    EXPECT_EQ(Network::ServerList::FileServerListFrame(manager, frame), 1);
}

TEST(ServerListFrameTest, AFrameWithoutItsCountChangesNothing)
{
    CServerListManager manager;
    manager.SetServerList(FileGroups());
    (void)Network::ServerList::FileServerListFrame(manager, ServerListFrame({{1, 5}}, 1));
    const std::vector<std::uint8_t> cut{0xC2, 0x00, 0x06, 0xF4, 0x06, 0x00};
    EXPECT_EQ(Network::ServerList::FileServerListFrame(manager, cut), -1);
    EXPECT_EQ(manager.GetServerGroupSize(), 1);
    EXPECT_EQ(manager.GetTotalServer(), 1);
}

}  // namespace
