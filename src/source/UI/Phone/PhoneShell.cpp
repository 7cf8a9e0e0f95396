#include "UI/Phone/PhoneShell.h"

namespace vaar::ui::window {

CPhoneHud::CPhoneHud() : CPlainWindow(152, false) {}

void CPhoneHud::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneControls::CPhoneControls() : CPlainWindow(153, false) {}

void CPhoneControls::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneMenu::CPhoneMenu() : CPlainWindow(154, false) {}

void CPhoneMenu::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneSystem::CPhoneSystem() : CPlainWindow(133, false) {}

void CPhoneSystem::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneOptions::CPhoneOptions() : CPlainWindow(134, false) {}

void CPhoneOptions::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CPhoneCommand::CPhoneCommand() : CPhoneScreenWindow(155, "command") {}

void CPhoneCommand::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

CPhonePicker::CPhonePicker() : CPhoneScreenWindow(167, "picker") {}

void CPhonePicker::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

}  // namespace vaar::ui::window
