#include "UI/Layout/SinglePanel.h"

#include <algorithm>
#include <array>

namespace UI::Layout::SinglePanel {
namespace {

constexpr std::array<std::uint32_t, 44> kPanels{3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  17,
                                                18, 21, 22, 23, 24, 25, 26, 27, 28, 60,  61,  62,  63,  64,  68,
                                                70, 71, 72, 75, 77, 78, 106, 107, 108, 110, 123, 124, 57, 44};

constexpr std::array<std::uint32_t, 29> kScreens{128, 129, 130, 131, 132, 133, 134, 135, 136, 137,
                                                 138, 139, 190, 198, 200, 202, 140, 141, 142, 143,
                                                 144, 145, 178, 156, 155, 179, 192, 183, 194};

constexpr std::uint32_t kInventory = 14;
constexpr std::uint32_t kInventoryExtension = 15;
constexpr std::uint32_t kTrade = 7;
constexpr std::uint32_t kCommand = 11;

template <std::size_t N>
bool Contains(const std::array<std::uint32_t, N>& table, std::uint32_t id)
{
    return std::find(table.begin(), table.end(), id) != table.end();
}

bool IsInventoryPair(Ids open, std::uint32_t other)
{
    return open.size() == 2 && ((open[0] == kInventory && open[1] == other) ||
                                (open[0] == other && open[1] == kInventory));
}

bool IsInventoryWindow(std::uint32_t id)
{
    return id == kInventory || id == kInventoryExtension;
}

}  // namespace

std::span<const std::uint32_t> Panels()
{
    return kPanels;
}

bool IsDockedOverlay(std::uint32_t id)
{
    return id == 44 || id == 57 || id == 108 || id == 125;
}

bool IsPanel(std::uint32_t id)
{
    return Contains(kPanels, id) && !IsDockedOverlay(id);
}

bool IsScreen(std::uint32_t id)
{
    return Contains(kScreens, id);
}

bool HoldsServerSession(std::uint32_t id)
{
    return id == 7 || id == 8 || id == 9 || id == 10 || id == 13 || id == 16 || id == 17;
}

bool CloseRouteFor(std::uint32_t id)
{
    return id == kTrade;
}

int ColumnsFor(int columns)
{
    return std::clamp(columns, 0, 3);
}

std::vector<std::uint32_t> PanelsToClose(std::uint32_t opening, Ids open)
{
    std::vector<std::uint32_t> close;
    if (!IsPanel(opening))
        return close;
    for (std::uint32_t b : open) {
        if (b == opening || !IsPanel(b) || HoldsServerSession(b))
            continue;
        bool keep = false;
        if (IsInventoryWindow(opening))
            keep = IsInventoryWindow(b);
        else if (IsInventoryWindow(b))
            keep = HoldsServerSession(opening);  // the inventory stays beside trade, vault, mix and shops
        else
            keep = (opening == 106 && b == 107) || (opening == 107 && b == 106);
        if (!keep)
            close.push_back(b);
    }
    return close;
}

std::vector<std::uint32_t> PanelsToCloseForScreen(Ids open)
{
    std::vector<std::uint32_t> close;
    for (std::uint32_t id : open) {
        if (IsPanel(id) && !HoldsServerSession(id))
            close.push_back(id);
    }
    return close;
}

bool IsMerchantScreen(Ids open)
{
    return IsInventoryPair(open, 13);
}

bool IsMixScreen(Ids open)
{
    return IsInventoryPair(open, 10);
}

bool IsVaultScreen(Ids open)
{
    return IsInventoryPair(open, 8);
}

bool IsTradeScreen(Ids open)
{
    return IsInventoryPair(open, 7);
}

bool IsPurchaseShopScreen(Ids open)
{
    return IsInventoryPair(open, 17);
}

bool IsMyShopScreen(Ids open)
{
    return IsInventoryPair(open, 16);
}

bool IsCommandScreen(Ids open)
{
    return open.size() == 1 && open[0] == kCommand;
}

bool UsesFullScreenPanel(float scale, Ids open, bool flag)
{
    if (scale <= 1.0f)
        return false;
    if (IsMixScreen(open))
        return !flag;
    const bool inventoryAlone = open.size() == 1 && open[0] == kInventory;
    if (inventoryAlone || IsMerchantScreen(open) || IsVaultScreen(open) || IsTradeScreen(open) ||
        IsPurchaseShopScreen(open) || IsMyShopScreen(open))
        return true;
    return IsCommandScreen(open);
}

}  // namespace UI::Layout::SinglePanel
