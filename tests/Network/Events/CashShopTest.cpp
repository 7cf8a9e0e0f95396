#include "Network/Events/CashShop.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Engine/Object/CharacterMachine.h"
#include "EventTestSupport.h"
#include "GameLogic/CashShop/InGameShopSystem.h"
#include "Network/Events/EventHooks.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "UI/EventEntry/LuckyNumberGift.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Phone/PhoneShop.h"
#include "UI/Shop/CashShopStorage.h"
#include "UI/Windows/WindowGlobals.h"

namespace {

using namespace vaar::test;

std::vector<std::uint8_t> Double(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return bytes;
}

class CashShopTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        CInGameShopSystem::GetInstance().Reset();
        UI::Shop::ResetCashShopStorage();
        auto& hooks = Network::Events::GetEventHooks();
        hooks.showTitledOkBox = [this](const std::wstring& title, const std::wstring& text) {
            notices.push_back(title + L"|" + text);
        };
        hooks.noteShopBalances = [this](double card, double mileage) { balances = {card, mileage}; };
        g_strGiftName.clear();
    }
    void TearDown() override
    {
        vaar::ui::window::g_pPcShop = nullptr;
        UI::Inventory::ClearAllItems();
        EventTest::TearDown();
    }

    static std::vector<std::uint8_t> D2(std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(0xD2, body);
    }

    static std::vector<std::uint8_t> Entry(double value, std::uint8_t kind)
    {
        std::vector<std::uint8_t> rest;
        for (std::uint32_t v : {11u, 12u, 13u, 14u, 15u})
            Append(rest, vaar::test::Le32(v));
        Append(rest, Double(value));
        rest.push_back(kind);
        return rest;
    }

    std::vector<std::wstring> notices;
    std::pair<double, double> balances{-1, -1};
};

}  // namespace

TEST_F(CashShopTest, ResultsByTable)
{
    struct Case {
        const char* name;
        std::uint8_t sub;
        std::uint8_t result;
        const wchar_t* notice;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"buy_ok", 0x03, 0, L"Purchase Completed|Your purchase has been made.",
         {"SendCashShopPointInfoRequest", "SendCashShopStorageListRequest"}},
        {"buy_sold_out", 0x03, 3, L"Purchase Failed|This item has sold out.", {}},
        {"buy_database", 0x03, 255, L"Purchase Failed|A database error has occurred.", {}},
        {"buy_unknown", 0x03, 10, L"error2|Unknown Error", {}},
        {"gift_ok", 0x04, 0, L"Gift Delivered|Your gift has been delivered.", {"SendCashShopPointInfoRequest"}},
        {"gift_6", 0x04, 6, L"error2|This item is no longer available.", {}},
        {"gift_no_id", 0x04, 20, L"Gift Delivery Failed|ID does not exist.", {}},
        {"use_ok", 0x0B, 0, L"Item Used|The item has been used.", {}},
        {"use_space", 0x0B, 21,
         L"Failed to Use|Not enough space. Please check free space in your inventory.", {}},
        {"use_unknown", 0x0B, 5, L"error2|Unknown Error", {}},
    };
    for (const Case& c : cases) {
        notices.clear();
        requests.clear();
        Dispatch(D2(c.sub, {c.result}));
        ASSERT_EQ(notices.size(), 1u) << c.name;
        EXPECT_EQ(notices[0], c.notice) << c.name;
        EXPECT_EQ(requests, c.sent) << c.name;
    }
    EXPECT_EQ(UI::Shop::CashShopStorageRefreshes(), 1);
}

TEST_F(CashShopTest, AnswerGoesToThePhoneScreenWhileItShows)
{
    vaar::ui::window::CPhoneShop phone(vaar::ui::window::PhoneShopSurface{175, "pc_shop", "pc_shop", true});
    vaar::ui::window::g_pPcShop = &phone;
    phone.Show(true);
    Dispatch(D2(0x03, {0}));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(phone.LastAnswer(), L"Your purchase has been made.");
    EXPECT_TRUE(phone.LastAnswerSucceeded());
    EXPECT_EQ(requests.size(), 2u);

    phone.Show(false);
    Dispatch(D2(0x03, {1}));
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(CashShopTest, BalancesOpeningAndVersions)
{
    std::vector<std::uint8_t> rest{0};
    for (double v : {100.0, 40.0, 60.0, 7.0, 3.5})
        Append(rest, Double(v));
    Dispatch(D2(0x01, rest));
    auto& shop = CInGameShopSystem::GetInstance();
    EXPECT_EQ(shop.TotalCash(), 100.0);
    EXPECT_EQ(shop.CashPrepaid(), 60.0);
    EXPECT_EQ(shop.TotalMileage(), 3.5);
    EXPECT_EQ(balances, (std::pair<double, double>{40.0, 3.5}));

    shop.SetIsRequestShopOpenning(true);
    UI::Shop::SetCashShopStorageCode('G');
    Dispatch(D2(0x02, {0}));
    EXPECT_FALSE(shop.IsRequestShopOpenning());
    EXPECT_TRUE(windows.empty());
    Dispatch(D2(0x02, {1}));
    EXPECT_EQ(requests, (std::vector<std::string>{"SendCashShopPointInfoRequest", "SendCashShopStorageListRequest"}));
    EXPECT_EQ(windows, (std::vector<std::pair<unsigned, bool>>{{67, true}}));

    Dispatch(D2(0x0C, {0xFF, 0xFF, 2, 0, 3, 0}));
    EXPECT_EQ(shop.ScriptVersion(), (std::array<int, 3>{-1, 2, 3}));
    EXPECT_TRUE(shop.IsShopOpen());
    Dispatch(D2(0x15, {4, 0, 5, 0, 6, 0}));
    EXPECT_EQ(shop.BannerVersion(), (std::array<int, 3>{4, 5, 6}));
}

TEST_F(CashShopTest, StorageEntriesOnlyWhileTheShopIsOpen)
{
    Dispatch(D2(0x0D, Entry(2500.0, 'P')));
    EXPECT_TRUE(UI::Shop::CashShopStorageItems().empty());

    CInGameShopSystem::GetInstance().ShopOpenUnLock();
    Dispatch(D2(0x06, {1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_EQ(UI::Shop::CashShopStoragePaging().third, 4);
    EXPECT_EQ(UI::Shop::CashShopStoragePaging().fourth, 3);

    Dispatch(D2(0x0D, Entry(2500.0, 'P')));
    std::vector<std::uint8_t> gift = Entry(1e12, 'c');
    Append(gift, NameField("Fen"));
    gift.push_back(0);
    Dispatch(D2(0x0E, gift));  // an empty message
    const auto& items = UI::Shop::CashShopStorageItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].storageSequence, 11u);
    EXPECT_EQ(items[0].priceSequence, 15u);
    EXPECT_EQ(items[0].value, 2500);
    EXPECT_FALSE(items[0].gift);
    EXPECT_TRUE(items[1].gift);
    EXPECT_EQ(items[1].sender, L"Fen");
    EXPECT_TRUE(items[1].message.empty());
    EXPECT_EQ(items[1].value, 2147483647);  // clamped, not wrapped
}

TEST_F(CashShopTest, PeriodItemsByTheirSlot)
{
    CharacterMachine->Equipment[2].Type = 7 * 512 + 3;
    tagITEM item;
    item.Type = 14 * 512 + 1;
    ASSERT_TRUE(UI::Inventory::InsertItem(20, item));
    struct Case {
        const char* name;
        int slot;
        std::int64_t* expiry;
    };
    const Case cases[] = {{"equipment", 2, &CharacterMachine->Equipment[2].ExpireTime},
                          {"grid", 20, &UI::Inventory::FindMainInventoryItem(20)->ExpireTime}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rest{0, 0};
        Append(rest, Le16(c.slot));
        Append(rest, vaar::test::Le32(0x80000000u));
        Dispatch(D2(0x12, rest));
        EXPECT_EQ(*c.expiry, -2147483648LL) << c.name;  // signed seconds, widened
    }
    std::vector<std::uint8_t> extension{0, 0};
    Append(extension, Le16(100));
    Append(extension, vaar::test::Le32(5));
    Dispatch(D2(0x12, extension));  // an extension slot: nothing, nothing breaks
    std::vector<std::uint8_t> empty{0, 0};
    Append(empty, Le16(30));
    Append(empty, vaar::test::Le32(5));
    Dispatch(D2(0x12, empty));
    EXPECT_EQ(UI::Inventory::FindMainInventoryItem(30), nullptr);
}

TEST_F(CashShopTest, EventPackagesKeepKnownKeys)
{
    auto& shop = CInGameShopSystem::GetInstance();
    shop.SetKnownPackages({501, 503});
    Dispatch(D2(0x13, {9, 0}));
    EXPECT_EQ(shop.EventPackageCount(), 9);
    std::vector<std::uint8_t> keys;
    for (std::uint32_t k : {501u, 502u, 503u, 0u, 0u, 0u, 0u, 0u, 0u})
        Append(keys, vaar::test::Le32(k));
    Dispatch(D2(0x14, keys));
    EXPECT_EQ(shop.EventPackages(), (std::vector<std::uint32_t>{501, 503}));
}

TEST_F(CashShopTest, ScratchResultsAlwaysKeepTheGiftName)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        const wchar_t* box;
    };
    const Case cases[] = {{"registered", 0, L"You have successfully registered."},
                          {"unknown", 4, L"Unknown Error"},
                          {"already", 5, L"You have already registered."},
                          {"beyond", 7, nullptr}};
    for (const Case& c : cases) {
        okBoxes.clear();
        g_strGiftName.clear();
        std::vector<std::uint8_t> body{c.result};
        Append(body, {'R', 'i', 'b', 'b', 'o', 'n'});
        Dispatch(Frame(0x9D, body));
        EXPECT_EQ(okBoxes.size(), c.box ? 1u : 0u) << c.name;
        if (c.box != nullptr) {
            EXPECT_EQ(okBoxes[0], c.box) << c.name;
        }
        EXPECT_EQ(g_strGiftName, L"Ribbon") << c.name;
    }
}
