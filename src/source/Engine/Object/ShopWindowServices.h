#pragma once
// What the zud texts and repair costs ask of the shop and inventory
// windows: the open NPC shop's tax rate and repair mode, the chaos-mix tax
// rate, and which of the windows are open. Least forms: no tax, no window
// open. The window system replaces the entries at assembly; tests replace
// them to shape a case. Main thread.

#include <functional>

namespace Engine::Object {

struct ShopWindowServices {
    /// The open NPC shop's tax rate in per cent.
    std::function<int()> npcShopTaxRate;
    /// The chaos-mix tax rate in per cent, as the server last sent it.
    std::function<int()> chaosTaxRate;
    std::function<bool()> isNpcShopOpen;
    /// Whether the open NPC shop repairs items.
    std::function<bool()> isRepairShop;
    std::function<bool()> isInventoryOpen;
};

/// The services in force; every entry set.
[[nodiscard]] ShopWindowServices& GetShopWindowServices();
/// Back to the least forms: for tests.
void ResetShopWindowServices();

}  // namespace Engine::Object
