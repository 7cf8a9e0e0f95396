#include "UI/Helper/HelperWindows.h"

namespace vaar::ui::window {

CAutoPotionWindow::CAutoPotionWindow() : CPlainWindow(196, false) {}

void CAutoPotionWindow::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CVaarHelperModal::CVaarHelperModal() : CPlainWindow(174, false) {}

void CVaarHelperModal::Create(CManager* manager)
{
    Unregister();
    (void)Register(manager);
}

CVaarHelperConfigWindow::CVaarHelperConfigWindow() : CPlainWindow(106, false) {}

bool CVaarHelperConfigWindow::Create(CManager* manager)
{
    return Register(manager);
}

CVaarHelperDetailWindow::CVaarHelperDetailWindow() : CPlainWindow(107, false) {}

bool CVaarHelperDetailWindow::Create(CManager* manager)
{
    return Register(manager);
}

CVaarHelperSkillPicker::CVaarHelperSkillPicker() : CPlainWindow(108, false) {}

bool CVaarHelperSkillPicker::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
