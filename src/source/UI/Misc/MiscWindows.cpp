#include "UI/Misc/MiscWindows.h"

namespace vaar::ui::window {

CSwitchConquestPanel::CSwitchConquestPanel() : CPlainWindow(186, false) {}

bool CSwitchConquestPanel::Create(CManager* manager)
{
    return Register(manager);
}

CVaarCoinRouletteWindow::CVaarCoinRouletteWindow() : CPlainWindow(127, false) {}

bool CVaarCoinRouletteWindow::Create(CManager* manager)
{
    return Register(manager);
}

CStatAddWindow::CStatAddWindow() : CPlainWindow(182, false) {}

void CStatAddWindow::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CResetRewardsWindow::CResetRewardsWindow() : CPlainWindow(189, false) {}

bool CResetRewardsWindow::Create(CManager* manager)
{
    return Register(manager);
}

CVoteWindow::CVoteWindow() : CPlainWindow(201, false) {}

bool CVoteWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
