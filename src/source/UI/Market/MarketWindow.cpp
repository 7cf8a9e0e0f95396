#include "UI/Market/MarketWindow.h"

namespace vaar::ui::window {

CMarketWindow::CMarketWindow(const MarketSurface& surface) : CPlainWindow(surface.windowId, false), m_surface(surface) {}

bool CMarketWindow::Create(CManager* manager)
{
    return Register(manager);
}

CPhoneMarket::CPhoneMarket() : CMarketWindow(MarketSurface::Phone()) {}

CPhoneMarket::~CPhoneMarket() = default;

}  // namespace vaar::ui::window
