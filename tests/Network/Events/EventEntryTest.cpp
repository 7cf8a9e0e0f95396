#include "Network/Events/EventEntry.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Inventory/StandbyItem.h"
#include "UI/Siege/SiegeState.h"

namespace {

using namespace vaar::test;

class EventEntryTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        UI::Inventory::ClearStandbyItem();
        UI::Siege::ResetView();
    }
    void TearDown() override
    {
        UI::Inventory::ClearStandbyItem();
        EventTest::TearDown();
    }
};

struct BoxCase {
    const char* name;
    std::uint8_t code;
    std::vector<std::uint8_t> body;
    const wchar_t* box;  ///< null: no box
};

}  // namespace

TEST_F(EventEntryTest, AnswersShowTheirBoxes)
{
    const BoxCase cases[] = {
        {"raduz_entered", 0x90, {0}, nullptr},
        {"raduz_invitation", 0x90, {1}, L"Bring the Devil's invitation to enter."},
        {"raduz_killers", 0x90, {6}, L"Killers are restricted to enter Raduz Ivovud."},
        {"raduz_beyond", 0x90, {7}, nullptr},
        {"match_time_deder", 0x9A, {2}, L"The time to enter Deder Uvover has passed."},
        {"match_capacity_deder", 0x9A, {5},
         L"The maximum capacity of Deder Uvover has been reached. The max. number allowed is 10."},
        {"match_killers_deder", 0x9A, {7}, L"Killers are restricted to enter Deder Uvover."},
        {"match_time_vuzav", 0x9A, {8}, L"The time to enter Vuzav Uduroz has passed."},
        {"match_capacity_vuzav", 0x9A, {9},
         L"The maximum capacity of Vuzav Uduroz has been reached. The max. number allowed is 100."},
        {"match2_daily", 0xAF, {0, 6}, L"You are not allowed to enter more than 6 times in one day."},
        {"match2_zud", 0xAF, {0, 7}, L"You are short of Zud."},
        {"match2_killers", 0xAF, {0, 8}, L"Killers are restricted to enter Vuzav Uduroz."},
        {"match2_beyond", 0xAF, {0, 9}, nullptr},
        {"open_raduz_later", 0x91, {1, 12}, L"Raduz Ivovud will open in 12 minutes."},
        {"open_raduz_now", 0x91, {1, 0}, L"You can enter Raduz Ivovud now!!"},
        {"open_deder_later", 0x91, {2, 5}, L"After 5 minutes you may enter Deder Uvover."},
        {"open_temple_now", 0x91, {5, 0}, L"You can enter Zaredari Vidivi now."},
        {"open_other_kind", 0x91, {3, 0}, nullptr},
    };
    for (const BoxCase& c : cases) {
        okBoxes.clear();
        Dispatch(Frame(c.code, c.body));
        if (c.box == nullptr) {
            EXPECT_TRUE(okBoxes.empty()) << c.name;
        } else {
            ASSERT_EQ(okBoxes.size(), 1u) << c.name;
            EXPECT_EQ(okBoxes[0], c.box) << c.name;
        }
    }
}

TEST_F(EventEntryTest, EntryAnswersHideTheirWindowsFirst)
{
    Dispatch(Frame(0x90, {0}));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], (std::pair<unsigned, bool>{21, false}));
    Dispatch(Frame(0x9A, {0}));
    Dispatch(Frame(0xAF, {0, 0}));
    EXPECT_EQ(hideAlls, 2);
    EXPECT_TRUE(okBoxes.empty());
}

TEST_F(EventEntryTest, VuzavUdurozQuestionFormsAndSendsWithAStandbyItem)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> body;
        std::vector<std::wstring> lines;
        bool standby;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"open_now_with_ticket", {4, 0, 37, 0},
         {L"You can enter Vuzav Uduroz now.", L"In Vuzav Uduroz, Currently [37/100] entered."}, true,
         {"SendVuzavUdurozEnterRequest"}},
        {"later_without_ticket", {4, 1, 0, 30}, {L"when 4After 46 minutes you may enter Vuzav Uduroz."}, false, {}},
    };
    for (const Case& c : cases) {
        requests.clear();
        UI::Dialogs::ClearConfirms();
        if (c.standby) {
            tagITEM ticket;
            ticket.Type = 14 * 512 + 19;
            ticket.Level = 3;
            UI::Inventory::SetStandbyItem(ticket, 20);
        } else {
            UI::Inventory::ClearStandbyItem();
        }
        Dispatch(Frame(0x91, c.body));
        ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u) << c.name;
        const auto& question = UI::Dialogs::PendingConfirms()[0];
        ASSERT_EQ(question.lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(question.lines[i].text, c.lines[i]) << c.name;
        EXPECT_EQ(question.showCancel, 1) << c.name;
        EXPECT_TRUE(UI::Dialogs::Answer(true));
        EXPECT_EQ(requests, c.sent) << c.name;
    }
    // Declining sends nothing.
    requests.clear();
    Dispatch(Frame(0x91, {4, 0, 1, 0}));
    EXPECT_TRUE(UI::Dialogs::Answer(false));
    EXPECT_TRUE(requests.empty());
}

TEST_F(EventEntryTest, HuntZoneEntryByResult)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        int publicFlag;
        const wchar_t* notice;
    };
    const Case cases[] = {{"open", 1, 1, nullptr},
                          {"no_authorization", 2, -1, L"No authorization"},
                          {"failed", 0, -1, L"The request has failed."},
                          {"other", 5, -1, nullptr}};
    for (const Case& c : cases) {
        UI::Siege::ResetView();
        UI::Dialogs::ClearConfirms();
        Dispatch(Frame(0xB2, {0x1F, c.result, 1}));
        EXPECT_EQ(UI::Siege::View().huntZonePublic, c.publicFlag) << c.name;
        if (c.notice == nullptr) {
            EXPECT_TRUE(UI::Dialogs::PendingConfirms().empty()) << c.name;
        } else {
            ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u) << c.name;
            EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[0].text, c.notice) << c.name;
            EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].showCancel, 0) << c.name;
        }
    }
}
