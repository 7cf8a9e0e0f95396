#include "Network/Events/EventTimers.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "EventTestSupport.h"
#include "GameLogic/EventMatch.h"
#include "GameLogic/Events/TempleState.h"
#include "Gameplay/Quests/QuestState.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/EventBattle/BattleSoccer.h"
#include "UI/EventEntry/EventChips.h"
#include "UI/Hud/Hud.h"
#include "UI/Siege/SiegeState.h"
#include "World/MapManager/MapManager.h"

namespace {

using namespace vaar::test;

class EventTimersTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        matchEvent::g_csMatchInfo = std::make_unique<CSBaseMatch>();
        g_shEventChipCount = 0;
        g_bEventChipDialogEnable = 0;
        g_shVaartoNumber = {-1, -1, -1};
        g_wtMatchResult = {};
        EPOCH3A::DevoduRedore::GetInstance().ResetDevoduRedore();
    }
    void TearDown() override
    {
        matchEvent::g_csMatchInfo.reset();
        Hero = nullptr;
        EventTest::TearDown();
    }
};

}  // namespace

TEST_F(EventTimersTest, CountdownKindsPerMap)
{
    struct Case {
        const char* name;
        int world;
        int kind;
        int started;  ///< -1: ignored
        int templeState;
        bool interfaceAfter;
    };
    const Case cases[] = {
        {"zivudezevizo_255_wraps", 66, 255, 0, 0, false},
        {"zivudezevizo_17", 65, 17, 18, 0, false},
        {"zivudezevizo_5_ignored", 67, 5, -1, 0, false},
        {"ordinary_255", 10, 255, 256, 0, false},
        {"temple_17_ignored", 45, 17, -1, 1, true},
        {"temple_15_switches_off", 46, 15, 16, 1, false},
    };
    for (const Case& c : cases) {
        matchEvent::g_csMatchInfo = std::make_unique<CSBaseMatch>();
        gMapManager.WorldActive = c.world;
        auto& temple = EPOCH3A::DevoduRedore::GetInstance();
        temple.SetTempleState(c.templeState);
        temple.SetInterfaceState(true, -1);
        Dispatch(Frame(0x92, {static_cast<std::uint8_t>(c.kind)}));
        const CSBaseMatch& match = *matchEvent::g_csMatchInfo;
        if (c.started < 0) {
            EXPECT_EQ(match.CountDownStarts(), 0) << c.name;
        } else {
            EXPECT_EQ(match.CountDownStarts(), 1) << c.name;
            EXPECT_EQ(match.CountDownKind(), c.started) << c.name;
        }
        if (gMapManager.IsDevoduRedore()) {
            EXPECT_EQ(temple.InterfaceState(), c.interfaceAfter) << c.name;
        }
    }
}

TEST_F(EventTimersTest, RankingGoesToTheMatchInWholeEntries)
{
    std::vector<std::uint8_t> body{2, 3};
    for (int i = 0; i < 2; ++i)
        Append(body, Padded(NameField("P" + std::to_string(i)), 24));
    Append(body, {1, 2, 3});  // a third entry cut by the frame's end
    Dispatch(Frame(0x93, body));
    EXPECT_EQ(matchEvent::g_csMatchInfo->ResultCount(), 2);
    EXPECT_EQ(matchEvent::g_csMatchInfo->ResultOwnPlace(), 2);
    EXPECT_EQ(matchEvent::g_csMatchInfo->ResultEntries().size(), 48u);

    matchEvent::g_csMatchInfo.reset();
    Dispatch(Frame(0x93, body));  // no match: nothing happens, nothing breaks
    EXPECT_EQ(matchEvent::g_csMatchInfo, nullptr);
}

TEST_F(EventTimersTest, ChipsAndLuckyNumbers)
{
    struct Case {
        const char* name;
        std::uint8_t code;
        std::vector<std::uint8_t> body;
        std::int32_t chips;
        std::array<std::int16_t, 3> lucky;
        int state;
        std::vector<std::pair<unsigned, bool>> shown;
    };
    std::vector<std::uint8_t> registration{0};
    Append(registration, vaar::test::Le32(12));
    Append(registration, {1, 0, 2, 0, 3, 0});
    std::vector<std::uint8_t> unsetLucky{0};
    Append(unsetLucky, vaar::test::Le32(0xFFFFFFFF));
    Append(unsetLucky, {1, 0, 0xFF, 0xFF, 3, 0});
    std::vector<std::uint8_t> luckyWindow{2};
    Append(luckyWindow, vaar::test::Le32(7));
    std::vector<std::uint8_t> otherKind{1};
    Append(otherKind, vaar::test::Le32(8));
    std::vector<std::uint8_t> chipKeep{0};
    Append(chipKeep, vaar::test::Le32(0xFFFFFFFF));
    std::vector<std::uint8_t> chipTake{0};
    Append(chipTake, vaar::test::Le32(40));
    const Case cases[] = {
        {"registration_window", 0x94, registration, 12, {1, 2, 3}, 0, {{61, true}}},
        {"information_takes_all_ones", 0x94, unsetLucky, -1, {-1, -1, -1}, 0, {{61, true}}},
        {"lucky_number_window", 0x94, luckyWindow, 7, {-1, -1, -1}, 0, {{60, true}}},
        {"other_kind_keeps_state", 0x94, otherKind, 8, {-1, -1, -1}, 2, {}},
        {"chip_all_ones_kept", 0x95, chipKeep, 0, {-1, -1, -1}, 0, {}},
        {"chip_taken", 0x95, chipTake, 40, {-1, -1, -1}, 0, {}},
        {"lucky_number", 0x96, {0, 4, 0, 5, 0, 6, 0}, 0, {4, 5, 6}, 0, {}},
        {"lucky_number_unset_part", 0x96, {0, 4, 0, 0xFF, 0xFF, 6, 0}, 0, {-1, -1, -1}, 0, {}},
    };
    for (const Case& c : cases) {
        g_shEventChipCount = 0;
        g_bEventChipDialogEnable = 0;
        g_shVaartoNumber = {-1, -1, -1};
        windows.clear();
        Dispatch(Frame(c.code, c.body));
        EXPECT_EQ(g_shEventChipCount, c.chips) << c.name;
        EXPECT_EQ(g_shVaartoNumber, c.lucky) << c.name;
        EXPECT_EQ(g_bEventChipDialogEnable, c.state) << c.name;
        EXPECT_EQ(windows, c.shown) << c.name;
    }
}

TEST_F(EventTimersTest, SoccerScoreShowsOrHidesThePanelAndAlwaysTheFirework)
{
    Hero = CreateCharacter(0x0040, kPlayerModelType, 30, 40, 0.0f);
    struct Case {
        const char* name;
        std::uint8_t firstScore;
        bool shown;
    };
    const Case cases[] = {{"match", 2, true}, {"no_match", 255, false}};
    for (const Case& c : cases) {
        windows.clear();
        Render::EffectPools::ClearEffectRequests();
        std::vector<std::uint8_t> body{0x23};
        Append(body, Padded({'R', 'e', 'd'}, 8));
        body.push_back(c.firstScore);
        Append(body, Padded({'B', 'l', 'u', 'e'}, 8));
        body.push_back(1);
        Dispatch(Frame(0xF3, body));
        EXPECT_EQ(SoccerObserver, c.shown) << c.name;
        EXPECT_EQ(SoccerTeamName[0], L"Red") << c.name;
        EXPECT_EQ(SoccerTeamName[1], L"Blue") << c.name;
        EXPECT_EQ(GuildWarScore[0], c.firstScore) << c.name;
        EXPECT_EQ(GuildWarScore[1], 1) << c.name;
        ASSERT_EQ(windows.size(), 1u) << c.name;
        EXPECT_EQ(windows[0], (std::pair<unsigned, bool>{47, c.shown})) << c.name;
        const auto& effects = Render::EffectPools::EffectRequests();
        ASSERT_EQ(effects.size(), 1u) << c.name;
        EXPECT_EQ(effects[0].symbol, "BITMAP_FIRECRACKERRISE");
        EXPECT_FLOAT_EQ(effects[0].position[0], 3050.0f);
        EXPECT_FLOAT_EQ(effects[0].position[1], 4050.0f);
        EXPECT_EQ(effects[0].owner, nullptr);
    }
}

TEST_F(EventTimersTest, TwoTeamTimerAndResult)
{
    Dispatch(Frame(0xF3, {0x22, 3, 0, 0x2C, 0x01}));
    EXPECT_EQ(g_wtMatchTimeLeft.kind, 3);
    EXPECT_EQ(g_wtMatchTimeLeft.seconds, 300);

    std::vector<std::uint8_t> body{0x24, 1};
    Append(body, NameField("Azur"));
    Append(body, {0, 5, 0});
    Append(body, NameField("Brun"));
    Append(body, {2, 0});
    Dispatch(Frame(0xF3, body));
    EXPECT_EQ(g_wtMatchResult.kind, 1);
    EXPECT_EQ(g_wtMatchResult.firstTeam, L"Azur");
    EXPECT_EQ(g_wtMatchResult.firstScore, 5);
    EXPECT_EQ(g_wtMatchResult.secondTeam, L"Brun");
    EXPECT_EQ(g_wtMatchResult.secondScore, 2);

    body[1] = 3;
    body[16 - 3] = 9;
    Dispatch(Frame(0xF3, body));
    EXPECT_EQ(g_wtMatchResult.kind, 1);
    EXPECT_EQ(g_wtMatchResult.firstScore, 5);
    g_wtMatchTimeLeft = {};
}

TEST_F(EventTimersTest, SmallRelays)
{
    Dispatch(Frame(0x9F, {7, 42}));
    EXPECT_EQ(g_csQuest.EventCount(7), 42);
    Dispatch(Frame(0xB2, {0x1E, 12, 34}));
    EXPECT_EQ(UI::Siege::View().matchTime, (std::array<std::uint8_t, 2>{12, 34}));
    Dispatch(Frame(0x9B, Padded({2, 1, 0}, 10)));
    ASSERT_EQ(matchEvent::g_csMatchInfo->GameCommands().size(), 1u);
    EXPECT_EQ(matchEvent::g_csMatchInfo->GameCommands()[0][3], 2);
}
