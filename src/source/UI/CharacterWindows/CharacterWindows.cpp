#include "UI/CharacterWindows/CharacterWindows.h"

namespace vaar::ui::window {

CPetInfoWindow::CPetInfoWindow() : CPlainWindow(12, false) {}

bool CPetInfoWindow::Create(CManager* manager)
{
    return Register(manager);
}

CCharacterInfoWindow::CCharacterInfoWindow() : CPlainWindow(18, false) {}

bool CCharacterInfoWindow::Create(CManager* manager)
{
    return Register(manager);
}

CNameWindow::CNameWindow() : CPlainWindow(53, true) {}

bool CNameWindow::Create(CManager* manager)
{
    return Register(manager);
}

CAutoResetWindow::CAutoResetWindow() : CPlainWindow(181, false) {}

void CAutoResetWindow::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

}  // namespace vaar::ui::window
