#include "Network/Events/Duels.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "EventTestSupport.h"
#include "Gameplay/Hero/DuelManager.h"
#include "Network/Protocol/ProtocolState.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Dialogs/DialogQueries.h"
#include "UI/Hud/Hud.h"

namespace {

using namespace vaar::test;

constexpr int kHeroKey = 0x0040;
constexpr int kRivalKey = 0x0041;

class DuelsTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        HeroKey = kHeroKey;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 10, 10, 0.0f);
        const wchar_t heroName[] = L"Vedo";
        std::copy(std::begin(heroName), std::end(heroName), Hero->Name);
        rival = CreateCharacter(kRivalKey, kPlayerModelType, 11, 11, 0.0f);
        const wchar_t rivalName[] = L"Zuri";
        std::copy(std::begin(rivalName), std::end(rivalName), rival->Name);
    }

    void TearDown() override
    {
        Hero = nullptr;
        EventTest::TearDown();
    }

    static std::vector<std::uint8_t> Duel(std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(0xAA, body);
    }

    static std::vector<std::uint8_t> Start(int result, int key, const std::string& name)
    {
        std::vector<std::uint8_t> rest{static_cast<std::uint8_t>(result)};
        Append(rest, Be16(key));
        Append(rest, NameField(name));
        return Duel(0x01, rest);
    }

    static std::vector<std::uint8_t> Challenge(const std::string& name)
    {
        std::vector<std::uint8_t> rest{0, 0};
        Append(rest, NameField(name));
        return Duel(0x02, rest);
    }

    CHARACTER* rival = nullptr;
};

}  // namespace

TEST_F(DuelsTest, ChallengeAsksAndAnswersWithTheChallenger)
{
    struct Case {
        const char* name;
        std::string challenger;
        bool accept;
        int key;
    };
    const Case cases[] = {{"accepted", "Zuri", true, kRivalKey},
                          {"refused", "Zuri", false, kRivalKey},
                          {"unknown_name", "Nobody", true, 0xFFFF}};
    for (const Case& c : cases) {
        g_DuelMgr.Reset();
        requests.clear();
        Dispatch(Challenge(c.challenger));
        ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u) << c.name;
        const auto& question = UI::Dialogs::PendingConfirms()[0];
        ASSERT_EQ(question.lines.size(), 2u);
        EXPECT_EQ(question.lines[0].text, L"You are challenged to a duel.");
        EXPECT_EQ(question.caption.value_or(L""), L"[" + std::wstring(c.challenger.begin(), c.challenger.end()) + L"]");
        EXPECT_EQ(question.showCancel, 1);
        EXPECT_TRUE(UI::Dialogs::Answer(c.accept));
        ASSERT_EQ(g_DuelMgr.SentAnswers().size(), 1u) << c.name;
        EXPECT_EQ(g_DuelMgr.SentAnswers()[0].accept, c.accept) << c.name;
        EXPECT_EQ(g_DuelMgr.SentAnswers()[0].key, c.key) << c.name;
        EXPECT_EQ(requests, std::vector<std::string>{"SendDuelStartResponse"}) << c.name;
    }
}

TEST_F(DuelsTest, ChallengeIsIgnoredOrRefusedWhenTheDialogsSaySo)
{
    messageBoxOpen = true;
    Dispatch(Challenge("Zuri"));
    EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty());
    EXPECT_TRUE(g_DuelMgr.SentAnswers().empty());
    EXPECT_EQ(g_DuelMgr.GetPlayer(1).key, -1);

    messageBoxOpen = false;
    UI::Dialogs::SetDuelRequestBlocked(true);
    Dispatch(Challenge("Zuri"));
    UI::Dialogs::SetDuelRequestBlocked(false);
    EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty());
    ASSERT_EQ(g_DuelMgr.SentAnswers().size(), 1u);
    EXPECT_FALSE(g_DuelMgr.SentAnswers()[0].accept);
}

TEST_F(DuelsTest, StartResultsByTable)
{
    struct Case {
        const char* name;
        int result;
        bool duel;
        int playerOneKey;
        const wchar_t* line;
        bool dialog;
        bool window;
    };
    const Case cases[] = {
        {"accepted", 0, true, kRivalKey, L"Zuri has accepted your challenge.", false, true},
        {"declined", 15, false, kRivalKey, L"Zuri has declined your challenge.", false, false},
        {"occupied", 16, false, -1, nullptr, true, false},
        {"level", 28, false, kRivalKey, L"Open only for level 30 or higher.", false, false},
        {"zud", 30, false, kRivalKey, L"Zud is insufficient.", false, false},
        {"other", 3, false, -1, nullptr, false, false},
    };
    for (const Case& c : cases) {
        g_DuelMgr.Reset();
        UI::Chat::ClearSystemLines();
        UI::Dialogs::ClearConfirms();
        windows.clear();
        Dispatch(Start(c.result, kRivalKey, "Zuri"));
        EXPECT_EQ(g_DuelMgr.IsDuelEnabled(), c.duel) << c.name;
        EXPECT_EQ(g_DuelMgr.GetPlayer(1).key, c.playerOneKey) << c.name;
        if (c.line != nullptr) {
            ASSERT_EQ(UI::Chat::SystemLines().size(), 1u) << c.name;
            EXPECT_EQ(UI::Chat::SystemLines()[0].text, c.line) << c.name;
            EXPECT_EQ(UI::Chat::SystemLines()[0].messageType, 4) << c.name;
        } else {
            EXPECT_TRUE(UI::Chat::SystemLines().empty()) << c.name;
        }
        EXPECT_EQ(UI::Dialogs::PendingConfirms().size(), c.dialog ? 1u : 0u) << c.name;
        EXPECT_EQ(windows.size(), c.window ? 1u : 0u) << c.name;
        if (c.duel) {
            EXPECT_EQ(g_DuelMgr.GetPlayer(0).key, kHeroKey);
            EXPECT_EQ(g_DuelMgr.GetPlayer(0).name, L"Vedo");
        }
    }
}

TEST_F(DuelsTest, ScoresAndGaugesFollowPlayerZero)
{
    Dispatch(Start(0, kRivalKey, "Zuri"));
    struct Case {
        const char* name;
        int keyA;
        int keyB;
        int heroScore;
        int rivalScore;
    };
    const Case cases[] = {{"hero_first", kHeroKey, kRivalKey, 3, 1},
                          {"hero_second_crosswise", kRivalKey, kHeroKey, 1, 3},
                          {"neither", 0x0077, 0x0078, 1, 3}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rest = Be16(c.keyA);
        Append(rest, Be16(c.keyB));
        Append(rest, {3, 1});
        Dispatch(Duel(0x04, rest));
        EXPECT_EQ(g_DuelMgr.GetPlayer(0).score, c.heroScore) << c.name;
        EXPECT_EQ(g_DuelMgr.GetPlayer(1).score, c.rivalScore) << c.name;
    }
    std::vector<std::uint8_t> gauges = Be16(kRivalKey);
    Append(gauges, Be16(kHeroKey));
    Append(gauges, {40, 70, 10, 90});
    Dispatch(Duel(0x05, gauges));
    EXPECT_EQ(g_DuelMgr.GetPlayer(0).hp, 70);
    EXPECT_EQ(g_DuelMgr.GetPlayer(1).hp, 40);
    EXPECT_EQ(g_DuelMgr.GetPlayer(0).sd, 90);
    EXPECT_EQ(g_DuelMgr.GetPlayer(1).sd, 10);

    Dispatch(Duel(0x0D, {0}));
    EXPECT_EQ(g_DuelMgr.GetPlayer(0).hp, 100);
    EXPECT_EQ(g_DuelMgr.GetPlayer(1).sd, 100);
    EXPECT_TRUE(g_DuelMgr.GaugeReset());
}

TEST_F(DuelsTest, EndResetsTheDuelAndTheDuelTimer)
{
    Dispatch(Start(0, kRivalKey, "Zuri"));
    g_wtMatchTimeLeft = {2, 50};
    windows.clear();
    UI::Chat::ClearSystemLines();
    std::vector<std::uint8_t> rest{0};
    Append(rest, Be16(kRivalKey));
    Append(rest, NameField("Zuri"));
    Dispatch(Duel(0x03, rest));
    EXPECT_FALSE(g_DuelMgr.IsDuelEnabled());
    EXPECT_EQ(g_DuelMgr.GetPlayer(0).key, -1);
    EXPECT_EQ(g_DuelMgr.GetPlayer(1).key, kRivalKey);
    EXPECT_EQ(g_wtMatchTimeLeft.seconds, 0);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], (std::pair<unsigned, bool>{51, false}));
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"The duel has been canceled.");
    g_wtMatchTimeLeft = {};
}

TEST_F(DuelsTest, SpectatorsJoinLeaveAndListWholeNamesOnly)
{
    Dispatch(Duel(0x08, NameField("Aki")));
    Dispatch(Duel(0x08, NameField("Bel")));
    Dispatch(Duel(0x0A, NameField("Aki")));
    EXPECT_EQ(g_DuelMgr.WatchUsers(), std::vector<std::wstring>{L"Bel"});

    std::vector<std::uint8_t> list{3};
    Append(list, NameField("Cor"));
    Append(list, NameField("Dan"));
    Append(list, {'E', 'v'});  // a third name cut by the frame's end
    Dispatch(Duel(0x0B, list));
    EXPECT_EQ(g_DuelMgr.WatchUsers(), (std::vector<std::wstring>{L"Cor", L"Dan"}));

    Dispatch(Duel(0x0B, {0}));
    EXPECT_TRUE(g_DuelMgr.WatchUsers().empty());
}

TEST_F(DuelsTest, WatchRepliesByResult)
{
    std::vector<std::uint8_t> rest{0, 2};
    Append(rest, NameField("Cor"));
    Append(rest, NameField("Dan"));
    Append(rest, Be16(0x0201));
    Append(rest, Be16(0x0202));
    Dispatch(Duel(0x07, rest));
    EXPECT_EQ(g_DuelMgr.WatchedRoom(), 2);
    EXPECT_EQ(g_DuelMgr.GetPlayer(0).key, 0x0201);
    EXPECT_EQ(g_DuelMgr.GetPlayer(1).name, L"Dan");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], (std::pair<unsigned, bool>{64, false}));

    rest[0] = 27;
    Dispatch(Duel(0x07, rest));
    ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
    EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[1].text, L"Too many people in the colossum.");
    EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].showCancel, 0);
}

TEST_F(DuelsTest, ResultPostsAndShowsTheWinner)
{
    std::vector<std::uint8_t> rest = NameField("Zuri");
    Append(rest, NameField("Vedo"));
    Dispatch(Duel(0x0C, rest));
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text,
              L"Duel Finished. You will be warped back to the viallage in 10 seconds.");
    ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
    const auto& dialog = UI::Dialogs::PendingConfirms()[0];
    EXPECT_EQ(dialog.caption.value_or(L""), L"Duel Finished");
    EXPECT_EQ(dialog.lines[0].text, L"Zuri has just won");
    EXPECT_EQ(dialog.lines[1].text, L"the duel with Vedo.");
}

TEST_F(DuelsTest, RoomsAreStoredInOrder)
{
    std::vector<std::uint8_t> rest;
    for (int room = 0; room < 4; ++room) {
        Append(rest, NameField("A" + std::to_string(room)));
        Append(rest, NameField("B" + std::to_string(room)));
        Append(rest, {static_cast<std::uint8_t>(room), 1});
    }
    Dispatch(Duel(0x06, rest));
    EXPECT_EQ(g_DuelMgr.GetDuelChannel(3).firstName, L"A3");
    EXPECT_EQ(g_DuelMgr.GetDuelChannel(3).secondName, L"B3");
    EXPECT_EQ(g_DuelMgr.GetDuelChannel(3).firstState, 3);
    EXPECT_EQ(g_DuelMgr.GetDuelChannel(0).secondState, 1);
}
