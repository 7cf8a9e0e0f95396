#include "Network/Events/SiegeAdmin.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "GameLogic/Siege/SenatusInfo.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Shop/NpcTax.h"
#include "UI/Siege/SiegeState.h"

namespace {

using namespace vaar::test;

class SiegeAdminTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        g_SenatusInfo.Reset();
        g_SiegeRegistration = {};
        g_nTaxRate = 0;
        g_nChaosTaxRate = 0;
        UI::Siege::ResetView();
    }

    static std::vector<std::uint8_t> B2(std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(0xB2, body);
    }

    /// An NPC answer: result, then number and index at 8 and 12, then two values.
    static std::vector<std::uint8_t> NpcAnswer(std::uint8_t sub, int result, int number, int index, int a = 0,
                                               int b = 0)
    {
        std::vector<std::uint8_t> rest{static_cast<std::uint8_t>(result), 0, 0, 0};
        Append(rest, vaar::test::Le32(static_cast<std::uint32_t>(number)));
        Append(rest, vaar::test::Le32(static_cast<std::uint32_t>(index)));
        Append(rest, vaar::test::Le32(static_cast<std::uint32_t>(a)));
        Append(rest, vaar::test::Le32(static_cast<std::uint32_t>(b)));
        return B2(sub, rest);
    }

    static std::vector<std::uint8_t> NpcRecord(int number, int index, int hp)
    {
        std::vector<std::uint8_t> r;
        for (const int v : {number, index, 2, 3, hp * 2, hp})
            Append(r, vaar::test::Le32(static_cast<std::uint32_t>(v)));
        Append(r, {0, 0, 1, 0});
        return r;
    }

    static std::wstring LastLine()
    {
        const auto& lines = UI::Chat::SystemLines();
        return lines.empty() ? std::wstring() : lines.back().text;
    }
};

}  // namespace

TEST_F(SiegeAdminTest, RegistrationAnswersByResult)
{
    struct Case {
        const char* name;
        std::uint8_t sub;
        std::vector<std::uint8_t> rest;
        bool registeredBefore;
        bool registeredAfter;
        int signs;
        const wchar_t* line;
        std::vector<std::string> sent;
    };
    std::vector<std::uint8_t> info{1};
    Append(info, Padded({}, 8));
    Append(info, vaar::test::Be32(12));
    std::vector<std::uint8_t> gaveUp = info;
    gaveUp.push_back(1);
    info.push_back(0);
    std::vector<std::uint8_t> mark{1};
    Append(mark, Padded({}, 8));
    Append(mark, vaar::test::Be32(30));
    const Case cases[] = {
        {"register_ok", 0x01, {1}, false, true, 0, L"Castle Siege registration is successful", {}},
        {"register_lacking", 0x01, {8}, false, false, 0, L"Number of guild members is lacking.", {}},
        {"register_beyond", 0x01, {9}, false, false, 0, nullptr, {}},
        {"give_up_ok", 0x02, {1}, true, false, 0, L"Surrendering Castle Siege is successful.",
         {"SendCastleSiegeRegistrationStateRequest", "SendCastleSiegeRegisteredGuildsListRequest"}},
        {"give_up_period", 0x02, {3}, true, true, 0, L"It's not a surrendering period for Castle Siege.", {}},
        {"state_registered", 0x03, info, false, true, 12, nullptr, {}},
        {"state_gave_up", 0x03, gaveUp, true, false, 12, nullptr, {}},
        {"state_refused", 0x03, Padded({2}, 14), true, false, 0, nullptr, {}},
        {"signs", 0x04, mark, true, true, 30, nullptr, {}},
        {"signs_wrong_item", 0x04, Padded({3}, 13), true, true, 0, L"Incorrect item was registered.", {}},
    };
    for (const Case& c : cases) {
        g_SiegeRegistration = {c.registeredBefore, 0};
        UI::Chat::ClearSystemLines();
        requests.clear();
        Dispatch(B2(c.sub, c.rest));
        EXPECT_EQ(g_SiegeRegistration.registered, c.registeredAfter) << c.name;
        EXPECT_EQ(g_SiegeRegistration.signs, c.signs) << c.name;
        EXPECT_EQ(LastLine(), c.line != nullptr ? c.line : L"") << c.name;
        EXPECT_EQ(requests, c.sent) << c.name;
    }
}

TEST_F(SiegeAdminTest, DefenceNpcAnswersTouchOnlyKeptRecords)
{
    PMSG_NPCDBLIST gate;
    gate.number = 277;
    gate.index = 2;
    gate.maxHitPoints = 1000;
    gate.hitPoints = 10;
    g_SenatusInfo.SetNPCInfo(gate);

    Dispatch(NpcAnswer(0x06, 1, 277, 2, 450, 900));
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 2)->hitPoints, 450);
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 2)->maxHitPoints, 900);

    Dispatch(NpcAnswer(0x07, 1, 277, 2, 3, 1200));
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 2)->hitPoints, 1200);
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 2)->maxHitPoints, 1200);

    UI::Chat::ClearSystemLines();
    Dispatch(NpcAnswer(0x07, 1, 277, 2, 4, 7));
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 2)->defenseLevel, 0);
    EXPECT_TRUE(UI::Chat::SystemLines().empty());

    Dispatch(NpcAnswer(0x07, 1, 277, 2, 1, 3));
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 2)->defenseLevel, 3);

    Dispatch(NpcAnswer(0x05, 1, 283, 4));
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(283, 4)->live, 1);

    // Unknown NPCs (a gate beyond six, another number) are ignored, lines included.
    UI::Chat::ClearSystemLines();
    Dispatch(NpcAnswer(0x05, 0, 277, 7));
    Dispatch(NpcAnswer(0x06, 2, 300, 1));
    EXPECT_TRUE(UI::Chat::SystemLines().empty());

    Dispatch(NpcAnswer(0x07, 5, 277, 1));
    EXPECT_EQ(LastLine(), L"Incorrect type.");
    Dispatch(NpcAnswer(0x05, 3, 277, 1));
    EXPECT_EQ(LastLine(), L"Purchasing cost is insufficient.");
}

TEST_F(SiegeAdminTest, NpcListStoresWholeRecordsOnly)
{
    std::vector<std::uint8_t> rest{0, 1, 0, 0, 0};
    Append(rest, vaar::test::Le32(5));
    for (int i = 1; i <= 4; ++i)
        Append(rest, NpcRecord(i <= 3 ? 277 : 283, i <= 3 ? i : 1, 100 * i));
    Append(rest, Padded({}, 27));  // a fifth record one byte short
    Dispatch(Frame(0xB3, rest));
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 3)->hitPoints, 300);
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(277, 3)->live, 1);
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(283, 1)->hitPoints, 400);
    EXPECT_EQ(g_SenatusInfo.GetNPCInfo(283, 1)->recoveryLevel, 3);
}

TEST_F(SiegeAdminTest, TaxesAndTreasury)
{
    std::vector<std::uint8_t> taxInfo{1, 4, 9};
    Append(taxInfo, {0, 0, 0, 0, 0, 0x01, 0x86, 0xA0});
    Dispatch(B2(0x08, taxInfo));
    EXPECT_EQ(g_SenatusInfo.ChaosTaxRate(), 4);
    EXPECT_EQ(g_SenatusInfo.EditedShopTaxRate(), 9);
    EXPECT_EQ(g_SenatusInfo.CastleMoney(), 100000u);

    std::vector<std::uint8_t> fee{1, 3};
    Append(fee, vaar::test::Be32(5000));
    Dispatch(B2(0x09, fee));
    EXPECT_EQ(UI::Siege::View().huntZone.fee, 5000u);
    EXPECT_EQ(g_SenatusInfo.ShopTaxRate(), 9);

    std::vector<std::uint8_t> shop{1, 2};
    Append(shop, vaar::test::Be32(6));
    Dispatch(B2(0x09, shop));
    EXPECT_EQ(g_SenatusInfo.ShopTaxRate(), 6);

    Dispatch(B2(0x10, {1, 0, 0, 0, 0, 0, 0, 0x03, 0xE8}));
    EXPECT_EQ(g_SenatusInfo.CastleMoney(), 1000u);

    Dispatch(B2(0x1A, {1, 7}));
    Dispatch(B2(0x1A, {2, 3}));
    EXPECT_EQ(g_nChaosTaxRate, 7);
    EXPECT_EQ(g_nTaxRate, 3);
    EXPECT_EQ(UI::Shop::NpcTaxRate(), 3);

    Dispatch(B2(0x10, Padded({2}, 9)));
    EXPECT_EQ(LastLine(), L"No authorization");
}

TEST_F(SiegeAdminTest, GuildListsAndStatus)
{
    std::vector<std::uint8_t> declared{0, 1, 0, 0, 0};
    Append(declared, vaar::test::Le32(2));
    Append(declared, Padded({'L', 'o', 'w'}, 8));
    Append(declared, vaar::test::Be32(3));
    Append(declared, {1, 0});
    Append(declared, Padded({'H', 'i', 'g', 'h'}, 8));
    Append(declared, vaar::test::Be32(9));
    Append(declared, {0, 1});
    Dispatch(Frame(0xB4, declared));
    ASSERT_EQ(UI::Siege::View().declarations.size(), 2u);
    EXPECT_EQ(UI::Siege::View().declarations[0].guild, L"High");
    EXPECT_EQ(UI::Siege::View().declarations[1].signs, 3u);

    Dispatch(Frame(0xB5, Padded({0, 3}, 9)));
    EXPECT_EQ(LastLine(), L"Has not been confirmed yet.");

    std::vector<std::uint8_t> status{1, 2};
    Append(status, {0x07, 0xEA, 5, 6, 20, 30});
    Append(status, Padded({}, 12));
    Append(status, Padded({'K', 'e', 'e', 'p'}, 8));
    Append(status, NameField("Lord"));
    Append(status, vaar::test::Be32(3600));
    Dispatch(B2(0x00, status));
    const auto& guard = UI::Siege::View().guard;
    EXPECT_EQ(UI::Siege::View().guardShown, 1);
    EXPECT_EQ(guard.state, 2);
    EXPECT_EQ(guard.dates[0].year, 2026);
    EXPECT_EQ(guard.dates[0].minute, 30);
    EXPECT_EQ(guard.ownerGuild, L"Keep");
    EXPECT_EQ(guard.master, L"Lord");
    EXPECT_EQ(guard.seconds, 3600u);
}

TEST_F(SiegeAdminTest, HuntZoneStateZeroShowsADialogInstead)
{
    std::vector<std::uint8_t> info{0x03, 0, 1, 0, 0};
    Append(info, vaar::test::Le32(100));
    Append(info, vaar::test::Le32(11));
    Append(info, vaar::test::Le32(22));
    Dispatch(Frame(0xB9, info));
    EXPECT_FALSE(UI::Siege::View().huntZone.open);
    ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
    EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[0].text, L"The request has failed.");

    info[1] = 2;
    Dispatch(Frame(0xB9, info));
    const auto& zone = UI::Siege::View().huntZone;
    EXPECT_TRUE(zone.open);
    EXPECT_EQ(zone.state, 2);
    EXPECT_EQ(zone.fee, 100u);
    EXPECT_EQ(zone.first, 22u);
    EXPECT_EQ(zone.second, 11u);
}
