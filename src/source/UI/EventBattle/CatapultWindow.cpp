#include "UI/EventBattle/CatapultWindow.h"

#include "Engine/Object/CharacterTable.h"

namespace vaar::ui::window {

CCatapultWindow::CCatapultWindow() : CPlainWindow(28, false) {}

CCatapultWindow& CCatapultWindow::Instance()
{
    static CCatapultWindow window;
    return window;
}

bool CCatapultWindow::Create(CManager* manager)
{
    return Register(manager);
}

void CCatapultWindow::GetCameraPos(float position[3]) const
{
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = Hero != nullptr ? Hero->Object.Position[axis] : 0.0f;
}

}  // namespace vaar::ui::window
