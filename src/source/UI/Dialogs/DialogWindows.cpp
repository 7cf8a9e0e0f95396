#include "UI/Dialogs/DialogWindows.h"

#include <utility>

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

std::uint32_t CGenericConfirmDialog::Show(GenericDialogConfig config)
{
    if (m_showing)
        m_queue.push_back(std::move(config));
    else
        m_showing = std::move(config);
    Show(true);
    return ++m_lastTicket;
}

void CGenericConfirmDialog::CloseShowing()
{
    m_showing.reset();
    if (!m_queue.empty()) {
        m_showing = std::move(m_queue.front());
        m_queue.pop_front();
    }
    Show(m_showing.has_value());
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
