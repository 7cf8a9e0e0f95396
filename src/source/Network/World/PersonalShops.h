#pragma once
// The personal shop packets (3F 00-13): shop titles over characters, the
// own shop's opening, closing and prices, browsing another player's shop
// and buying from it, sales of the own shop and the allowed price types.
// They keep the titles (GameLogic/PlayerShop.h), the two price maps and
// the shop windows (UI/Shop/PersonalShop.h). Short frames are dropped with
// the size-mismatch line; lists keep the entries handed on before a cut.

#include <cstdint>
#include <span>

class CHARACTER;

/// Set when the own shop's list has arrived.
extern bool g_bEnablePersonalShop;
/// The browsed shop's seller, reset when a list arrives.
extern CHARACTER g_PersonalShopSeller;

namespace Network::World {

void ReceiveCreateShopTitleViewport(std::span<const std::uint8_t> frame);
void ReceiveSetPriceResult(std::span<const std::uint8_t> frame);
void ReceiveCreatePersonalShop(std::span<const std::uint8_t> frame);
void ReceiveDestroyPersonalShop(std::span<const std::uint8_t> frame);
void ReceivePersonalShopItemList(std::span<const std::uint8_t> frame);
void ReceivePurchaseItem(std::span<const std::uint8_t> frame);
void NotifySoldItem(std::span<const std::uint8_t> frame);
void ReceivePersonalShopPriceTypes(std::span<const std::uint8_t> frame);
void ReceiveShopTitleChange(std::span<const std::uint8_t> frame);
void NotifyClosePersonalShop(std::span<const std::uint8_t> frame);
void ReceiveRefreshItemList(std::span<const std::uint8_t> frame);

}  // namespace Network::World
