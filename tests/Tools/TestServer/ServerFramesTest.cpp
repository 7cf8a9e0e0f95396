#include "ServerFrames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Tools::TestServer;
using Bytes = std::vector<std::uint8_t>;

TEST(ServerFramesTest, SmallFramesMatchTheirLayouts)
{
    struct Case {
        const char* name;
        Frame frame;
        Bytes expected;
    };
    const Case cases[] = {
        {"greeting", ConnectGreeting(), {0xC1, 0x04, 0x00, 0x01}},
        {"busy", ServerBusy(), {0xC1, 0x04, 0xF4, 0x05}},
        {"login_result", LoginResult(6), {0xC1, 0x05, 0xF1, 0x01, 0x06}},
        {"join_greeting", JoinGreeting(1, 0x0FA1, {'2', '0', '4', '0', '4'}),
         {0xC1, 0x0C, 0xF1, 0x00, 0x01, 0x0F, 0xA1, '2', '0', '4', '0', '4'}},
        {"delete_result", DeleteCharacterResult(1), {0xC1, 0x05, 0xF3, 0x02, 0x01}},
        {"walk", Walk(0x04B0, 133, 130, 136, 130, 3), {0xC1, 0x0A, 0xD4, 0x04, 0xB0, 133, 130, 136, 130, 0x30}},
        {"kill", KillExperience(0x04B0, 50, 25), {0xC1, 0x09, 0x16, 0x84, 0xB0, 0x00, 50, 0x00, 25}},
        {"remove", RemoveFromView(0x04B0), {0xC1, 0x06, 0x14, 0x01, 0x04, 0xB0}},
        {"ping", Ping(), {0xC1, 0x03, 0x71}},
        {"empty_inventory", EmptyInventory(), {0xC2, 0x00, 0x06, 0xF3, 0x10, 0x00}},
        {"hit", HitReport(0x04B0, 166, 0x01020304),
         {0xC1, 0x10, 0x11, 0x00, 0xB0, 0x04, 166, 255, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0}},
        {"monster", MonsterInView({0x04B0, 0x0102, 133, 130, 136, 131, 3}),
         {0xC1, 0x0F, 0x13, 0x00, 0x01, 0x04, 0xB0, 0x01, 0x02, 133, 130, 136, 131, 0x30, 0x00}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame, c.expected) << c.name;
}

TEST(ServerFramesTest, ServerListCountsBigEndianAndCodesLittleEndian)
{
    const ServerListEntry servers[] = {{0, 20}, {0x0164, 5}};
    EXPECT_EQ(ServerList(servers),
              (Bytes{0xC2, 0x00, 0x0F, 0xF4, 0x06, 0x00, 0x02, 0x00, 0x00, 20, 0, 0x64, 0x01, 5, 0}));
    EXPECT_EQ(ServerList({}), (Bytes{0xC2, 0x00, 0x07, 0xF4, 0x06, 0x00, 0x00}));
}

TEST(ServerFramesTest, AddressFieldIsCutAtSixteenBytes)
{
    const Frame frame = ServerAddress("127.0.0.1", 0xAD00);
    ASSERT_EQ(frame.size(), 22u);
    EXPECT_EQ(std::string(frame.begin() + 4, frame.begin() + 13), "127.0.0.1");
    EXPECT_EQ(frame[13], 0);
    EXPECT_EQ(frame[20], 0x00);
    EXPECT_EQ(frame[21], 0xAD);
    const Frame cut = ServerAddress("0123456789abcdefXYZ", 1);
    EXPECT_EQ(std::string(cut.begin() + 4, cut.begin() + 20), "0123456789abcdef");
}

TEST(ServerFramesTest, CharacterEntriesCarryEmptyGearAndNoGuild)
{
    const ListedCharacter characters[] = {{0, "Rovan", 1, 0}, {3, "Abcdefghij", 300, 4}};
    const Frame frame = CharacterList(7, characters);
    ASSERT_EQ(frame.size(), 8u + 2 * 44);
    EXPECT_EQ(frame[1], frame.size());
    EXPECT_EQ(frame[4], 7);
    EXPECT_EQ(frame[6], 2);
    const std::size_t second = 8 + 44;
    EXPECT_EQ(frame[second], 3);
    EXPECT_EQ(std::string(frame.begin() + second + 1, frame.begin() + second + 11), "Abcdefghij");
    EXPECT_EQ(frame[second + 11], 0);
    EXPECT_EQ(frame[second + 12] | (frame[second + 13] << 8), 300);
    EXPECT_EQ(frame[second + 15], 4);
    for (std::size_t i = 17; i < 43; ++i)
        EXPECT_EQ(frame[second + i], 0xFF) << i;
    EXPECT_EQ(frame[second + 43], 0);
}

TEST(ServerFramesTest, CreatedCharacterKeepsItsClassInTheUpperFiveBits)
{
    const Frame frame = CreateCharacterResult(1, {2, "Vaaru", 1, 20});
    ASSERT_EQ(frame.size(), 19u);
    EXPECT_EQ(frame[4], 1);
    EXPECT_EQ(std::string(frame.begin() + 5, frame.begin() + 10), "Vaaru");
    EXPECT_EQ(frame[15], 2);
    EXPECT_EQ(frame[16], 1);
    EXPECT_EQ(frame[18] >> 3, 20);
    EXPECT_EQ(frame[18] & 0x07, 0);
}

TEST(ServerFramesTest, WorldEntryPutsExperienceBigEndianAndTheRestLittleEndian)
{
    JoinValues v;
    v.x = 130;
    v.y = 131;
    v.map = 40;
    v.direction = 3;
    v.experience = 0x0102030405060708ull;
    v.nextExperience = 100;
    v.stats = {20, 21, 22, 23, 0};
    v.life = 0x01020304;
    v.money = 1000;
    const Frame frame = JoinMapServer(v);
    ASSERT_EQ(frame.size(), 92u);
    EXPECT_EQ((Bytes{frame.begin(), frame.begin() + 8}), (Bytes{0xC3, 92, 0xF3, 0x03, 130, 131, 40, 3}));
    EXPECT_EQ((Bytes{frame.begin() + 8, frame.begin() + 16}), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(frame[23], 100);
    EXPECT_EQ(frame[28], 21);
    EXPECT_EQ((Bytes{frame.begin() + 36, frame.begin() + 44}), (Bytes{4, 3, 2, 1, 4, 3, 2, 1}));
    EXPECT_EQ(frame[68] | (frame[69] << 8), 1000);
}

TEST(ServerFramesTest, OptionsLeaveEveryHotKeyEmpty)
{
    const Frame frame = DefaultOptions();
    ASSERT_EQ(frame.size(), 34u);
    for (std::size_t i = 4; i < 24; ++i)
        EXPECT_EQ(frame[i], 0xFF) << i;
    EXPECT_EQ(frame[24], 0);
    EXPECT_EQ(frame[28], 0);
}

}  // namespace
