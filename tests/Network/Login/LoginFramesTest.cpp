#include "Network/Login/LoginFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Network::Login::CharacterList;

std::vector<std::uint8_t> CharacterListFrame(std::uint8_t count, std::size_t entries)
{
    std::vector<std::uint8_t> frame(8 + 44 * entries, 0);
    frame[0] = 0xC1;
    frame[1] = static_cast<std::uint8_t>(frame.size());
    frame[2] = 0xF3;
    frame[3] = 0x00;
    frame[4] = 7;
    frame[6] = count;
    frame[7] = 1;
    for (std::size_t k = 0; k < entries; ++k) {
        std::uint8_t* entry = frame.data() + 8 + 44 * k;
        entry[0] = static_cast<std::uint8_t>(k);
        entry[1] = 'z';
        entry[2] = 'u';
        entry[3] = 'd';
        entry[12] = 0x90;
        entry[13] = 0x01;  // level 400
        entry[14] = 1;
        entry[15] = 20;
        entry[16] = 0x10;
        for (int i = 0; i < 25; ++i)
            entry[17 + i] = static_cast<std::uint8_t>(0xA0 + i);
        entry[42] = 0x80;
    }
    return frame;
}

TEST(LoginFramesTest, CharacterListReadsEveryAnnouncedEntry)
{
    const auto frame = CharacterListFrame(2, 2);
    const std::optional<CharacterList> list = Network::Login::ParseCharacterList(frame);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->highestClass, 7);
    EXPECT_EQ(list->vaultExpansion, 1);
    ASSERT_EQ(list->entries.size(), 2u);
    const auto& second = list->entries[1];
    EXPECT_EQ(second.slot, 1);
    EXPECT_EQ(second.name[0], 'z');
    EXPECT_EQ(second.name[3], 0);
    EXPECT_EQ(second.level, 400);
    EXPECT_EQ(second.statusFlags, 1);
    EXPECT_EQ(second.serverClass, 20);
    EXPECT_EQ(second.lookFlags, 0x10);
    EXPECT_EQ(second.equipment[0], 0xA0);
    EXPECT_EQ(second.equipment[24], 0xA0 + 24);
    EXPECT_EQ(second.guildStatus, 0x80);
}

TEST(LoginFramesTest, CharacterListWithFewerEntriesThanItsCountIsRefusedWhole)
{
    const auto frame = CharacterListFrame(3, 2);
    EXPECT_FALSE(Network::Login::ParseCharacterList(frame).has_value());
    EXPECT_EQ(Network::Login::CharacterListBytesNeeded(frame), 8u + 3 * 44);
}

TEST(LoginFramesTest, EmptyCharacterListIsEightBytes)
{
    const auto frame = CharacterListFrame(0, 0);
    const auto list = Network::Login::ParseCharacterList(frame);
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->entries.empty());
}

TEST(LoginFramesTest, CreateAnswerFields)
{
    std::vector<std::uint8_t> frame = {0xC1, 19, 0xF3, 0x01, 1, 'z', 'u', 'd', 0, 0, 0, 0, 0, 0, 0, 3, 0x2C, 0x01, 64};
    const auto answer = Network::Login::ParseCreateCharacter(frame);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, 1);
    EXPECT_EQ(answer->name[2], 'd');
    EXPECT_EQ(answer->slot, 3);
    EXPECT_EQ(answer->level, 300);
    EXPECT_EQ(answer->classByte, 64);
}

TEST(LoginFramesTest, ChangeMapServerFieldsAreLittleEndian)
{
    std::vector<std::uint8_t> frame(40, 0);
    frame[0] = 0xC1;
    frame[1] = 40;
    frame[2] = 0xB1;
    const std::string address = "127.0.0.1";
    std::copy(address.begin(), address.end(), frame.begin() + 4);
    frame[20] = 0x39;
    frame[21] = 0x30;  // 12345
    frame[22] = 0x02;
    for (int i = 0; i < 16; ++i)
        frame[24 + i] = static_cast<std::uint8_t>(i + 1);
    const auto info = Network::Login::ParseChangeMapServerInfo(frame);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->address[8], '1');
    EXPECT_EQ(info->port, 12345);
    EXPECT_EQ(info->serverCode, 2);
    EXPECT_EQ(info->joinCodes[0], 0x04030201u);
    EXPECT_EQ(info->joinCodes[3], 0x100F0E0Du);
}

// Every layout, cut at every length below its size, and its two-byte-length
// form, gives no record.
struct CutCase {
    const char* name;
    std::vector<std::uint8_t> whole;
    std::function<bool(std::span<const std::uint8_t>)> parses;
};

class LoginFramesCutTest : public testing::TestWithParam<CutCase> {};

TEST_P(LoginFramesCutTest, EveryShorterCutAndTheLongLengthFormAreRefused)
{
    const CutCase& c = GetParam();
    ASSERT_TRUE(c.parses(c.whole));
    for (std::size_t size = 0; size < c.whole.size(); ++size)
        EXPECT_FALSE(c.parses(std::span(c.whole).first(size))) << c.name << " cut at " << size;
    std::vector<std::uint8_t> longForm = c.whole;
    longForm[0] = 0xC2;
    EXPECT_FALSE(c.parses(longForm)) << c.name << " as C2";
}

std::vector<std::uint8_t> Sized(std::uint8_t code, std::uint8_t sub, std::size_t size)
{
    std::vector<std::uint8_t> frame(size, 0);
    frame[0] = 0xC1;
    frame[1] = static_cast<std::uint8_t>(size);
    frame[2] = code;
    frame[3] = sub;
    return frame;
}

const CutCase kCutCases[] = {
    {"LoginResult", Sized(0xF1, 0x01, 5),
     [](auto f) { return Network::Login::ParseLoginResult(f).has_value(); }},
    {"CharacterList", CharacterListFrame(5, 5),
     [](auto f) { return Network::Login::ParseCharacterList(f).has_value(); }},
    {"CreateCharacter", Sized(0xF3, 0x01, 19),
     [](auto f) { return Network::Login::ParseCreateCharacter(f).has_value(); }},
    {"DeleteCharacter", Sized(0xF3, 0x02, 5),
     [](auto f) { return Network::Login::ParseDeleteCharacter(f).has_value(); }},
    {"LogOut", Sized(0xF1, 0x02, 5), [](auto f) { return Network::Login::ParseLogOut(f).has_value(); }},
    {"ChangeMapServer", Sized(0xB1, 0x00, 40),
     [](auto f) { return Network::Login::ParseChangeMapServerInfo(f).has_value(); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoginFramesCutTest, testing::ValuesIn(kCutCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
