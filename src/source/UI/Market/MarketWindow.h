#pragma once
// The market window, built for one of two surfaces: the desktop window
// (interface id 177) and the phone screen (178, a CPhoneMarket). Main
// thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The surface a market window is built for.
struct MarketSurface {
    unsigned windowId = 0;
    bool phone = false;

    /// Window id 177 without the phone flag.
    [[nodiscard]] static MarketSurface Desktop() { return {177, false}; }
    /// Window id 178 with the phone flag.
    [[nodiscard]] static MarketSurface Phone() { return {178, true}; }
};

class CMarketWindow : public CPlainWindow {
public:
    explicit CMarketWindow(const MarketSurface& surface);
    /// Registers under the surface's id and leaves the window hidden; false
    /// without a manager.
    bool Create(CManager* manager);
    [[nodiscard]] const MarketSurface& Surface() const { return m_surface; }

private:
    MarketSurface m_surface;
};

/// The phone's market screen: a market window of its own type.
class CPhoneMarket : public CMarketWindow {
public:
    CPhoneMarket();
    ~CPhoneMarket() override;
};

}  // namespace vaar::ui::window
