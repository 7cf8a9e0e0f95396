// Cash shop requests, byte for byte.

#include <string>

#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/RequestCases.h"

namespace vaar::test {
namespace {

const std::u16string k250Units(250, u'g');

INSTANTIATE_TEST_SUITE_P(
    CashShop, RequestFrameTest,
    ::testing::Values(
        RequestCase{"CashShopPointInfoRequest", VAAR_GAME(SendCashShopPointInfoRequest()), {0xC1, 0x04, 0xD2, 0x01}},
        RequestCase{"CashShopOpenState_FiveWritesOne", VAAR_GAME(SendCashShopOpenState(5)),
                    {0xC1, 0x05, 0xD2, 0x02, 1}},
        RequestCase{"CashShopOpenState_Open", VAAR_GAME(SendCashShopOpenState(0)), {0xC1, 0x05, 0xD2, 0x02, 0}},
        RequestCase{"CashShopItemBuyRequest",
                    VAAR_GAME(SendCashShopItemBuyRequest(1, 0x01020304, 0xFFFFFFFF, 0x0A0B, 0x80000000, 0)),
                    {0xC1, 0x17, 0xD2, 0x03, 1, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0B, 0x0A,
                     0x00, 0x00, 0x00, 0x80, 0}},
        RequestCase{"CashShopItemGiftRequest",
                    VAAR_GAME(SendCashShopItemGiftRequest(1, 2, 3, 0x0A0B, 0x01020304, 7, u"Friend", u"Enjoy")),
                    Concat({{0xC1, 0xEE, 0xD2, 0x04, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0},
                            Zeros(4),
                            {0x0B, 0x0A, 0x04, 0x03, 0x02, 0x01, 7},
                            Text("Friend"),
                            Zeros(5),
                            Text("Enjoy"),
                            Zeros(195)})},
        RequestCase{"CashShopItemGiftRequest_TextsFillTheirFields",
                    VAAR_GAME(SendCashShopItemGiftRequest(0, 0, 0, 0, 0, 0, u"FifteenLetters!", k250Units.c_str())),
                    Concat({{0xC1, 0xEE, 0xD2, 0x04}, Zeros(23), Text("FifteenLett"), Repeat('g', 200)})},
        RequestCase{"CashShopStorageListRequest", VAAR_GAME(SendCashShopStorageListRequest(0x0102, 83)),
                    {0xC1, 0x0A, 0xD2, 0x05, 0x02, 0x01, 0, 0, 83, 0}},
        RequestCase{"CashShopDeleteStorageItemRequest",
                    VAAR_GAME(SendCashShopDeleteStorageItemRequest(0x01020304, 0x05060708, 0x53)),
                    {0xC1, 0x0D, 0xD2, 0x0A, 0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05, 0x53}},
        RequestCase{"CashShopStorageItemConsumeRequest",
                    VAAR_GAME(SendCashShopStorageItemConsumeRequest(1, 2, 0xFFFF, 0x43)),
                    {0xC1, 0x0F, 0xD2, 0x0B, 1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0x43}},
        RequestCase{"CashShopEventItemListRequest", VAAR_GAME(SendCashShopEventItemListRequest(0x0A)),
                    {0xC1, 0x08, 0xD2, 0x13, 0x0A, 0, 0, 0}}),
    CaseName<RequestCase>);

}  // namespace
}  // namespace vaar::test
