#include "Network/Login/LoginHandlers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Login/ChatHandlers.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Login/SelectionState.h"
#include "Network/Protocol/DispatchTable.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "Network/ServerList/ServerListManager.h"
#include "Scenes/SceneServices.h"
#include "UI/Chat/Chat.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Hud/Hud.h"
#include "UI/LoginScene/LoginScene.h"

namespace {

using vaar::test::MakeFrame;

std::vector<std::uint8_t> Entry(std::uint8_t slot, const std::string& name, std::uint8_t serverClass,
                                std::uint8_t fill = 0xFF)
{
    std::vector<std::uint8_t> entry(44, 0);
    entry[0] = slot;
    std::copy(name.begin(), name.end(), entry.begin() + 1);
    entry[12] = 10;
    entry[15] = serverClass;
    std::fill(entry.begin() + 17, entry.begin() + 42, fill);
    entry[42] = 0xFF;
    return entry;
}

std::vector<std::uint8_t> CharacterList(const std::vector<std::vector<std::uint8_t>>& entries, int count = -1)
{
    std::vector<std::uint8_t> body = {0x00, 7, 0, static_cast<std::uint8_t>(count < 0 ? entries.size() : count), 0};
    for (const auto& entry : entries)
        body.insert(body.end(), entry.begin(), entry.end());
    return MakeFrame(0xC1, 0xF3, body);
}

class LoginHandlersTest : public testing::Test {
protected:
    void SetUp() override
    {
        vaar::test::ResetProtocolState();
        Engine::Object::ResetCharactersForTests();
        UI::LoginScene::ResetForTests();
        UI::Chat::ClearChatLines();
        UI::Chat::ClearBalloons();
        UI::Notices::Clear();
        UI::Hud::ClearSlideNotices();
        Network::Login::BindLoginRoutes(Network::Protocol::PacketDispatcher::Instance());
        m_scene = SceneFlag;
        *SelectedHero = -1;
        g_CharCardEnable = {};
        LoadingWorld = 1;
        CSMServer::Instance().Init();
    }

    void TearDown() override
    {
        SceneFlag = m_scene;
        Engine::Object::ResetCharactersForTests();
        vaar::test::ResetProtocolState();
    }

    static void Dispatch(const std::vector<std::uint8_t>& frame)
    {
        (void)Network::Protocol::PacketDispatcher::Instance().Dispatch(frame);
    }

    int m_scene = 0;
    vaar::test::ProtocolLogCapture m_log;
};

TEST_F(LoginHandlersTest, CharacterListFillsTheSlotsAtTheirPlacesAndSetsState51)
{
    SceneFlag = 4;
    Dispatch(CharacterList({Entry(0, "zud", 20), Entry(4, "vaaru", 8, 0x00)}));
    EXPECT_EQ(CurrentProtocolState, 51);
    const CHARACTER& first = CharactersClient[0];
    EXPECT_TRUE(first.Object.Live);
    EXPECT_EQ(first.Key, 0);
    EXPECT_EQ(std::wstring(first.Name), L"zud");
    EXPECT_EQ(first.Class, 5);  // server code 20
    EXPECT_EQ(first.Level, 10);
    EXPECT_FLOAT_EQ(first.Object.Position[0], 8008.0f);
    EXPECT_FLOAT_EQ(first.Object.Position[1], 18885.0f);
    EXPECT_FLOAT_EQ(first.Object.Angle[2], 115.0f);
    // 25 × FF: naked, in the class's own body.
    EXPECT_EQ(first.Weapons[0].Type, -1);
    EXPECT_EQ(first.Weapons[1].Type, -1);
    EXPECT_EQ(first.BodyParts[BODYPART_ARMOR].Type, 9448 + first.Skin);
    EXPECT_EQ(first.Wing.Type, -1);
    const CHARACTER& last = CharactersClient[4];
    EXPECT_TRUE(last.Object.Live);
    EXPECT_EQ(last.Class, 2);  // server code 8
    EXPECT_FLOAT_EQ(last.Object.Position[0], 8282.0f);
    EXPECT_FLOAT_EQ(last.Object.Angle[2], 35.0f);
    EXPECT_EQ(last.Weapons[0].Type, 1206);  // group 0, index 0
    EXPECT_FALSE(CharactersClient[1].Object.Live);
}

TEST_F(LoginHandlersTest, EmptyListLeavesEverySlotEmptyAndSetsState51)
{
    CharactersClient[3].Object.Live = true;
    Dispatch(CharacterList({}));
    EXPECT_EQ(CurrentProtocolState, 51);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_FALSE(CharactersClient[slot].Object.Live);
}

TEST_F(LoginHandlersTest, EntryWithASlotAboveFourEndsTheListWithoutTheState)
{
    CurrentProtocolState = 50;
    Dispatch(CharacterList({Entry(1, "zud", 20), Entry(5, "late", 20), Entry(2, "never", 20)}));
    EXPECT_EQ(CurrentProtocolState, 50);
    EXPECT_TRUE(CharactersClient[1].Object.Live);
    EXPECT_FALSE(CharactersClient[2].Object.Live);
}

struct LoginResultRouteCase {
    const char* name;
    std::uint8_t result;
    int message;
    int logIn;
    int state;
};

class LoginResultRouteTest : public LoginHandlersTest, public testing::WithParamInterface<LoginResultRouteCase> {};

TEST_P(LoginResultRouteTest, ResultReachesTheMessageBoxOrAcceptsTheLogin)
{
    const auto& c = GetParam();
    LogIn = 1;
    CurrentProtocolState = 19;
    Dispatch(MakeFrame(0xC1, 0xF1, {0x01, c.result}));
    EXPECT_EQ(UI::LoginScene::ShownMessage(), c.message);
    EXPECT_EQ(LogIn, c.logIn);
    EXPECT_EQ(CurrentProtocolState, c.state);
}

const LoginResultRouteCase kResultRoutes[] = {
    {"Accepted", 0x01, 0, 2, 20},       {"AcceptedTwenty", 0x20, 0, 2, 20},
    {"Password", 0x00, 21, 1, 19},      {"Full", 0x04, 24, 1, 19},
    {"NewVersion", 0x06, 26, 1, 19},    {"Unknown", 0x41, 27, 1, 19},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoginResultRouteTest, testing::ValuesIn(kResultRoutes),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoginHandlersTest, TicketLoginTurnsResultZeroIntoTheExpiredSignIn)
{
    Network::Login::GetLoginRoadHooks().ticketLogin = [] { return true; };
    Dispatch(MakeFrame(0xC1, 0xF1, {0x01, 0x00}));
    Network::Login::GetLoginRoadHooks().ticketLogin = nullptr;
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 40);
}

TEST_F(LoginHandlersTest, CreatedCharacterTakesThePreviewAndTheServerClass)
{
    Network::Login::SetCharacterPreview({2, 2});
    UI::LoginScene::ShowMessage(1);
    // Elf created: the server answers class code 8 shifted left by 3.
    Dispatch(MakeFrame(0xC1, 0xF3, {0x01, 1, 'z', 'u', 'd', 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 64}));
    const CHARACTER& created = CharactersClient[2];
    EXPECT_TRUE(created.Object.Live);
    EXPECT_EQ(created.Key, 2);
    EXPECT_EQ(created.Class, 2);
    EXPECT_EQ(created.Skin, 2);
    EXPECT_EQ(created.Level, 1);
    EXPECT_EQ(std::wstring(created.Name), L"zud");
    EXPECT_FLOAT_EQ(created.Object.Position[0], 8046.0f);
    EXPECT_EQ(CurrentProtocolState, 53);
    EXPECT_EQ(UI::LoginScene::ShownMessage(), 0);
}

struct AnswerCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    int message;
};

class AnswerMessageTest : public LoginHandlersTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerMessageTest, AnswerShowsItsMessage)
{
    Dispatch(GetParam().frame);
    EXPECT_EQ(UI::LoginScene::ShownMessage(), GetParam().message);
}

const AnswerCase kAnswers[] = {
    {"NameRefused", MakeFrame(0xC1, 0xF3, {0x01, 0}, 19), 54},
    {"NoFreeSlot", MakeFrame(0xC1, 0xF3, {0x01, 2}, 19), 55},
    {"UnknownCreateResult", MakeFrame(0xC1, 0xF3, {0x01, 7}, 19), 0},
    {"Deleted", MakeFrame(0xC1, 0xF3, {0x02, 1}), 96},
    {"GuildMember", MakeFrame(0xC1, 0xF3, {0x02, 0}), 146},
    {"ItemBlocked", MakeFrame(0xC1, 0xF3, {0x02, 3}), 98},
    {"WrongPassword", MakeFrame(0xC1, 0xF3, {0x02, 2}), 137},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnswerMessageTest, testing::ValuesIn(kAnswers),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoginHandlersTest, DeletionRemovesTheSelectedSlot)
{
    Dispatch(CharacterList({Entry(0, "zud", 20), Entry(1, "vaaru", 20)}));
    *SelectedHero = 1;
    Dispatch(MakeFrame(0xC1, 0xF3, {0x02, 1}));
    EXPECT_TRUE(CharactersClient[0].Object.Live);
    EXPECT_FALSE(CharactersClient[1].Object.Live);
}

TEST_F(LoginHandlersTest, RefusedMapServerChangeOnlyLowersLoadingWorld)
{
    LogIn = 2;
    Dispatch(MakeFrame(0xC1, 0xB1, {0x00, '1', '2', '7', '.', '0', '.', '0', '.', '1'}, 40));
    EXPECT_EQ(LoadingWorld, 0);
    EXPECT_FALSE(CSMServer::Instance().IsInfoSet());
    EXPECT_EQ(SocketClient, nullptr);
}

TEST_F(LoginHandlersTest, AnnouncementWithoutALoginIsStoredOnly)
{
    std::vector<std::uint8_t> frame = MakeFrame(0xC1, 0xB1, {0x00, 'h', 'o', 's', 't'}, 40);
    frame[20] = 0x10;
    frame[24] = 7;
    Dispatch(frame);
    EXPECT_TRUE(CSMServer::Instance().IsInfoSet());
    EXPECT_EQ(CSMServer::Instance().GetServerAddress(), L"host");
    EXPECT_EQ(SocketClient, nullptr);
    EXPECT_EQ(LoadingWorld, 1);
}

TEST_F(LoginHandlersTest, ServerChangeResultFromAServerChangesNothing)
{
    LogIn = 2;
    CurrentProtocolState = 20;
    Dispatch(MakeFrame(0xC1, 0xB1, {0x01, 0}));
    EXPECT_EQ(CurrentProtocolState, 20);
    EXPECT_EQ(LogIn, 2);
    EXPECT_FALSE(CSMServer::Instance().IsInfoSet());
}

struct StateAnswerCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    int state;  // 19: unchanged
};

class StateAnswerTest : public LoginHandlersTest, public testing::WithParamInterface<StateAnswerCase> {};

TEST_P(StateAnswerTest, AnswerSetsItsProtocolStep)
{
    CurrentProtocolState = 19;
    Dispatch(GetParam().frame);
    EXPECT_EQ(CurrentProtocolState, GetParam().state);
}

const StateAnswerCase kStateAnswers[] = {
    {"QuestionRefused", MakeFrame(0xC1, 0xF1, {0x03, 0}), 63},
    {"QuestionUnknownResult", MakeFrame(0xC1, 0xF1, {0x03, 9}), 19},
    {"Password2Zero", MakeFrame(0xC1, 0xF1, {0x04, 0}, 15), 65},
    {"Password2One", MakeFrame(0xC1, 0xF1, {0x04, 1}, 15), 64},
    {"Password2Two", MakeFrame(0xC1, 0xF1, {0x04, 2}, 15), 66},
    {"Password2Three", MakeFrame(0xC1, 0xF1, {0x04, 3}, 15), 67},
    {"Password2Short", MakeFrame(0xC1, 0xF1, {0x04, 0}, 14), 19},
    {"ChangeZero", MakeFrame(0xC1, 0xF1, {0x05, 0}), 69},
    {"ChangeOne", MakeFrame(0xC1, 0xF1, {0x05, 1}), 68},
    {"ChangeTwo", MakeFrame(0xC1, 0xF1, {0x05, 2}), 70},
    {"ChangeThree", MakeFrame(0xC1, 0xF1, {0x05, 3}), 71},
    {"ChangeUnknown", MakeFrame(0xC1, 0xF1, {0x05, 4}), 19},
};

INSTANTIATE_TEST_SUITE_P(Cases, StateAnswerTest, testing::ValuesIn(kStateAnswers),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoginHandlersTest, PasswordQuestionIsUnscrambledWithTheFieldKey)
{
    Network::Login::ClientIdentity identity;
    identity.fieldKey = std::array<std::uint8_t, 3>{0x11, 0x22, 0x33};
    Network::Login::SetClientIdentity(identity);
    std::vector<std::uint8_t> body = {0x03, 1};
    const std::string question = "zud?";
    for (std::size_t i = 0; i < 30; ++i)
        body.push_back(static_cast<std::uint8_t>((i < question.size() ? question[i] : 0) ^ (*identity.fieldKey)[i % 3]));
    Dispatch(MakeFrame(0xC1, 0xF1, body));
    Network::Login::SetClientIdentity({});
    EXPECT_EQ(CurrentProtocolState, 62);
    EXPECT_EQ(Question, L"zud?");
}

TEST_F(LoginHandlersTest, QuestionCutInsideItsTextIsDropped)
{
    CurrentProtocolState = 19;
    Dispatch(MakeFrame(0xC1, 0xF1, {0x03, 1}, 34));
    EXPECT_EQ(CurrentProtocolState, 19);
}

TEST_F(LoginHandlersTest, CharacterCardFlagsEnableTheThreeButtons)
{
    Dispatch(MakeFrame(0xC1, 0xDE, {0x00, 0b101}));
    EXPECT_EQ(g_CharCardEnable, (std::array<std::uint8_t, 3>{1, 0, 1}));
    Dispatch(MakeFrame(0xC1, 0xDE, {0x00, 0b010}));
    EXPECT_EQ(g_CharCardEnable, (std::array<std::uint8_t, 3>{0, 1, 0}));
}

// Every frame of these routes, cut at every length below its layout, changes
// no state and writes the size-mismatch line.
struct CutCase {
    const char* name;
    std::vector<std::uint8_t> whole;
    int scene;
};

class HandlerCutTest : public LoginHandlersTest, public testing::WithParamInterface<CutCase> {};

TEST_P(HandlerCutTest, ShortFrameChangesNothingAndIsReported)
{
    const CutCase& c = GetParam();
    SceneFlag = c.scene;
    for (std::size_t size = 3; size < c.whole.size(); ++size) {
        std::vector<std::uint8_t> cut(c.whole.begin(), c.whole.begin() + static_cast<std::ptrdiff_t>(size));
        cut[1] = static_cast<std::uint8_t>(size);
        CurrentProtocolState = 19;
        LogIn = 1;
        m_log.Clear();
        Dispatch(cut);
        EXPECT_EQ(CurrentProtocolState, 19) << c.name << " cut at " << size;
        EXPECT_EQ(LogIn, 1) << c.name << " cut at " << size;
        EXPECT_EQ(LoadingWorld, 1) << c.name << " cut at " << size;
        EXPECT_EQ(UI::LoginScene::ShownMessage(), 0) << c.name << " cut at " << size;
        EXPECT_FALSE(CharactersClient[0].Object.Live) << c.name << " cut at " << size;
        EXPECT_TRUE(UI::Chat::ChatLines().empty()) << c.name << " cut at " << size;
        EXPECT_TRUE(UI::Chat::Balloons().empty()) << c.name << " cut at " << size;
        EXPECT_TRUE(UI::Notices::Current().empty()) << c.name << " cut at " << size;
        EXPECT_FALSE(CSMServer::Instance().IsInfoSet()) << c.name << " cut at " << size;
        EXPECT_EQ(UI::LoginScene::ServerListsReceived(), 0) << c.name << " cut at " << size;
        EXPECT_EQ(g_CharCardEnable, (std::array<std::uint8_t, 3>{})) << c.name << " cut at " << size;
        bool reported = false;
        for (const std::string& line : m_log.Lines())
            reported = reported || line.find("safe_cast<") != std::string::npos;
        // A frame cut before its sub-code (or the login result's byte)
        // reaches no handler; every other cut reaches its handler, which reports it.
        const bool routed = Network::Protocol::ResolveRoute(cut, false).outcome ==
                            Network::Protocol::DispatchOutcome::Routed;
        EXPECT_EQ(reported, routed) << c.name << " cut at " << size;
    }
}

const CutCase kCuts[] = {
    {"LoginResult", MakeFrame(0xC1, 0xF1, {0x01, 0x01}), 2},
    {"CharacterList", CharacterList({Entry(0, "zud", 20)}), 4},
    {"CreateCharacter", MakeFrame(0xC1, 0xF3, {0x01, 1, 'z'}, 19), 4},
    {"DeleteCharacter", MakeFrame(0xC1, 0xF3, {0x02, 1}), 4},
    {"ServerList", MakeFrame(0xC2, 0xF4, {0x06, 0, 0}), 2},
    {"ConfirmPassword", MakeFrame(0xC1, 0xF1, {0x03, 0}), 2},
    {"ConfirmPassword2", MakeFrame(0xC1, 0xF1, {0x04, 0}, 15), 2},
    {"ChangePassword", MakeFrame(0xC1, 0xF1, {0x05, 0}), 2},
    {"LogOut", MakeFrame(0xC1, 0xF1, {0x02, 2}), 5},
    {"CharacterCard", MakeFrame(0xC1, 0xDE, {0x00, 7}), 4},
    {"ChangeMapServer", MakeFrame(0xC1, 0xB1, {0x00, 'h'}, 40), 5},
    // The chat frames' texts may be empty: their fixed fields are the layout.
    {"Chat", MakeFrame(0xC1, 0x00, {'z', 'u', 'd'}, 13), 5},
    {"Whisper", MakeFrame(0xC1, 0x02, {'z', 'u', 'd'}, 13), 5},
    {"ChatKey", MakeFrame(0xC1, 0x01, {0, 1}), 5},
    {"Notice", MakeFrame(0xC1, 0x0D, {0}, 13), 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, HandlerCutTest, testing::ValuesIn(kCuts),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
