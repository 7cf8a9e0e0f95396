// Cash shop requests of the game server: all share code D2.

#include "Network/Packets/Internal/RequestFrame.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

using vaar::net::packets::RequestFrame;
using vaar::net::packets::Utf16ToUtf8;
using namespace vaar::net::packets::shorthand;

void PacketFunctions_ClientToServer::SendCashShopPointInfoRequest() const
{
    SendBare("CashShopPointInfoRequest", m_handle, C1, 4, 0xD2, 0x01);
}

void PacketFunctions_ClientToServer::SendCashShopOpenState(std::uint8_t closing) const
{
    RequestFrame(C1, 5, 0xD2, 0x02).Flag(4, closing).Send("CashShopOpenState", m_handle);
}

void PacketFunctions_ClientToServer::SendCashShopItemBuyRequest(std::uint32_t sequence1, std::uint32_t sequence2,
                                                                std::uint32_t sequence3, std::uint16_t itemCode,
                                                                std::uint32_t fifthValue, std::uint8_t value) const
{
    RequestFrame(C1, 23, 0xD2, 0x03)
        .Le32(4, sequence1)
        .Le32(8, sequence2)
        .Le32(12, sequence3)
        .Le16(16, itemCode)
        .Le32(18, fifthValue)
        .Byte(22, value)
        .Send("CashShopItemBuyRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCashShopItemGiftRequest(std::uint32_t sequence1, std::uint32_t sequence2,
                                                                 std::uint32_t sequence3, std::uint16_t itemCode,
                                                                 std::uint32_t fifthValue, std::uint8_t value,
                                                                 const char16_t* recipient,
                                                                 const char16_t* message) const
{
    // Bytes 16-19 stay zero: the gift layout puts the item code at 20.
    RequestFrame(C1, 238, 0xD2, 0x04)
        .Le32(4, sequence1)
        .Le32(8, sequence2)
        .Le32(12, sequence3)
        .Le16(20, itemCode)
        .Le32(22, fifthValue)
        .Byte(26, value)
        .Text(27, 11, Utf16ToUtf8(recipient))
        .Text(38, 200, Utf16ToUtf8(message))
        .Send("CashShopItemGiftRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCashShopStorageListRequest(std::uint32_t page, std::uint8_t storageCode) const
{
    RequestFrame(C1, 10, 0xD2, 0x05).Le32(4, page).Byte(8, storageCode).Send("CashShopStorageListRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCashShopDeleteStorageItemRequest(std::uint32_t storageSequence,
                                                                          std::uint32_t itemSequence,
                                                                          std::uint8_t itemKind) const
{
    RequestFrame(C1, 13, 0xD2, 0x0A)
        .Le32(4, storageSequence)
        .Le32(8, itemSequence)
        .Byte(12, itemKind)
        .Send("CashShopDeleteStorageItemRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCashShopStorageItemConsumeRequest(std::uint32_t storageSequence,
                                                                           std::uint32_t itemSequence,
                                                                           std::uint16_t itemCode,
                                                                           std::uint8_t itemKind) const
{
    RequestFrame(C1, 15, 0xD2, 0x0B)
        .Le32(4, storageSequence)
        .Le32(8, itemSequence)
        .Le16(12, itemCode)
        .Byte(14, itemKind)
        .Send("CashShopStorageItemConsumeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCashShopEventItemListRequest(std::uint32_t category) const
{
    RequestFrame(C1, 8, 0xD2, 0x13).Le32(4, category).Send("CashShopEventItemListRequest", m_handle);
}
