#include "UI/Phone/PhoneScreenWindow.h"

namespace vaar::ui::window {

CPhoneScreenWindow::CPhoneScreenWindow(unsigned id, std::string screenName)
    : CPlainWindow(id, false), m_screenName(std::move(screenName))
{
}

void CPhoneScreenWindow::RegisterWith(CManager* manager)
{
    (void)Register(manager);
}

void CPhoneScreenWindow::HideIfRoutingStopped()
{
    if (IsVisible() && m_routing && !m_routing())
        Show(false);
}

void CPhoneScreenWindow::ReleaseScreen()
{
    Unregister();
}

CPhoneItemScreen::CPhoneItemScreen(unsigned id, std::string screenName, std::string modelName)
    : CPhoneScreenWindow(id, std::move(screenName)), m_modelName(std::move(modelName))
{
}

void CPhoneItemScreen::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

}  // namespace vaar::ui::window
