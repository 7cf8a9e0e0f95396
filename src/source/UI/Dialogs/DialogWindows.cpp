#include "UI/Dialogs/DialogWindows.h"

namespace vaar::ui::window {

CWindowMenu::CWindowMenu() : CPlainWindow(36, false) {}

bool CWindowMenu::Create(CManager* manager)
{
    return Register(manager);
}

CHelpWindow::CHelpWindow() : CPlainWindow(38, false) {}

bool CHelpWindow::Create(CManager* manager)
{
    return Register(manager);
}

CGenericConfirmDialog::CGenericConfirmDialog() : CPlainWindow(121, false) {}

void CGenericConfirmDialog::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CGenericMenuDialog::CGenericMenuDialog() : CPlainWindow(122, false) {}

void CGenericMenuDialog::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CBugReportDialog::CBugReportDialog() : CPlainWindow(146, false) {}

void CBugReportDialog::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CBugReportButton::CBugReportButton() : CPlainWindow(151, true) {}

void CBugReportButton::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

}  // namespace vaar::ui::window
