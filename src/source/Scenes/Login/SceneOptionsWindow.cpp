#include "Scenes/Login/SceneOptionsWindow.h"

#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"
#include "UI/Windows/WindowSystem.h"

namespace Scenes {
namespace {

constexpr unsigned kOptionsWindow = 37;

vaar::ui::window::CObject* ShownOptionsWindow()
{
    vaar::ui::window::CManager* manager = vaar::ui::window::CSystem::GetInstance().GetNewUIManager();
    if (manager == nullptr)
        return nullptr;
    vaar::ui::window::CObject* window = manager->FindUIObj(kOptionsWindow);
    return window != nullptr && window->IsVisible() ? window : nullptr;
}

}  // namespace

bool UpdateSceneOptionsWindow()
{
    vaar::ui::window::CObject* window = ShownOptionsWindow();
    if (window == nullptr)
        return false;
    window->UpdateMouseEvent();
    window->UpdateKeyEvent();
    window->Update();
    return true;
}

void RenderSceneOptionsWindow()
{
    if (vaar::ui::window::CObject* window = ShownOptionsWindow())
        window->Render();
}

}  // namespace Scenes
