#include "Network/Login/ChatFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Network::Login::ChatLineKind;

struct PrefixCase {
    const char* name;
    std::wstring text;
    ChatLineKind kind;
    bool announcement;
    std::wstring shown;
};

class ChatPrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(ChatPrefixTest, PrefixChoosesTheKindAndIsTakenOff)
{
    const PrefixCase& c = GetParam();
    const auto chat = Network::Login::ClassifyChatText(c.text);
    EXPECT_EQ(chat.kind, c.kind);
    EXPECT_EQ(chat.gameMasterAnnouncement, c.announcement);
    EXPECT_EQ(chat.text, c.shown);
}

const PrefixCase kPrefixes[] = {
    {"Plain", L"hello", ChatLineKind::Normal, false, L"hello"},
    {"Tilde", L"~party", ChatLineKind::Tilde, false, L"party"},
    {"SingleAt", L"@guild", ChatLineKind::At, false, L"guild"},
    {"DoubleAt", L"@@union", ChatLineKind::DoubleAt, false, L"union"},
    {"Dollar", L"$zud", ChatLineKind::Dollar, false, L"zud"},
    {"Hash", L"#notice", ChatLineKind::GameMaster, true, L"notice"},
    {"OnlyTheFirstPrefix", L"~@x", ChatLineKind::Tilde, false, L"@x"},
    {"Empty", L"", ChatLineKind::Normal, false, L""},
    {"LonePrefix", L"@", ChatLineKind::At, false, L""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChatPrefixTest, testing::ValuesIn(kPrefixes),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ChatFramesTest, ChatTextStopsAtTheFirstZeroAndKeepsNinetyCharacters)
{
    std::vector<std::uint8_t> frame = {0xC1, 0, 0x00, 'z', 'u', 'd', 0, 0, 0, 0, 0, 0, 0};
    frame.insert(frame.end(), 100, 'a');
    frame[1] = static_cast<std::uint8_t>(frame.size());
    auto message = Network::Login::ParseChatMessage(frame);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->speaker, L"zud");
    EXPECT_EQ(message->text.size(), 90u);

    frame[20] = 0;
    message = Network::Login::ParseChatMessage(frame);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, std::wstring(7, L'a'));
}

TEST(ChatFramesTest, KeyIsHighByteFirst)
{
    const std::vector<std::uint8_t> frame = {0xC1, 7, 0x01, 0x12, 0x34, 'h', 'i'};
    const auto chat = Network::Login::ParseKeyedChat(frame);
    ASSERT_TRUE(chat.has_value());
    EXPECT_EQ(chat->key, 0x1234);
    EXPECT_EQ(chat->text, L"hi");
}

TEST(ChatFramesTest, NoticeFields)
{
    std::vector<std::uint8_t> frame = {0xC1, 0, 0x0D, 12, 31, 0, 0x02, 0x01, 0x11, 0x22, 0x33, 0x44, 25, 'z'};
    frame[1] = static_cast<std::uint8_t>(frame.size());
    const auto notice = Network::Login::ParseNotice(frame);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, 12);
    EXPECT_EQ(notice->slideFirst, 31);
    EXPECT_EQ(notice->slideSecond, 0x0102);
    EXPECT_EQ(notice->slideColour, 0x44332211u);
    EXPECT_EQ(notice->slideSpeedTenths, 25);
    EXPECT_EQ(notice->text, L"z");
}

}  // namespace
