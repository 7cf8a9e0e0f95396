#include "Network/Login/ChatHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/SelectionCharacters.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "UI/Chat/Chat.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Hud/Hud.h"
#include "UI/LoginScene/LoginScene.h"

namespace {

using vaar::test::MakeFrame;

std::vector<std::uint8_t> Speech(std::uint8_t code, const std::string& speaker, const std::string& text)
{
    std::vector<std::uint8_t> body(10, 0);
    std::copy(speaker.begin(), speaker.end(), body.begin());
    body.insert(body.end(), text.begin(), text.end());
    return MakeFrame(0xC1, code, body);
}

std::vector<std::uint8_t> NoticeFrame(std::uint8_t kind, const std::string& text)
{
    std::vector<std::uint8_t> body = {kind, 5, 0, 3, 0, 0xFF, 0, 0, 0, 20};
    body.insert(body.end(), text.begin(), text.end());
    return MakeFrame(0xC1, 0x0D, body);
}

struct Expected {
    std::wstring speaker;
    std::wstring text;
    int type;
};

struct ChatCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    int scene;
    bool gameMasterOnline;  // a live player "zud" with game-master flags
    bool whispersBlocked;
    std::vector<Expected> lines;
    std::vector<int> balloonFlags;
    std::size_t slides;
    std::vector<std::wstring> notices;
    std::vector<std::wstring> serverMessages;
};

class ChatHandlersTest : public testing::TestWithParam<ChatCase> {
protected:
    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        Engine::Object::ResetCharactersForTests();
        UI::LoginScene::ResetForTests();
        UI::Chat::ClearChatLines();
        UI::Chat::ClearBalloons();
        UI::Chat::SetWhisperBlocked(false);
        UI::Chat::Whisper::Clear();
        UI::Notices::Clear();
        UI::Hud::ClearSlideNotices();
        Network::Login::BindLoginRoutes(Network::Protocol::PacketDispatcher::Instance());
        m_scene = SceneFlag;
    }

    void TearDown() override
    {
        SceneFlag = m_scene;
        UI::Chat::SetWhisperBlocked(false);
        Engine::Object::ResetCharactersForTests();
        vaar::test::ResetProtocolState();
    }

    int m_scene = 0;
};

TEST_P(ChatHandlersTest, FrameReachesTheChatLogBalloonsAndNotices)
{
    const ChatCase& c = GetParam();
    SceneFlag = c.scene;
    // The scene's windows follow the scene: server messages show only in
    // the character scene's.
    UI::LoginScene::ResetForTests(c.scene);
    UI::Chat::SetWhisperBlocked(c.whispersBlocked);
    if (c.gameMasterOnline) {
        CHARACTER* gm = CreateHero(3, 0, 0, 0.0f, 0.0f, 0.0f);
        const std::string name = "zud";
        SetCharacterName(*gm, std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
        gm->GmFlags = 0x20;
    }
    (void)Network::Protocol::PacketDispatcher::Instance().Dispatch(c.frame);

    const auto& lines = UI::Chat::ChatLines();
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].speaker, c.lines[i].speaker);
        EXPECT_EQ(lines[i].text, c.lines[i].text);
        EXPECT_EQ(lines[i].messageType, c.lines[i].type);
    }
    std::vector<int> flags;
    for (const auto& balloon : UI::Chat::Balloons())
        flags.push_back(balloon.flag);
    EXPECT_EQ(flags, c.balloonFlags);
    EXPECT_EQ(UI::Hud::SlideNotices().size(), c.slides);
    EXPECT_EQ(UI::Notices::Current(), c.notices);
    EXPECT_EQ(UI::LoginScene::ServerMessages(), c.serverMessages);
    if (c.whispersBlocked) {
        EXPECT_TRUE(UI::Chat::Whisper::Names().empty());
    }
}

const ChatCase kCases[] = {
    {"TildeIsTypeFive", Speech(0x00, "vaaru", "~party"), 5, false, false, {{L"vaaru", L"party", 5}}, {}, 0, {}, {}},
    {"DoubleAtIsTypeSeven", Speech(0x00, "vaaru", "@@union"), 5, false, false, {{L"vaaru", L"union", 7}}, {}, 0,
     {}, {}},
    {"SingleAtIsTypeSix", Speech(0x00, "vaaru", "@guild"), 5, false, false, {{L"vaaru", L"guild", 6}}, {}, 0, {}, {}},
    {"DollarIsTypeEight", Speech(0x00, "vaaru", "$x"), 5, false, false, {{L"vaaru", L"x", 8}}, {}, 0, {}, {}},
    {"PlainChatGetsABalloonAndTypeOne", Speech(0x00, "vaaru", "hello"), 5, false, false,
     {{L"vaaru", L"hello", 1}}, {0}, 0, {}, {}},
    {"GameMasterChatIsTypeNine", Speech(0x00, "zud", "hello"), 5, true, false, {{L"zud", L"hello", 9}}, {0}, 0, {},
     {}},
    {"HashFromAPlayerGetsOnlyABalloon", Speech(0x00, "vaaru", "#notice"), 5, false, false, {}, {1}, 0, {}, {}},
    {"HashFromAGameMasterIsPosted", Speech(0x00, "zud", "#notice"), 5, true, false, {{L"zud", L"notice", 9}}, {0}, 0,
     {}, {}},
    {"WhisperIsTypeTwo", Speech(0x02, "vaaru", "psst"), 5, false, false, {{L"vaaru", L"psst", 2}}, {}, 0, {}, {}},
    {"BlockedWhisperLeavesNoTrace", Speech(0x02, "vaaru", "psst"), 5, false, true, {}, {}, 0, {}, {}},
    {"WhisperFailureNamesNoUsers", MakeFrame(0xC1, 0x0C, {0}), 5, false, false, {{L"", L"No users", 4}}, {}, 0, {},
     {}},
    {"WhisperResultOtherThanZeroIsSilent", MakeFrame(0xC1, 0x0C, {1}), 5, false, false, {}, {}, 0, {}, {}},
    {"KeyedChatGivesABalloon", MakeFrame(0xC1, 0x01, {0x00, 0x07, 'h', 'i'}), 5, false, false, {}, {0}, 0, {}, {}},
    {"CentreNotice", NoticeFrame(0, "hear"), 5, false, false, {}, {}, 0, {L"hear"}, {}},
    {"SystemNoticeInTheWorld", NoticeFrame(1, "sys"), 5, false, false, {}, {}, 0, {}, {}},
    {"SystemNoticeInCharacterSelection", NoticeFrame(1, "sys"), 4, false, false, {}, {}, 0, {}, {L"sys"}},
    {"GuildNotice", NoticeFrame(2, "meet"), 5, false, false, {}, {}, 0, {L"[Notice for guild members] meet"}, {}},
    {"SlideNotice", NoticeFrame(12, "slide"), 5, false, false, {}, {}, 1, {}, {}},
    {"EmptySlideShowsNothing", NoticeFrame(12, ""), 5, false, false, {}, {}, 0, {}, {}},
    {"UnknownNoticeKindShowsNothing", NoticeFrame(7, "x"), 5, false, false, {}, {}, 0, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChatHandlersTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
