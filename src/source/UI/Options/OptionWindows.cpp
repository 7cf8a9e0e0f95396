#include "UI/Options/OptionWindows.h"

namespace vaar::ui::window {

COptionWindow::COptionWindow() : CPlainWindow(37, false) {}

bool COptionWindow::Create(CManager* manager)
{
    return Register(manager);
}

CPlayerPanelWindow::CPlayerPanelWindow() : CPlainWindow(188, false) {}

bool CPlayerPanelWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
