// The personal shop packets as one table: titles over characters, the own
// shop's opening and prices, browsing with titles and prices, corrupt
// prices, refreshes, purchases, sales and the allowed price types.

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "GameLogic/PlayerShop.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/PersonalShops.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Inventory/OwnItems.h"
#include "UI/Shop/OwnShop.h"
#include "UI/Shop/PersonalShop.h"
#include "UI/Windows/Windows.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;
using GameLogic::Items::PlayerShop::PriceTable;
using UI::Shop::State;

const std::wstring* TitleOf(int key)
{
    return CPersonalShopTitleImp::GetObjPtr()->Title(key);
}

Bytes TitleEntry(int key, const std::string& title)
{
    Bytes entry = Be16(key);
    Append(entry, TextField(title, 36));
    return entry;
}

struct Entry {
    std::int32_t price;
    std::uint16_t third;
    int slot;
};

Bytes ShopList(int sub, int result, int ownerKey, const std::string& title, std::vector<Entry> entries)
{
    Bytes rest{static_cast<std::uint8_t>(sub), static_cast<std::uint8_t>(result)};
    Append(rest, Be16(ownerKey));
    Append(rest, Bytes(10, 0));
    Append(rest, TextField(title, 36));
    rest.push_back(static_cast<std::uint8_t>(entries.size()));
    for (const Entry& e : entries) {
        Append(rest, Le32(static_cast<std::uint32_t>(e.price)));
        Append(rest, Le16(0));
        Append(rest, Le16(e.third));
        rest.push_back(static_cast<std::uint8_t>(e.slot));
        Append(rest, ItemBytes(3, e.slot));
    }
    return Long(0x3F, rest);
}

Bytes Purchase(int result, int target)
{
    Bytes rest{0x06, 0, 0, static_cast<std::uint8_t>(result), static_cast<std::uint8_t>(target)};
    Append(rest, ItemBytes(4, 2));
    return Short(0x3F, rest);
}

int g_forgottenBefore = 0;
int g_inventoryRequests = 0;

void Browsing(FeatureTest&)
{
    Network::World::GetInWorldHooks().openShop = [] { return 2; };
}

class PersonalShopsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(PersonalShopsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"TitleListSkipsAnOwnerNotInView", nullptr,
     {Long(0x3F, [] {
          Bytes rest{0x00, 2};
          Append(rest, TitleEntry(kFeatureOtherKey, "Cheap goods"));
          Append(rest, TitleEntry(0x0300, "Gone"));
          return rest;
      }())},
     [](FeatureTest&) {
         ASSERT_NE(TitleOf(kFeatureOtherKey), nullptr);
         EXPECT_EQ(*TitleOf(kFeatureOtherKey), L"Cheap goods");
         EXPECT_EQ(CPersonalShopTitleImp::GetObjPtr()->Count(), 1u);
     }},
    {"HeroTitleBecomesTheOwnTitle", nullptr,
     {Long(0x3F, [] {
          Bytes rest{0x00, 1};
          Append(rest, TitleEntry(kFeatureHeroKey, "Mine"));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(UI::Shop::OwnShopTitle(), L"Mine");
         EXPECT_EQ(State().ownTitle, L"Mine");
     }},
    {"TitleChangeNeedsTheOwnerName", nullptr,
     {Short(0x3F, [] {
          Bytes rest{0x10};
          Append(rest, Be16(kFeatureOtherKey));
          Append(rest, TextField("Wrong", 36));
          Append(rest, NameField("Nobody"));
          return rest;
      }()),
      Short(0x3F, [] {
          Bytes rest{0x10};
          Append(rest, Be16(kFeatureOtherKey));
          Append(rest, TextField("Right", 36));
          Append(rest, NameField("Obi"));
          return rest;
      }())},
     [](FeatureTest&) {
         ASSERT_NE(TitleOf(kFeatureOtherKey), nullptr);
         EXPECT_EQ(*TitleOf(kFeatureOtherKey), L"Right");
     }},
    {"OpeningTheOwnShopShowsTheHeroTitle", [](FeatureTest&) { UI::Shop::SetOwnShopTitle(L"Stall"); },
     {Short(0x3F, {0x02, 1})},
     [](FeatureTest&) {
         EXPECT_TRUE(State().ownOpen);
         ASSERT_NE(TitleOf(kFeatureHeroKey), nullptr);
         EXPECT_EQ(*TitleOf(kFeatureHeroKey), L"Stall");
     }},
    {"FailedOpeningIsReported", nullptr, {Short(0x3F, {0x02, 0})},
     [](FeatureTest& t) {
         EXPECT_FALSE(State().ownOpen);
         EXPECT_TRUE(t.Logged("@ [Fault] ReceiveCreatePersonalShop (result : 0)"));
     }},
    {"ClosingRemovesTheTitle",
     [](FeatureTest&) { CPersonalShopTitleImp::GetObjPtr()->AddShopTitle(kFeatureOtherKey, L"X"); },
     {Short(0x3F, [] {
          Bytes rest{0x03, 1};
          Append(rest, Be16(kFeatureOtherKey));
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_EQ(TitleOf(kFeatureOtherKey), nullptr); }},
    {"EmptyShopShowsItsTitleAndOwner", nullptr, {ShopList(0x05, 1, kFeatureOtherKey, "Corner", {})},
     [](FeatureTest&) {
         EXPECT_TRUE(State().browsedOpen);
         EXPECT_EQ(State().browsedTitle, L"Corner");
         EXPECT_EQ(State().browsedCharacterIndex, FindCharacterIndex(kFeatureOtherKey));
     }},
    {"ClosedStoreSaysSo", nullptr, {ShopList(0x05, 3, kFeatureOtherKey, "", {})},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::StoreIsNotOpenAtTheMoment});
     }},
    {"BrowsedItemsKeepTheirPrices", nullptr,
     {ShopList(0x05, 1, kFeatureOtherKey, "Corner", {{1500, 0, 204}, {0, 5, 205}})},
     [](FeatureTest&) {
         ASSERT_EQ(State().browsedItems.size(), 2u);
         EXPECT_EQ(State().browsedItems[0].length, 5);
         EXPECT_EQ(PriceTable::ms_pBuyer->at(204).amount, 1500);
         EXPECT_EQ(PriceTable::ms_pBuyer->at(205).jewelCount, 5);
     }},
    {"PriceZeroWithoutThirdFieldClosesTheShop",
     [](FeatureTest& t) { t.windows = std::make_unique<ShownWindows>(std::initializer_list<unsigned>{14, 16, 17}); },
     {ShopList(0x05, 1, kFeatureOtherKey, "Corner", {{10, 0, 204}, {0, 0, 205}, {10, 0, 206}})},
     [](FeatureTest& t) {
         EXPECT_EQ(State().browsedItems.size(), 1u);
         EXPECT_FALSE(UI::Windows::IsVisible(14));
         EXPECT_FALSE(UI::Windows::IsVisible(17));
         EXPECT_EQ(State().browsedCharacterIndex, -1);
         EXPECT_TRUE(t.Logged("item price less than zero(0)"));
     }},
    {"CutBrowseListKeepsTheEntriesBefore", nullptr,
     {[] {
         Bytes frame = ShopList(0x05, 1, kFeatureOtherKey, "Corner", {{10, 0, 204}, {20, 0, 205}});
         frame.resize(frame.size() - 3);
         frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
         frame[2] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest& t) {
         EXPECT_EQ(State().browsedItems.size(), 1u);
         EXPECT_TRUE(t.Logged("tagGETPSHOPITEM_DATA"));
     }},
    {"RefreshOfTheHeroRebuildsTheOwnShop", nullptr,
     {ShopList(0x13, 1, kFeatureHeroKey, "Own", {{700, 0, 204}})},
     [](FeatureTest&) {
         EXPECT_TRUE(g_bEnablePersonalShop);
         EXPECT_EQ(State().ownItems.size(), 1u);
         EXPECT_EQ(State().ownTitle, L"Own");
         EXPECT_EQ(PriceTable::ms_pSeller->at(204).amount, 700);
     }},
    {"CutOwnRefreshAppliesNothing", nullptr,
     {[] {
         Bytes frame = ShopList(0x13, 1, kFeatureHeroKey, "Own", {{700, 0, 204}, {800, 0, 205}});
         frame.resize(frame.size() - 1);
         frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
         frame[2] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest&) {
         EXPECT_TRUE(State().ownItems.empty());
         EXPECT_TRUE(PriceTable::ms_pSeller->empty());
     }},
    {"EmptyRefreshWhileBrowsingEmptiesTheShop",
     [](FeatureTest& t) {
         Browsing(t);
         UI::Shop::AddBrowsedShopItem({204, {}, 5});
     },
     {ShopList(0x13, 1, kFeatureOtherKey, "", {})},
     [](FeatureTest&) { EXPECT_EQ(State().browsedItems.size(), 0u); }},
    {"PriceTypesOfAC2FrameAreMalformed", nullptr, {Long(0x3F, {0x0A, 1, 2, 0})},
     [](FeatureTest& t) {
         EXPECT_TRUE(GameLogic::Items::PlayerShop::AllowedTypes().empty());
         EXPECT_TRUE(t.Logged("ReceivePersonalShopPriceTypes (malformed"));
     }},
    {"PriceTypesAreTaken", nullptr, {Short(0x3F, {0x0A, 2, 0, 0, 0x07, 0x01})},
     [](FeatureTest&) {
         EXPECT_EQ(GameLogic::Items::PlayerShop::AllowedTypes(), (std::vector<std::uint16_t>{0, 0x0107}));
     }},
    {"SaleWithoutPriceForgetsBalances",
     [](FeatureTest&) { g_forgottenBefore = GameLogic::Items::PlayerShop::ForgottenBalances(); },
     {Short(0x3F, [] {
          Bytes rest{0x08, 210};
          Append(rest, NameField("Buyer"));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(GameLogic::Items::PlayerShop::ForgottenBalances() - g_forgottenBefore, 1);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Item was sold to Buyer."});
     }},
    {"SaleWithPriceEarnsIt", [](FeatureTest&) { (*PriceTable::ms_pSeller)[210] = {450, 0, 0}; },
     {Short(0x3F, [] {
          Bytes rest{0x08, 210};
          Append(rest, NameField("Buyer"));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(GameLogic::Items::PlayerShop::Balance(), 450);
         EXPECT_EQ(PriceTable::ms_pSeller->count(210), 1u);
     }},
    {"PurchaseWithTheShopClosedEmptiesTheBuyerPrices",
     [](FeatureTest&) {
         (*PriceTable::ms_pBuyer)[204] = {10, 0, 0};
         (*PriceTable::ms_pBuyer)[205] = {20, 0, 0};
         State().purchaseIndex = 204;
     },
     {Purchase(1, 20)},
     [](FeatureTest&) {
         EXPECT_TRUE(PriceTable::ms_pBuyer->empty());
         EXPECT_EQ(GameLogic::Items::PlayerShop::Balance(), -10);
         ASSERT_NE(UI::Inventory::FindPlayerItem(20), nullptr);
         EXPECT_EQ(UI::Inventory::FindPlayerItem(20)->Type, 4 * 512 + 2);
     }},
    {"PurchaseShortOfZud", nullptr, {Purchase(7, 20)},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::YouAreShortOfZud});
         EXPECT_EQ(UI::Inventory::FindPlayerItem(20), nullptr);
     }},
    {"RefusedPriceIsPutBack",
     [](FeatureTest&) {
         Network::World::GetInWorldHooks().openShop = [] { return 1; };
         Network::World::GetInWorldHooks().sendInventoryRequest = [] { ++g_inventoryRequests; };
         g_inventoryRequests = 0;
         State().replacedPrices[206] = {90, 0, 0};
     },
     {Short(0x3F, {0x01, 0, 206})},
     [](FeatureTest&) {
         EXPECT_EQ(PriceTable::ms_pSeller->at(206).amount, 90);
         EXPECT_EQ(g_inventoryRequests, 1);
     }},
    {"ClosedShopNoticeOnlyWhileBrowsing", nullptr, {Short(0x3F, {0x12})},
     [](FeatureTest&) { EXPECT_TRUE(FeatureTest::Lines().empty()); }},
    {"ClosedShopNoticeWhileBrowsing", Browsing, {Short(0x3F, {0x12})},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::TheOtherCharacterHasClosedTheStore});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PersonalShopsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
