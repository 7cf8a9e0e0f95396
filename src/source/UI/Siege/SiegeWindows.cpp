#include "UI/Siege/SiegeWindows.h"

namespace vaar::ui::window {

CCastleWindow::CCastleWindow() : CPlainWindow(25, false) {}

bool CCastleWindow::Create(CManager* manager)
{
    return Register(manager);
}

CGuardWindow::CGuardWindow() : CPlainWindow(24, false) {}

bool CGuardWindow::Create(CManager* manager)
{
    return Register(manager);
}

CDuelWindow::CDuelWindow() : CPlainWindow(51, false) {}

bool CDuelWindow::Create(CManager* manager)
{
    return Register(manager);
}

CSiegeWarfare::CSiegeWarfare() : CPlainWindow(54, false) {}

bool CSiegeWarfare::Create(CManager* manager)
{
    return Register(manager);
}

CDuelWatchWindow::CDuelWatchWindow() : CPlainWindow(64, false) {}

bool CDuelWatchWindow::Create(CManager* manager)
{
    return Register(manager);
}

CDuelWatchMainFrameWindow::CDuelWatchMainFrameWindow() : CPlainWindow(65, false) {}

bool CDuelWatchMainFrameWindow::Create(CManager* manager)
{
    return Register(manager);
}

CDuelWatchUserListWindow::CDuelWatchUserListWindow() : CPlainWindow(66, false) {}

bool CDuelWatchUserListWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
