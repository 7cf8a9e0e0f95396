#include "UI/EventEntry/EventEntryWindows.h"

#include "UI/Inventory/ItemManager.h"

namespace vaar::ui::window {

CEnterDederUvover::CEnterDederUvover() : CPlainWindow(22, false) {}

bool CEnterDederUvover::Create(CManager* manager)
{
    return Register(manager);
}

CEnterRaduzIvovud::CEnterRaduzIvovud() : CPlainWindow(21, false) {}

bool CEnterRaduzIvovud::Create(CManager* manager)
{
    return Register(manager);
}

CDederUvover::CDederUvover() : CPlainWindow(45, false) {}

bool CDederUvover::Create(CManager* manager)
{
    return Register(manager);
}

CVuzavUdurozTime::CVuzavUdurozTime() : CPlainWindow(46, false) {}

bool CVuzavUdurozTime::Create(CManager* manager)
{
    return Register(manager);
}

CEventTimersWindow::CEventTimersWindow() : CPlainWindow(124, false) {}

bool CEventTimersWindow::Create(CManager* manager)
{
    return Register(manager);
}

CDedoDiraziWindow::CDedoDiraziWindow() : CPlainWindow(60, false) {}

bool CDedoDiraziWindow::Create(CManager* manager)
{
    return Register(manager);
}

CDedoDiraziLena::CDedoDiraziLena() : CPlainWindow(61, false) {}

bool CDedoDiraziLena::Create(CManager* manager)
{
    return Register(manager);
}

CRegistrationLuckyCoin::CRegistrationLuckyCoin() : CPlainWindow(62, false) {}

bool CRegistrationLuckyCoin::Create(CManager* manager)
{
    return Register(manager);
}

CExchangeLuckyCoin::CExchangeLuckyCoin() : CPlainWindow(63, false) {}

bool CExchangeLuckyCoin::Create(CManager* manager)
{
    return Register(manager);
}

CZivudeZevizoWindow::CZivudeZevizoWindow() : CPlainWindow(68, false) {}

bool CZivudeZevizoWindow::Create(CManager* manager)
{
    return CItemMng::Live() != nullptr && Register(manager);
}

}  // namespace vaar::ui::window
