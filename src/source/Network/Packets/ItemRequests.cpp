// Item, NPC, shop, vault, trade and crafting requests of the game server.

#include "Network/Packets/Internal/RequestFrame.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"

using vaar::net::packets::RequestFrame;
using vaar::net::packets::Utf16ToUtf8;
using namespace vaar::net::packets::shorthand;

void PacketFunctions_ClientToServer::SendPickupItemRequest(std::uint16_t itemNumber) const
{
    RequestFrame(C3, 5, 0x22).Be16(3, itemNumber).Send("PickupItemRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendPickupItemRequest075(std::uint16_t itemNumber) const
{
    RequestFrame(C1, 5, 0x22).Be16(3, itemNumber).Send("PickupItemRequest075", m_handle);
}

void PacketFunctions_ClientToServer::SendDropItemRequest(std::uint8_t x, std::uint8_t y, std::uint8_t slot) const
{
    RequestFrame(C3, 6, 0x23).Byte(3, x).Byte(4, y).Byte(5, slot).Send("DropItemRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendItemMoveRequest(ItemStorageKind fromStorage, std::uint8_t fromSlot,
                                                         const std::uint8_t* item, std::size_t itemLength,
                                                         ItemStorageKind toStorage, std::uint8_t toSlot) const
{
    RequestFrame(C3, 19, 0x24)
        .Byte(3, ByteOf(fromStorage))
        .Byte(4, fromSlot)
        .Binary(5, 12, item, itemLength)
        .Byte(17, ByteOf(toStorage))
        .Byte(18, toSlot)
        .Send("ItemMoveRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendItemMoveRequestExtended(ItemStorageKind fromStorage, std::uint8_t fromSlot,
                                                                 ItemStorageKind toStorage, std::uint8_t toSlot) const
{
    RequestFrame(C3, 7, 0x24)
        .Byte(3, ByteOf(fromStorage))
        .Byte(4, fromSlot)
        .Byte(5, ByteOf(toStorage))
        .Byte(6, toSlot)
        .Send("ItemMoveRequestExtended", m_handle);
}

void PacketFunctions_ClientToServer::SendConsumeItemRequest(std::uint8_t slot, std::uint8_t targetSlot,
                                                            FruitUsage usage) const
{
    RequestFrame(C3, 6, 0x26).Byte(3, slot).Byte(4, targetSlot).Byte(5, ByteOf(usage)).Send("ConsumeItemRequest",
                                                                                         m_handle);
}

void PacketFunctions_ClientToServer::SendConsumeItemRequest075(std::uint8_t slot, std::uint8_t targetSlot) const
{
    RequestFrame(C1, 5, 0x26).Byte(3, slot).Byte(4, targetSlot).Send("ConsumeItemRequest075", m_handle);
}

void PacketFunctions_ClientToServer::SendInventoryRequest() const
{
    SendBare("InventoryRequest", m_handle, C3, 4, 0xF3, 0x10);
}

void PacketFunctions_ClientToServer::SendInventoryItemEquipRequest(std::uint8_t first, std::uint8_t second) const
{
    RequestFrame(C1, 6, 0xBF, 0x20).Byte(4, first).Byte(5, second).Send("InventoryItemEquipRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendTalkToNpcRequest(std::uint16_t npcNumber) const
{
    RequestFrame(C3, 5, 0x30).Be16(3, npcNumber).Send("TalkToNpcRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCloseNpcRequest() const
{
    SendBare("CloseNpcRequest", m_handle, C1, 3, 0x31);
}

void PacketFunctions_ClientToServer::SendBuyItemFromNpcRequest(std::uint8_t shopSlot) const
{
    RequestFrame(C3, 4, 0x32).Byte(3, shopSlot).Send("BuyItemFromNpcRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendSellItemToNpcRequest(std::uint8_t slot) const
{
    RequestFrame(C3, 4, 0x33).Byte(3, slot).Send("SellItemToNpcRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendRepairItemRequest(std::uint8_t slot, std::uint8_t flag) const
{
    RequestFrame(C1, 5, 0x34).Byte(3, slot).Flag(4, flag).Send("RepairItemRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendItemRepair(std::uint8_t slot, std::uint8_t flag) const
{
    RequestFrame(C3, 5, 0x34).Byte(3, slot).Flag(4, flag).Send("ItemRepair", m_handle);
}

void PacketFunctions_ClientToServer::SendPlayerShopSetItemPrice(std::uint8_t slot, std::uint32_t price) const
{
    RequestFrame(C3, 9, 0x3F, 0x01).Byte(4, slot).Le32(5, price).Send("PlayerShopSetItemPrice", m_handle);
}

void PacketFunctions_ClientToServer::SendPlayerShopOpen(const char16_t* shopName) const
{
    RequestFrame(C3, 40, 0x3F, 0x02).Text(4, 36, Utf16ToUtf8(shopName)).Send("PlayerShopOpen", m_handle);
}

void PacketFunctions_ClientToServer::SendPlayerShopClose() const
{
    SendBare("PlayerShopClose", m_handle, C3, 4, 0x3F, 0x03);
}

void PacketFunctions_ClientToServer::SendPlayerShopItemListRequest(std::uint16_t ownerNumber,
                                                                   const char16_t* ownerName) const
{
    RequestFrame(C3, 16, 0x3F, 0x05)
        .Be16(4, ownerNumber)
        .Text(6, 10, Utf16ToUtf8(ownerName))
        .Send("PlayerShopItemListRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendPlayerShopItemBuyRequest(std::uint16_t ownerNumber, const char16_t* ownerName,
                                                                  std::uint8_t slot) const
{
    RequestFrame(C3, 17, 0x3F, 0x06)
        .Be16(4, ownerNumber)
        .Text(6, 10, Utf16ToUtf8(ownerName))
        .Byte(16, slot)
        .Send("PlayerShopItemBuyRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendPlayerShopCloseOther(std::uint16_t ownerNumber,
                                                              const char16_t* ownerName) const
{
    RequestFrame(C3, 16, 0x3F, 0x07)
        .Be16(4, ownerNumber)
        .Text(6, 10, Utf16ToUtf8(ownerName))
        .Send("PlayerShopCloseOther", m_handle);
}

void PacketFunctions_ClientToServer::SendPlayerShopSetItemPriceExtended(std::uint32_t amount,
                                                                        std::uint16_t firstCurrencyValue,
                                                                        std::uint16_t secondCurrencyValue,
                                                                        std::uint8_t slot) const
{
    RequestFrame(C3, 13, 0x3F, 0x09)
        .Le32(4, amount)
        .Le16(8, firstCurrencyValue)
        .Le16(10, secondCurrencyValue)
        .Byte(12, slot)
        .Send("PlayerShopSetItemPriceExtended", m_handle);
}

void PacketFunctions_ClientToServer::SendVaultMoveMoneyRequest(VaultMoneyMoveDirection direction,
                                                               std::uint32_t amount) const
{
    RequestFrame(C1, 8, 0x81).Byte(3, ByteOf(direction)).Le32(4, amount).Send("VaultMoveMoneyRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendVaultClosed() const
{
    SendBare("VaultClosed", m_handle, C1, 3, 0x82);
}

void PacketFunctions_ClientToServer::SendUnlockVault(std::uint16_t pin, const char16_t* password) const
{
    RequestFrame(C1, 26, 0x83, 0x00).Le16(4, pin).Text(6, 20, Utf16ToUtf8(password)).Send("UnlockVault", m_handle);
}

void PacketFunctions_ClientToServer::SendSetVaultPin(std::uint16_t pin, const char16_t* password) const
{
    RequestFrame(C1, 26, 0x83, 0x01).Le16(4, pin).Text(6, 20, Utf16ToUtf8(password)).Send("SetVaultPin", m_handle);
}

void PacketFunctions_ClientToServer::SendRemoveVaultPin(const char16_t* password) const
{
    RequestFrame(C1, 26, 0x83, 0x02).Text(6, 20, Utf16ToUtf8(password)).Send("RemoveVaultPin", m_handle);
}

void PacketFunctions_ClientToServer::SendTradeRequest(std::uint16_t playerNumber) const
{
    RequestFrame(C3, 5, 0x36).Be16(3, playerNumber).Send("TradeRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendTradeRequestResponse(std::uint8_t accept) const
{
    RequestFrame(C1, 4, 0x37).Flag(3, accept).Send("TradeRequestResponse", m_handle);
}

void PacketFunctions_ClientToServer::SendSetTradeMoney(std::uint32_t amount) const
{
    RequestFrame(C1, 8, 0x3A, 0x00).Le32(4, amount).Send("SetTradeMoney", m_handle);
}

void PacketFunctions_ClientToServer::SendTradeButtonStateChange(TradeButtonState state) const
{
    RequestFrame(C1, 4, 0x3C).Byte(3, ByteOf(state)).Send("TradeButtonStateChange", m_handle);
}

void PacketFunctions_ClientToServer::SendTradeCancel() const
{
    SendBare("TradeCancel", m_handle, C1, 3, 0x3D);
}

void PacketFunctions_ClientToServer::SendChaosMachineMixRequest(ChaosMachineMixType mixType, std::uint8_t value) const
{
    RequestFrame(C1, 5, 0x86).Byte(3, ByteOf(mixType)).Byte(4, value).Send("ChaosMachineMixRequest", m_handle);
}

void PacketFunctions_ClientToServer::SendCraftingDialogCloseRequest() const
{
    SendBare("CraftingDialogCloseRequest", m_handle, C1, 3, 0x87);
}

void PacketFunctions_ClientToServer::SendRevuvJewelMixRequest(MixType mixType, ItemType jewelType,
                                                              StackSize stackSize, std::uint8_t stackIndex) const
{
    RequestFrame(C1, 7, 0xBC)
        .Byte(3, ByteOf(mixType))
        .Byte(4, ByteOf(jewelType))
        .Byte(5, ByteOf(stackSize))
        .Byte(6, stackIndex)
        .Send("RevuvJewelMixRequest", m_handle);
}
