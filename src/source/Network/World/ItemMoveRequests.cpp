#include "Network/World/ItemMoveRequests.h"

#include <optional>

#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "GameLogic/Items/ItemRequestGate.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/HeroState.h"
#include "Network/World/ItemMoves.h"
#include "UI/Chat/Chat.h"
#include "UI/Windows/UIManager.h"
#include "UI/Windows/Windows.h"

namespace {

constexpr unsigned kTradeWindow = 7;
constexpr unsigned kVaultWindow = 8;
constexpr unsigned kPersonalShopPanel = 12;
constexpr unsigned kPersonalShopVisitPanel = 18;

const PacketFunctions_ClientToServer* Requests()
{
    return SocketClient != nullptr ? SocketClient->ToGameServer() : nullptr;
}

GameLogic::Items::ItemRequestPorts Ports()
{
    GameLogic::Items::ItemRequestPorts ports;
    ports.sendMove = [](const GameLogic::Items::ItemMoveRequest& request) {
        if (const PacketFunctions_ClientToServer* requests = Requests())
            requests->SendItemMoveRequestExtended(static_cast<ItemStorageKind>(request.sourceStorage),
                                                  request.sourceSlot,
                                                  static_cast<ItemStorageKind>(request.targetStorage),
                                                  request.targetSlot);
    };
    ports.sendUse = [](std::uint8_t slot, std::uint8_t target, std::uint8_t fruit) {
        if (const PacketFunctions_ClientToServer* requests = Requests())
            requests->SendConsumeItemRequest(slot, target, static_cast<FruitUsage>(fruit));
    };
    ports.canUseItems = [] { return IsCanUseItem(); };
    ports.systemLog = [](const wchar_t* text, int type) { UI::Chat::PostSystem(text, type); };
    return ports;
}

}  // namespace

bool SendRequestEquipmentItem(int sourceStorage, int sourceSlot, const tagITEM* item, int targetStorage,
                              int targetSlot)
{
    std::optional<GameLogic::Items::ItemMoveRequest> request;
    if (item != nullptr)
        request = GameLogic::Items::ItemMoveRequest{
            static_cast<std::uint8_t>(sourceStorage), static_cast<std::uint8_t>(sourceSlot),
            static_cast<std::uint8_t>(targetStorage), static_cast<std::uint8_t>(targetSlot),
            item->Type, item->Level, item->Durability};
    return GameLogic::Items::RequestItemMove(EquipmentItem, request, Ports());
}

void SendRequestUse(int itemSlot, int targetSlot, bool flag)
{
    (void)GameLogic::Items::RequestItemUse(Network::World::EnableUse, itemSlot, targetSlot, flag, Ports());
}

bool IsCanUseItem()
{
    return !UI::Windows::IsVisible(kVaultWindow) && !UI::Windows::IsVisible(kTradeWindow);
}

bool IsCanTrade()
{
    return g_pUIManager == nullptr ||
           (!g_pUIManager->IsOpen(kPersonalShopPanel) && !g_pUIManager->IsOpen(kPersonalShopVisitPanel));
}
