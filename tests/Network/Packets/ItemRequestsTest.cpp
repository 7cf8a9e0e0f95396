// Item, NPC, shop, vault, trade and crafting requests, byte for byte.

#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

const std::uint8_t kTwentyBytes[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

INSTANTIATE_TEST_SUITE_P(
    ItemsAndNpcs, RequestFrameTest,
    ::testing::Values(
        RequestCase{"PickupItemRequest", VAAR_GAME(SendPickupItemRequest(0x1234)), {0xC3, 0x05, 0x22, 0x12, 0x34}},
        RequestCase{"PickupItemRequest_LargestNumber", VAAR_GAME(SendPickupItemRequest(0xFFFF)),
                    {0xC3, 0x05, 0x22, 0xFF, 0xFF}},
        RequestCase{"PickupItemRequest075", VAAR_GAME(SendPickupItemRequest075(0x0102)),
                    {0xC1, 0x05, 0x22, 0x01, 0x02}},
        RequestCase{"DropItemRequest", VAAR_GAME(SendDropItemRequest(120, 255, 12)),
                    {0xC3, 0x06, 0x23, 120, 255, 12}},
        RequestCase{"ItemMoveRequest",
                    VAAR_GAME(SendItemMoveRequest(ItemStorageKind{3}, 7, kTwentyBytes, 5, ItemStorageKind{0},
                                                  200)),
                    Concat({{0xC3, 0x13, 0x24, 3, 7}, {1, 2, 3, 4, 5}, Zeros(7), {0, 200}})},
        RequestCase{"ItemMoveRequest_TwentyItemBytesGiveTwelve",
                    VAAR_GAME(SendItemMoveRequest(ItemStorageKind{1}, 2, kTwentyBytes, 20, ItemStorageKind{4}, 5)),
                    Concat({{0xC3, 0x13, 0x24, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {4, 5}})},
        RequestCase{"ItemMoveRequest_NullItemLeavesZeros",
                    VAAR_GAME(SendItemMoveRequest(ItemStorageKind{1}, 2, nullptr, 12, ItemStorageKind{4}, 5)),
                    Concat({{0xC3, 0x13, 0x24, 1, 2}, Zeros(12), {4, 5}})},
        RequestCase{"ItemMoveRequest_CountZeroLeavesZeros",
                    VAAR_GAME(SendItemMoveRequest(ItemStorageKind{1}, 2, kTwentyBytes, 0, ItemStorageKind{4}, 5)),
                    Concat({{0xC3, 0x13, 0x24, 1, 2}, Zeros(12), {4, 5}})},
        RequestCase{"ItemMoveRequestExtended",
                    VAAR_GAME(SendItemMoveRequestExtended(ItemStorageKind{0}, 12, ItemStorageKind{6}, 255)),
                    {0xC3, 0x07, 0x24, 0, 12, 6, 255}},
        RequestCase{"ConsumeItemRequest", VAAR_GAME(SendConsumeItemRequest(13, 14, FruitUsage{1})),
                    {0xC3, 0x06, 0x26, 13, 14, 1}},
        RequestCase{"ConsumeItemRequest075", VAAR_GAME(SendConsumeItemRequest075(13, 14)),
                    {0xC1, 0x05, 0x26, 13, 14}},
        RequestCase{"InventoryRequest", VAAR_GAME(SendInventoryRequest()), {0xC3, 0x04, 0xF3, 0x10}},
        RequestCase{"InventoryItemEquipRequest", VAAR_GAME(SendInventoryItemEquipRequest(9, 250)),
                    {0xC1, 0x06, 0xBF, 0x20, 9, 250}},
        RequestCase{"TalkToNpcRequest", VAAR_GAME(SendTalkToNpcRequest(0x00FF)), {0xC3, 0x05, 0x30, 0x00, 0xFF}},
        RequestCase{"CloseNpcRequest", VAAR_GAME(SendCloseNpcRequest()), {0xC1, 0x03, 0x31}},
        RequestCase{"BuyItemFromNpcRequest", VAAR_GAME(SendBuyItemFromNpcRequest(119)), {0xC3, 0x04, 0x32, 119}},
        RequestCase{"SellItemToNpcRequest", VAAR_GAME(SendSellItemToNpcRequest(12)), {0xC3, 0x04, 0x33, 12}},
        RequestCase{"RepairItemRequest_AllAtOnce", VAAR_GAME(SendRepairItemRequest(255, 0)),
                    {0xC1, 0x05, 0x34, 255, 0}},
        RequestCase{"RepairItemRequest_FlagSevenWritesOne", VAAR_GAME(SendRepairItemRequest(3, 7)),
                    {0xC1, 0x05, 0x34, 3, 1}},
        RequestCase{"ItemRepair", VAAR_GAME(SendItemRepair(4, 0xFF)), {0xC3, 0x05, 0x34, 4, 1}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    PersonalShop, RequestFrameTest,
    ::testing::Values(
        RequestCase{"PlayerShopSetItemPrice", VAAR_GAME(SendPlayerShopSetItemPrice(21, 0x01020304)),
                    {0xC3, 0x09, 0x3F, 0x01, 21, 0x04, 0x03, 0x02, 0x01}},
        RequestCase{"PlayerShopSetItemPrice_LargestPrice", VAAR_GAME(SendPlayerShopSetItemPrice(21, 0xFFFFFFFF)),
                    {0xC3, 0x09, 0x3F, 0x01, 21, 0xFF, 0xFF, 0xFF, 0xFF}},
        RequestCase{"PlayerShopOpen", VAAR_GAME(SendPlayerShopOpen(u"Caf\u00E9")),
                    Concat({{0xC3, 0x28, 0x3F, 0x02}, Text("Caf\xC3\xA9"), Zeros(31)})},
        RequestCase{"PlayerShopOpen_FortyBytesKeepThirtySix",
                    VAAR_GAME(SendPlayerShopOpen(u"0123456789012345678901234567890123456789")),
                    Concat({{0xC3, 0x28, 0x3F, 0x02}, Text("012345678901234567890123456789012345")})},
        RequestCase{"PlayerShopOpen_NullName", VAAR_GAME(SendPlayerShopOpen(nullptr)),
                    Concat({{0xC3, 0x28, 0x3F, 0x02}, Zeros(36)})},
        RequestCase{"PlayerShopClose", VAAR_GAME(SendPlayerShopClose()), {0xC3, 0x04, 0x3F, 0x03}},
        RequestCase{"PlayerShopItemListRequest", VAAR_GAME(SendPlayerShopItemListRequest(0x0A0B, u"seller")),
                    Concat({{0xC3, 0x10, 0x3F, 0x05, 0x0A, 0x0B}, Text("seller"), Zeros(4)})},
        RequestCase{"PlayerShopItemBuyRequest_NameFillsItsField",
                    VAAR_GAME(SendPlayerShopItemBuyRequest(0x8001, u"abcdefghijKL", 31)),
                    Concat({{0xC3, 0x11, 0x3F, 0x06, 0x80, 0x01}, Text("abcdefghij"), {31}})},
        RequestCase{"PlayerShopCloseOther", VAAR_GAME(SendPlayerShopCloseOther(0x0001, u"x")),
                    Concat({{0xC3, 0x10, 0x3F, 0x07, 0x00, 0x01}, Text("x"), Zeros(9)})},
        RequestCase{"PlayerShopSetItemPriceExtended",
                    VAAR_GAME(SendPlayerShopSetItemPriceExtended(0x80000000, 0x0102, 0xFFFF, 9)),
                    {0xC3, 0x0D, 0x3F, 0x09, 0x00, 0x00, 0x00, 0x80, 0x02, 0x01, 0xFF, 0xFF, 9}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    VaultAndTrade, RequestFrameTest,
    ::testing::Values(
        RequestCase{"VaultMoveMoneyRequest",
                    VAAR_GAME(SendVaultMoveMoneyRequest(VaultMoneyMoveDirection::Withdraw, 2000000000)),
                    {0xC1, 0x08, 0x81, 1, 0x00, 0x94, 0x35, 0x77}},
        RequestCase{"VaultClosed", VAAR_GAME(SendVaultClosed()), {0xC1, 0x03, 0x82}},
        RequestCase{"UnlockVault_EmptyPassword", VAAR_GAME(SendUnlockVault(1234, u"")),
                    Concat({{0xC1, 0x1A, 0x83, 0x00, 0xD2, 0x04}, Zeros(20)})},
        RequestCase{"SetVaultPin_PasswordOfTwentyOneBytes",
                    VAAR_GAME(SendSetVaultPin(0xFFFF, u"abcdefghijklmnopqrstu")),
                    Concat({{0xC1, 0x1A, 0x83, 0x01, 0xFF, 0xFF}, Text("abcdefghijklmnopqrst")})},
        RequestCase{"RemoveVaultPin", VAAR_GAME(SendRemoveVaultPin(u"pw")),
                    Concat({{0xC1, 0x1A, 0x83, 0x02, 0x00, 0x00}, Text("pw"), Zeros(18)})},
        RequestCase{"TradeRequest", VAAR_GAME(SendTradeRequest(0x4321)), {0xC3, 0x05, 0x36, 0x43, 0x21}},
        RequestCase{"TradeRequestResponse", VAAR_GAME(SendTradeRequestResponse(2)), {0xC1, 0x04, 0x37, 1}},
        RequestCase{"TradeRequestResponse_Refuse", VAAR_GAME(SendTradeRequestResponse(0)), {0xC1, 0x04, 0x37, 0}},
        RequestCase{"SetTradeMoney", VAAR_GAME(SendSetTradeMoney(0xFFFFFFFF)),
                    {0xC1, 0x08, 0x3A, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        RequestCase{"TradeButtonStateChange", VAAR_GAME(SendTradeButtonStateChange(TradeButtonState::On)),
                    {0xC1, 0x04, 0x3C, 1}},
        RequestCase{"TradeCancel", VAAR_GAME(SendTradeCancel()), {0xC1, 0x03, 0x3D}}),
    CaseName<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    Crafting, RequestFrameTest,
    ::testing::Values(
        RequestCase{"ChaosMachineMixRequest", VAAR_GAME(SendChaosMachineMixRequest(ChaosMachineMixType{38}, 4)),
                    {0xC1, 0x05, 0x86, 38, 4}},
        RequestCase{"CraftingDialogCloseRequest", VAAR_GAME(SendCraftingDialogCloseRequest()), {0xC1, 0x03, 0x87}},
        RequestCase{"RevuvJewelMixRequest_Split",
                    VAAR_GAME(SendRevuvJewelMixRequest(MixType::Split, ItemType{2}, StackSize{1}, 17)),
                    {0xC1, 0x07, 0xBC, 1, 2, 1, 17}}),
    CaseName<RequestCase>);

}  // namespace
}  // namespace vaar::test
