#pragma once
// The cash shop screen. One class serves two surfaces: the phone shop
// screen and the desktop shop that stands in for the in-game shop when the
// desktop routing is on. Main thread only.

#include "UI/Phone/PhoneScreenWindow.h"

namespace vaar::ui::window {

/// What a shop screen is built for.
struct PhoneShopSurface {
    unsigned windowId = 0;
    const char* screenName = "";
    const char* documentName = "";
    bool desktop = false;
};

class CPhoneShop : public CPhoneScreenWindow {
public:
    explicit CPhoneShop(const PhoneShopSurface& surface);
    /// Drops what the shop held, then registers it with `manager`.
    void Create(CManager* manager);
    [[nodiscard]] const PhoneShopSurface& Surface() const { return m_surface; }

    /// True when the shop screen (175) stands in for the desktop in-game
    /// shop (67); off until the shop's routing turns it on.
    [[nodiscard]] static bool DesktopRouting();
    static void SetDesktopRouting(bool on);

private:
    PhoneShopSurface m_surface;
};

}  // namespace vaar::ui::window
