#pragma once
// The rules of a single-panel layout for small screens: which windows are
// side panels and which are phone screens, which open panels close when a
// panel or a screen opens, how many columns a panel may use, and which
// combinations of open windows show as one full-screen panel. Pure
// functions over interface ids; results keep the order of the input.

#include <cstdint>
#include <span>
#include <vector>

namespace UI::Layout::SinglePanel {

using Ids = std::span<const std::uint32_t>;

/// The panel table, docked overlays included.
[[nodiscard]] std::span<const std::uint32_t> Panels();
/// In the panel table and not a docked overlay.
[[nodiscard]] bool IsPanel(std::uint32_t id);
/// The party list, endurance display, helper skill picker and quest chain.
[[nodiscard]] bool IsDockedOverlay(std::uint32_t id);
[[nodiscard]] bool IsScreen(std::uint32_t id);
/// Trade, vault, vault extension, mix, NPC shop and the personal shops.
[[nodiscard]] bool HoldsServerSession(std::uint32_t id);
/// True only for the trade window.
[[nodiscard]] bool CloseRouteFor(std::uint32_t id);
/// The column count clamped to 0..3.
[[nodiscard]] int ColumnsFor(int columns);

/// The open panels to close when `opening` opens.
[[nodiscard]] std::vector<std::uint32_t> PanelsToClose(std::uint32_t opening, Ids open);
/// Every open panel that holds no server session.
[[nodiscard]] std::vector<std::uint32_t> PanelsToCloseForScreen(Ids open);

/// Exactly the inventory and the named window open, in either order.
[[nodiscard]] bool IsMerchantScreen(Ids open);
[[nodiscard]] bool IsMixScreen(Ids open);
[[nodiscard]] bool IsVaultScreen(Ids open);
[[nodiscard]] bool IsTradeScreen(Ids open);
[[nodiscard]] bool IsPurchaseShopScreen(Ids open);
[[nodiscard]] bool IsMyShopScreen(Ids open);
/// Exactly the command window open.
[[nodiscard]] bool IsCommandScreen(Ids open);

/// Whether the open windows show as one full-screen panel at `scale`; the
/// mix screen answers the negation of `flag`.
[[nodiscard]] bool UsesFullScreenPanel(float scale, Ids open, bool flag);

}  // namespace UI::Layout::SinglePanel
