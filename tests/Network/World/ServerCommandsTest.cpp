#include "Network/World/ServerCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Object/CharacterTable.h"
#include "I18N/GameTexts.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/ServerMessages.h"
#include "Network/World/WorldHooks.h"
#include "RecordingAudio.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Dialogs/MenuDialogs.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

class ServerCommandsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        UI::Dialogs::ClearConfirms();
        vaar::ui::window::ClearOpenedMenuDialogs();
        auto& hooks = Network::World::GetInWorldHooks();
        hooks.sendRequest = [this](const char* name) { requests.emplace_back(name); };
        hooks.showWindow = [this](unsigned id) { windows.push_back(static_cast<int>(id)); };
        hooks.setMixKind = [this](int kind) { mixKinds.push_back(kind); };
        hooks.resetRevivePosition = [this] { requests.emplace_back("reset revive"); };
    }

    void TearDown() override
    {
        UI::Dialogs::ClearConfirms();
        vaar::ui::window::ClearOpenedMenuDialogs();
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> Command(int command, int first = 0, int second = 0)
    {
        return MakeFrame(0xC1, 0xF3,
                         {0x40, static_cast<std::uint8_t>(command), static_cast<std::uint8_t>(first),
                          static_cast<std::uint8_t>(second)});
    }

    static std::vector<std::uint8_t> Talk(int kind, int first = 0, int second = 0)
    {
        return MakeFrame(0xC1, 0x30,
                         {static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(first),
                          static_cast<std::uint8_t>(second)});
    }

    RecordingAudio audio;
    std::vector<std::string> requests;
    std::vector<int> windows;
    std::vector<int> mixKinds;
};

TEST_F(ServerCommandsTest, LineTablesCoverTheirNumbersOnly)
{
    using namespace Network::ServerMessages;
    EXPECT_STREQ(GetEventNpcLine(0), I18N::Game::RumorHasItThatRecentlyMonsters);
    EXPECT_STREQ(GetEventNpcLine(12), I18N::Game::ManyAdventurersAreLookingForThe);
    EXPECT_STREQ(GetEventNpcLine(13), L"");
    EXPECT_STREQ(GetEventNpcLine(20), I18N::Game::ISeeThatYouHaveThe);
    EXPECT_STREQ(GetEventNpcLine(46), I18N::Game::TheWeaponHasBeenFoundThank);
    EXPECT_STREQ(GetEventNpcLine(47), L"");
    EXPECT_STREQ(GetGoldenArcherLine(14), I18N::Game::TheGoldenArcherWillStayAt);
    EXPECT_STREQ(GetGoldenArcherLine(15), L"");
    EXPECT_STREQ(GetRenaLine(2), I18N::Game::RenaIsATypeOfCoin);
    EXPECT_STREQ(GetRenaLine(-1), L"");
}

TEST_F(ServerCommandsTest, OkBoxCommandsShowTheirText)
{
    struct Case {
        const char* name;
        int command;
        int first;
        std::wstring text;
    };
    const Case cases[] = {
        {"npc_line_beyond", 1, 15, L""},
        {"npc_line_deder", 1, 20, I18N::Game::ISeeThatYouHaveThe},
        {"golden_archer", 3, 0, I18N::Game::TheSeasonOfBlessingHasCome},
        {"guild", 6, 0, L"Dissolve or leave your guild"},
        {"not_a_prize", 14, 1, L"This is not a event prize."},
        {"failed", 14, 5, L"Failed to get an item. Please try again."},
        {"click_once", 16, 2, L"You can click only once."},
        {"killers", 56, 0, L"Killers are restricted to enter Deder Uvover."},
        {"back_safely", 48, 0, L"You are back safely."},
    };
    for (const Case& c : cases) {
        calls.okBoxes.clear();
        Dispatch(Command(c.command, c.first));
        ASSERT_EQ(calls.okBoxes.size(), 1u) << c.name;
        EXPECT_EQ(calls.okBoxes[0], c.text) << c.name;
    }
}

TEST_F(ServerCommandsTest, QuestionsSendTheirRequestOnAccept)
{
    struct Case {
        const char* name;
        int command;
        int first;
        const char* request;
    };
    const Case cases[] = {
        {"white_angel", 14, 0, "SendWhiteAngelItemRequest"},
        {"helper", 15, 1, "SendLeoHelperItemRequest"},
        {"santa_first", 16, 0, "SendSantaClausItemRequest"},
        {"santa_again", 16, 1, "SendSantaClausItemRequest"},
        {"snowman", 17, 0, "SendMoveToRizavuBySnowmanRequest"},
    };
    for (const Case& c : cases) {
        requests.clear();
        Dispatch(Command(c.command, c.first));
        ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u) << c.name;
        EXPECT_TRUE(requests.empty()) << c.name;
        ASSERT_TRUE(UI::Dialogs::Answer(true));
        EXPECT_EQ(requests, std::vector<std::string>{c.request}) << c.name;
    }
    // Cancelling sends nothing.
    requests.clear();
    Dispatch(Command(17));
    ASSERT_TRUE(UI::Dialogs::Answer(false));
    EXPECT_TRUE(requests.empty());
}

TEST_F(ServerCommandsTest, SilentResultsAndShortFramesShowNothing)
{
    Dispatch(Command(14, 4));
    Dispatch(Command(15, 3));
    Dispatch(Command(62));
    auto cut = Command(1, 20);
    cut.resize(6);
    cut[1] = 6;
    Dispatch(cut);
    EXPECT_TRUE(calls.okBoxes.empty());
    EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty());
}

TEST_F(ServerCommandsTest, FireworksMarksAndPositions)
{
    Dispatch(Command(0, 10, 20));
    Dispatch(Command(59, 10, 20));
    ASSERT_EQ(CountEffectRequests(RequestKind::CreateEffect, 32404), 2);
    const auto& first = Render::EffectPools::EffectRequests()[0];
    EXPECT_FLOAT_EQ(first.position[0], 1050.0f);
    EXPECT_FLOAT_EQ(first.position[1], 2050.0f);
    EXPECT_EQ(Render::EffectPools::EffectRequests()[1].subType, 1);

    // A mark needs a character in view.
    Dispatch(Command(58, 0x81, 0x23));
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 490), 0);
    CreateCharacter(0x0123, kPlayerModelType, 5, 5, 0.0f);
    Dispatch(Command(58, 0x81, 0x23));
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 490), 1);
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound 809 object"), 1);

    Dispatch(Command(60));
    EXPECT_EQ(requests, std::vector<std::string>{"reset revive"});
}

TEST_F(ServerCommandsTest, TalkOpensItsWindowOrMenu)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<int> windows;
        std::vector<int> mix;
        std::vector<std::string> menus;
    };
    const Case cases[] = {
        {"vault", 2, {8}, {}, {}},
        {"mix", 3, {10}, {0}, {}},
        {"trainer", 7, {}, {}, {"ShowTrainerMenuDialog"}},
        {"gems", 9, {}, {}, {"ShowGemIntegrationMenuDialog"}},
        {"zuveri", 17, {}, {}, {"ShowZuveriMenuDialog 0"}},
        {"mix_nine", 22, {10}, {9}, {}},
        {"lucky_trade", 38, {}, {}, {"ShowLuckyTradeMenuDialog"}},
        {"shop", 0, {13}, {}, {}},
        {"unknown", 200, {13}, {}, {}},
    };
    for (const Case& c : cases) {
        windows.clear();
        mixKinds.clear();
        vaar::ui::window::ClearOpenedMenuDialogs();
        audio.calls.clear();
        Dispatch(Talk(c.kind));
        EXPECT_EQ(windows, c.windows) << c.name;
        EXPECT_EQ(mixKinds, c.mix) << c.name;
        EXPECT_EQ(vaar::ui::window::OpenedMenuDialogs(), c.menus) << c.name;
        EXPECT_EQ(audio.calls, (std::vector<std::string>{"PlaySound 25", "PlaySound 28"})) << c.name;
    }
}

TEST_F(ServerCommandsTest, TalkDuringAJewelCombinationOnlyPlaysTheSounds)
{
    Network::World::GetInWorldHooks().gemCombinationActive = [] { return true; };
    Dispatch(Talk(9));
    EXPECT_TRUE(vaar::ui::window::OpenedMenuDialogs().empty());
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"PlaySound 25", "PlaySound 28"}));
}

TEST_F(ServerCommandsTest, RefineryQuestionOpensTheMixOnAccept)
{
    Dispatch(Talk(18));
    ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
    const auto& lines = UI::Dialogs::PendingConfirms()[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, L"!! Warning !!");
    EXPECT_EQ(lines[0].detail, 0xFF0000FFu);
    EXPECT_TRUE(windows.empty());
    ASSERT_TRUE(UI::Dialogs::Answer(true));
    EXPECT_EQ(mixKinds, std::vector<int>{5});
    EXPECT_EQ(windows, std::vector<int>{10});
}

TEST_F(ServerCommandsTest, EntryOffersNeedTheirParameters)
{
    std::vector<int> offers;
    Network::World::GetInWorldHooks().openDevoduRedoreEntry = [&](int a, int b) { offers.push_back(a * 100 + b); };
    auto shortTalk = MakeFrame(0xC1, 0x30, {20, 3});
    Dispatch(shortTalk);
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(audio.calls.empty());
    Dispatch(Talk(20, 3, 4));
    EXPECT_EQ(offers, std::vector<int>{304});
}

}  // namespace
