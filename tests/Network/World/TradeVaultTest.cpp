// The trade, vault and container list packets as one table: partners,
// confirm states, exits replayed once after an item move, container lists
// for the NPC shop, the vault and its extension, and the vault's lock.

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Network/World/ItemMoves.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Inventory/MixWindow.h"
#include "UI/Shop/TradeWindow.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;
using UI::Storage::VaultState;
using UI::Trade::TradeState;

Bytes TradeResult(int reply, const std::string& name, int level, std::uint32_t guild)
{
    Bytes rest{static_cast<std::uint8_t>(reply)};
    Append(rest, NameField(name));
    Append(rest, Be16(level));
    Append(rest, Le32(guild));
    return Short(0x37, rest);
}

Bytes ContainerList(int kind, std::vector<int> slots)
{
    Bytes rest{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(slots.size())};
    for (const int slot : slots) {
        rest.push_back(static_cast<std::uint8_t>(slot));
        Append(rest, ItemBytes(1, slot));
    }
    return Long(0x31, rest);
}

Bytes MoveAnswer(int container, int target)
{
    Bytes rest{static_cast<std::uint8_t>(container), static_cast<std::uint8_t>(target)};
    Append(rest, ItemBytes(0, 1));
    return Short(0x24, rest);
}

tagITEM Item(int type)
{
    tagITEM item{};
    item.Type = type;
    return item;
}

class TradeVaultTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(TradeVaultTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"RequestNamesTheRequester", nullptr, {Short(0x36, NameField("Trader"))},
     [](FeatureTest&) { EXPECT_EQ(TradeState().requests, std::vector<std::wstring>{L"Trader"}); }},
    {"AcceptedTradeTakesThePartner", nullptr, {TradeResult(1, "Partner", 0x0102, 55)},
     [](FeatureTest&) {
         EXPECT_TRUE(TradeState().open);
         EXPECT_EQ(TradeState().partner.name, L"Partner");
         EXPECT_EQ(TradeState().partner.level, 0x0102);
         EXPECT_EQ(TradeState().partner.guildKey, 55);
     }},
    {"SamePartnerKeepsTheKeptCopy",
     [](FeatureTest&) {
         TradeState().partner.name = L"Partner";
         TradeState().keptPartnerItems[3] = Item(7);
     },
     {TradeResult(1, "Partner", 1, 0)},
     [](FeatureTest&) { EXPECT_EQ(TradeState().keptPartnerItems.size(), 1u); }},
    {"OtherPartnerClearsTheKeptCopy",
     [](FeatureTest&) {
         TradeState().partner.name = L"Partner";
         TradeState().keptPartnerItems[3] = Item(7);
     },
     {TradeResult(1, "Another", 1, 0)},
     [](FeatureTest&) { EXPECT_TRUE(TradeState().keptPartnerItems.empty()); }},
    {"RepliesZeroAndTwoPostTheirLines", nullptr, {TradeResult(0, "P", 1, 0), TradeResult(2, "P", 1, 0), TradeResult(5, "P", 1, 0)},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(),
                   (std::vector<std::wstring>{I18N::Game::YourTradeHasBeenCanceled, I18N::Game::YouCannotTradeRightNow}));
         EXPECT_FALSE(TradeState().open);
     }},
    {"PartnerItemComesAndGoes", nullptr,
     {Short(0x39, [] {
          Bytes rest{4};
          Append(rest, ItemBytes(2, 9));
          return rest;
      }()),
      Short(0x39, [] {
          Bytes rest{5};
          Append(rest, ItemBytes(2, 10));
          return rest;
      }()),
      Short(0x38, {4})},
     [](FeatureTest&) {
         ASSERT_EQ(TradeState().partnerItems.size(), 1u);
         EXPECT_EQ(TradeState().partnerItems.at(5).Type, 2 * 512 + 10);
     }},
    {"ShortPartnerItemIsReported", nullptr, {Short(0x39, {4, 0x20, 9, 0, 20})},
     [](FeatureTest& t) {
         EXPECT_TRUE(TradeState().partnerItems.empty());
         EXPECT_TRUE(t.Logged("PHEADER_DEFAULT_ITEM_EXTENDED"));
     }},
    {"GoldAnswersAndPartnerGold",
     [](FeatureTest&) { TradeState().ownGoldAsked = 500; },
     {Short(0x3A, {1}), Short(0x3B, [] {
          Bytes rest{0};
          Append(rest, Le32(1234));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(TradeState().ownGold, 500u);
         EXPECT_EQ(TradeState().partnerGold, 1234u);
     }},
    {"ConfirmTwoSetsTheCountdown", [](FeatureTest&) { TradeState().partnerConfirmed = true; }, {Short(0x3C, {2})},
     [](FeatureTest&) {
         EXPECT_FALSE(TradeState().partnerConfirmed);
         EXPECT_EQ(TradeState().confirmCountdown, 150);
     }},
    {"UnknownConfirmChangesNothing", [](FeatureTest&) { TradeState().partnerConfirmed = true; }, {Short(0x3C, {7})},
     [](FeatureTest&) { EXPECT_TRUE(TradeState().partnerConfirmed); }},
    {"CancelledExitKeepsThePartnerItems",
     [](FeatureTest&) { TradeState().partnerItems[1] = Item(3); },
     {Short(0x3D, {0})},
     [](FeatureTest&) {
         EXPECT_EQ(TradeState().closeReasons, std::vector<int>{1});
         EXPECT_EQ(TradeState().keptPartnerItems.size(), 1u);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::YourTradeHasBeenCanceled});
     }},
    {"ExitReasonsMapToTheirTexts", nullptr, {Short(0x3D, {1}), Short(0x3D, {4}), Short(0x3D, {9})},
     [](FeatureTest&) {
         EXPECT_EQ(TradeState().closeReasons, (std::vector<int>{0, 4, 0}));
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::ReinforcedItemCanTBeTraded});
     }},
    {"TwoExitsDuringAMoveReplayOnlyTheFirst", [](FeatureTest&) { EquipmentItem = 1; },
     {Short(0x3D, {2}), Short(0x3D, {3}), MoveAnswer(255, 0)},
     [](FeatureTest&) {
         EXPECT_EQ(TradeState().closeReasons, std::vector<int>{2});
         EXPECT_EQ(g_bPacketAfter_EquipmentItem, 0);
     }},
    {"EmptyListEmptiesTheOpenNpcShop",
     [](FeatureTest& t) {
         t.windows = std::make_unique<ShownWindows>(std::initializer_list<unsigned>{13});
         VaultState().npcShop[1] = Item(1);
     },
     {ContainerList(1, {})},
     [](FeatureTest&) { EXPECT_TRUE(VaultState().npcShop.empty()); }},
    {"VaultSlotsFromOneTwentyGoToTheExtension",
     [](FeatureTest& t) { t.windows = std::make_unique<ShownWindows>(std::initializer_list<unsigned>{8}); },
     {ContainerList(0, {5, 130})},
     [](FeatureTest&) {
         EXPECT_EQ(VaultState().vault.count(5), 1u);
         EXPECT_EQ(VaultState().extension.count(130), 1u);
     }},
    {"ListWithNoWindowOpenFillsNothing", nullptr, {ContainerList(0, {5})},
     [](FeatureTest&) { EXPECT_TRUE(VaultState().vault.empty()); }},
    {"FailedMixReturnsItsItems", [](FeatureTest&) { UI::Mix::InsertItem(9, Item(1)); }, {ContainerList(3, {0, 1})},
     [](FeatureTest&) {
         EXPECT_EQ(UI::Mix::MixState().outcome, 1);
         EXPECT_EQ(UI::Mix::MixState().grid.size(), 2u);
         EXPECT_EQ(UI::Mix::MixState().grid.count(9), 0u);
     }},
    {"FailedResurrectionPostsItsLine", nullptr, {ContainerList(5, {})},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::ResurrectionFailed});
         EXPECT_EQ(UI::Mix::MixState().outcome, 1);
     }},
    {"CutListHandsNothingOn",
     [](FeatureTest& t) { t.windows = std::make_unique<ShownWindows>(std::initializer_list<unsigned>{8}); },
     {[] {
         Bytes frame = ContainerList(0, {5, 6});
         frame.resize(frame.size() - 2);
         frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
         frame[2] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest& t) {
         EXPECT_TRUE(VaultState().vault.empty());
         EXPECT_TRUE(t.Logged("PRECEIVE_INVENTORY_EXTENDED"));
     }},
    {"VaultZudTakesBothValues", nullptr,
     {Short(0x81, [] {
          Bytes rest{1};
          Append(rest, Le32(700));
          Append(rest, Le32(80));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(VaultState().vaultZud, 700u);
         EXPECT_EQ(CharacterMachine->Gold, 80u);
     }},
    {"InvalidVaultZudChangesNothing", nullptr,
     {Short(0x81, [] {
          Bytes rest{0};
          Append(rest, Le32(700));
          Append(rest, Le32(80));
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_EQ(VaultState().vaultZud, 0u); }},
    {"OpeningAnUnlockedVaultSendsNothing", nullptr, {Short(0x83, {12})},
     [](FeatureTest&) {
         EXPECT_EQ(VaultState().resentMoves, 0);
         EXPECT_TRUE(VaultState().locked);
         EXPECT_TRUE(VaultState().opened);
     }},
    {"OpeningALockedVaultResendsTheMove", nullptr, {Short(0x83, {1}), Short(0x83, {12})},
     [](FeatureTest&) { EXPECT_EQ(VaultState().resentMoves, 1); }},
    {"VaultStatusesOutsideTheTableDoNothing", nullptr, {Short(0x83, {5}), Short(0x83, {14})},
     [](FeatureTest&) { EXPECT_TRUE(VaultState().statuses.empty()); }},
    {"WrongPasswordPostsItsLine", nullptr, {Short(0x83, {10})},
     [](FeatureTest&) {
         EXPECT_EQ(VaultState().statuses, std::vector<int>{2});
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::IncorrectPassword});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, TradeVaultTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
