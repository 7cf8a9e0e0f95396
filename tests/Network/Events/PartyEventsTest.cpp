#include "Network/Events/PartyEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EventTestSupport.h"
#include "RecordingAudio.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventBattle/PartyEvents.h"
#include "World/Events/VizaroGuardianWeather.h"

namespace {

using namespace vaar::test;

class PartyEventsTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        UI::Zivudezevizo::Reset();
        UI::VizaroGuardian::Reset();
    }

    static std::vector<std::uint8_t> Sub(std::uint8_t code, std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(code, body);
    }

    static std::vector<std::wstring> NoticeLines()
    {
        std::vector<std::wstring> lines;
        if (!UI::Dialogs::PendingConfirms().empty())
            for (const auto& line : UI::Dialogs::PendingConfirms().back().lines)
                lines.push_back(line.text);
        return lines;
    }

    RecordingAudio audio;
};

}  // namespace

TEST_F(PartyEventsTest, ZivudezevizoEntryLocksAndPostsByResult)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        bool lockedBefore;
        bool lockedAfter;
        const wchar_t* line;
    };
    const Case cases[] = {{"none", 0, true, true, nullptr},
                          {"lock", 1, false, true, nullptr},
                          {"commenced", 2, false, true, L"Battle has already commenced. You cannot enter."},
                          {"outlaw", 3, false, true, L"You cannot enter if you are a 1st Stage Outlaw."},
                          {"unlock", 4, true, false, nullptr},
                          {"beyond", 5, true, true, nullptr}};
    for (const Case& c : cases) {
        UI::Chat::ClearSystemLines();
        UI::Zivudezevizo::SetEntryLocked(c.lockedBefore);
        Dispatch(Sub(0xBF, 0x0E, {c.result}));
        EXPECT_EQ(UI::Zivudezevizo::State().entryLocked, c.lockedAfter) << c.name;
        if (c.line == nullptr) {
            EXPECT_TRUE(UI::Chat::SystemLines().empty()) << c.name;
        } else {
            ASSERT_EQ(UI::Chat::SystemLines().size(), 1u) << c.name;
            EXPECT_EQ(UI::Chat::SystemLines()[0].text, c.line) << c.name;
            EXPECT_EQ(UI::Chat::SystemLines()[0].messageType, 4) << c.name;
        }
    }
}

TEST_F(PartyEventsTest, ZivudezevizoResultsEndTheMatchWithTheirNotices)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        bool success;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {"defended", 0, true, {L"Congratulations!", L" ", L"You've successfully defended Zivudezevizo."}},
        {"failed", 1, false, {L"Zivudezevizo defense failed."}},
        {"reached", 2, false,
         {L"You failed to fend off monsters and", L" ", L"allowed them to reach the point line."}},
        {"other", 3, false, {}},
    };
    for (const Case& c : cases) {
        UI::Dialogs::ClearConfirms();
        audio.calls.clear();
        const int finishes = UI::Zivudezevizo::State().finishes;
        Dispatch(Sub(0xBF, 0x13, {c.result}));
        EXPECT_EQ(UI::Zivudezevizo::State().finishes, finishes + 1) << c.name;
        EXPECT_EQ(UI::Zivudezevizo::State().succeeded, c.success) << c.name;
        EXPECT_EQ(NoticeLines(), c.lines) << c.name;
        EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound 159"), 1) << c.name;
    }
}

TEST_F(PartyEventsTest, ZivudezevizoProgressReports)
{
    Dispatch(Sub(0xBF, 0x0F, {11}));
    EXPECT_EQ(UI::Zivudezevizo::State().monsterPosition, 11);
    Dispatch(Sub(0xBF, 0x11, {0, 7}));
    EXPECT_TRUE(UI::Zivudezevizo::State().icewalkerShown);
    EXPECT_EQ(UI::Zivudezevizo::State().icewalkerPosition, 7);
    Dispatch(Sub(0xBF, 0x11, {1, 0}));
    EXPECT_FALSE(UI::Zivudezevizo::State().icewalkerShown);
    Dispatch(Sub(0xBF, 0x14, {20, 2}));
    EXPECT_EQ(UI::Zivudezevizo::State().monsterGoal, 20);
    EXPECT_EQ(UI::Zivudezevizo::State().monstersPassed, 2);

    std::vector<std::uint8_t> party{0x2C, 0x01, 3, 0};
    Append(party, {0x10, 0x02, 9, 5, 0x11, 0x02, 9, 6});
    Append(party, {0x12, 0x02});  // a third member cut by the frame's end
    Dispatch(Sub(0xBF, 0x12, party));
    EXPECT_EQ(UI::Zivudezevizo::State().timeLeft, 300);
    ASSERT_EQ(UI::Zivudezevizo::State().party.size(), 2u);
    EXPECT_EQ(UI::Zivudezevizo::State().party[1].key, 0x0211);
    EXPECT_EQ(UI::Zivudezevizo::State().party[1].progress, 6);

    for (const std::uint8_t state : {1, 3}) {
        Dispatch(Sub(0xBF, 0x10, {state}));
        EXPECT_FALSE(UI::Zivudezevizo::State().frameShown);
    }
    Dispatch(Sub(0xBF, 0x10, {2}));
    EXPECT_TRUE(UI::Zivudezevizo::State().frameShown);
    EXPECT_EQ(NoticeLines().size(), 5u);
}

TEST_F(PartyEventsTest, VizaroGuardianEntryAnswers)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        std::vector<std::wstring> lines;
        bool admitted;
    };
    const Case cases[] = {
        {"admitted", 0, {}, true},
        {"wait", 1, {L"Entry Time:", L" ", L"Enter after 2 minutes"}, false},
        {"quest_item", 2, {L"Quest Item Missing"}, false},
        {"party_only", 5, {L"You can only enter as a member of a party."}, false},
        {"other", 6, {}, false},
    };
    for (const Case& c : cases) {
        UI::Dialogs::ClearConfirms();
        UI::VizaroGuardian::Reset();
        GMVizaroGuardian2::SetWeather(0);
        std::vector<std::uint8_t> rest{c.result, 3, 2, 4};
        Append(rest, vaar::test::Le32(150000));
        Dispatch(Sub(0xF7, 0x02, rest));
        EXPECT_EQ(NoticeLines(), c.lines) << c.name;
        EXPECT_EQ(UI::VizaroGuardian::State().day, c.admitted ? 3 : -1) << c.name;
        EXPECT_EQ(GMVizaroGuardian2::Weather(), c.admitted ? 4 : 0) << c.name;
        if (c.admitted) {
            EXPECT_EQ(UI::VizaroGuardian::State().remaining, 150000u) << c.name;
        }
    }
}

TEST_F(PartyEventsTest, VizaroGuardianResultsAlwaysHideTheTimer)
{
    std::vector<std::uint8_t> tick{1, 0, 0, 0};
    Append(tick, vaar::test::Le32(9000));
    tick.push_back(12);
    Dispatch(Sub(0xF7, 0x04, tick));
    EXPECT_TRUE(UI::VizaroGuardian::State().timerShown);
    EXPECT_EQ(UI::VizaroGuardian::State().time, 9000u);
    EXPECT_EQ(UI::VizaroGuardian::State().monsters, 12);

    struct Case {
        const char* name;
        std::uint8_t result;
        int cleared;
        std::int64_t reward;
        std::size_t lines;
    };
    const Case cases[] = {{"other", 7, 0, -1, 0}, {"cleared", 1, 1, -1, 0}, {"reward", 2, 1, 777, 0},
                          {"failed", 0, 1, 777, 2}};
    for (const Case& c : cases) {
        UI::Dialogs::ClearConfirms();
        Dispatch(Sub(0xF7, 0x04, tick));
        std::vector<std::uint8_t> rest{c.result, 0, 0, 0};
        Append(rest, vaar::test::Le32(777));
        Dispatch(Sub(0xF7, 0x06, rest));
        EXPECT_FALSE(UI::VizaroGuardian::State().timerShown) << c.name;
        EXPECT_EQ(UI::VizaroGuardian::State().zonesCleared, c.cleared) << c.name;
        EXPECT_EQ(UI::VizaroGuardian::State().finalReward, c.reward) << c.name;
        EXPECT_EQ(NoticeLines().size(), c.lines) << c.name;
    }
}
