#include "UI/Windows/WindowSystem.h"

#include <initializer_list>
#include <utility>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/SceneState.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"
#include "Render/RmlUi/Bridge/Windows/WindowClose.h"
#include "Scenes/SceneServices.h"
#include "UI/Placement/WorkspacePlacement.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"

namespace vaar::ui::window {
namespace {

// The world scene, in which the HUD documents show.
constexpr int kWorldScene = 5;
// Past this world-loading step the HUD documents show again.
constexpr int kLastLoadingStepWithoutHud = 29;

}  // namespace

CSystem& CSystem::GetInstance()
{
    static CSystem system;
    return system;
}

CSystem::CSystem() = default;

CSystem::~CSystem()
{
    // The shell releases the interface before the UI library goes; this
    // catches a process that ends without that (nothing left otherwise).
    Release();
}

bool CSystem::CreateManager()
{
    if (!m_manager)
        m_manager = std::make_unique<CManager>();
    // A document's "window_close" hides its window through the process's
    // window system from now on.
    UI::RmlBridge::SetWindowHider([](unsigned int id) { GetInstance().Hide(id); });
    return true;
}

void CSystem::DestroyManager()
{
    m_manager.reset();
    m_hooks.clear();
    m_mouseCaptured = false;
}

void CSystem::SetWindowHooks(unsigned id, WindowHooks hooks)
{
    m_hooks[id] = std::move(hooks);
}

void CSystem::ClearWindowHooks(unsigned id)
{
    m_hooks.erase(id);
}

void CSystem::SetServices(WindowSystemServices services)
{
    m_services = std::move(services);
}

const WindowHooks* CSystem::Hooks(unsigned id) const
{
    const auto found = m_hooks.find(id);
    return found == m_hooks.end() ? nullptr : &found->second;
}

void CSystem::RunOpen(unsigned id) const
{
    const WindowHooks* hooks = Hooks(id);
    if (hooks != nullptr && hooks->open)
        hooks->open();
}

bool CSystem::RunClose(unsigned id) const
{
    const WindowHooks* hooks = Hooks(id);
    return hooks == nullptr || !hooks->close || hooks->close();
}

void CSystem::SetButton(int index, bool on) const
{
    const WindowHooks* hooks = Hooks(55);
    if (hooks != nullptr && hooks->setButton)
        hooks->setButton(index, on);
}

void CSystem::ShowDirect(unsigned id, bool show)
{
    if (m_manager)
        m_manager->ShowInterface(id, show);
}

bool CSystem::Update()
{
    UI::RmlBridge::ResumeMainSceneDocuments();
    UI::Placement::Update();
    if (m_services.frameStart)
        m_services.frameStart();
    if (!m_manager)
        return false;
    if (MouseLButton) {
        if (m_manager->GetActiveMouseUIObj() != nullptr)
            m_mouseCaptured = true;
    } else {
        m_mouseCaptured = false;
    }
    m_manager->UpdateMouseEvent();
    if (MouseLButton && m_manager->GetActiveMouseUIObj() != nullptr)
        m_mouseCaptured = true;
    m_manager->UpdateKeyEvent();
    return m_manager->Update();
}

bool CSystem::Render()
{
    BeginBitmap();
    bool result = false;
    if (m_manager) {
        m_manager->Render();
        result = true;
    }
    EndBitmap();
    if (m_services.afterRender)
        m_services.afterRender();
    return result;
}

bool CSystem::CheckMouseUse() const
{
    if (m_mouseCaptured)
        return true;
    return m_manager && m_manager->GetActiveMouseUIObj() != nullptr;
}

bool CSystem::CheckKeyUse() const
{
    return m_manager && m_manager->GetActiveKeyUIObj() != nullptr;
}

void CSystem::SyncMainSceneHudVisibility()
{
    const bool hud = SceneFlag == kWorldScene && LoadingWorld <= kLastLoadingStepWithoutHud;
    if (m_services.pkModeFrame)
        m_services.pkModeFrame();
    // Helper bar, buff strip, endurance display, main frame, chat log, system log.
    for (unsigned id : {49u, 58u, 57u, 55u, 43u, 109u}) {
        const WindowHooks* hooks = Hooks(id);
        if (hooks != nullptr && hooks->syncDocVisibility)
            hooks->syncDocVisibility(hud);
    }
}

bool CSystem::IsVisible(unsigned id) const
{
    return m_manager && m_manager->IsInterfaceVisible(VaarHelperKey(id));
}

void CSystem::Enable(unsigned id)
{
    if (m_manager)
        m_manager->EnableInterface(id, true);
}

void CSystem::Disable(unsigned id)
{
    if (m_manager)
        m_manager->EnableInterface(id, false);
}

unsigned CSystem::VaarHelperKey(unsigned id) const
{
    if (id == 67 && m_services.phoneShopRouting && m_services.phoneShopRouting())
        return 175;
    if (id == 106 && m_services.helperModalAvailable && m_services.helperModalAvailable())
        return 174;
    return id;
}

bool CSystem::IsImpossibleHideInterface(unsigned id) const
{
    return id == 33 || (id >= 42 && id <= 58) || id == 60 || id == 61 || id == 65 || id == 66 || id == 69 ||
           id == 73 || (id >= 79 && id <= 105) || id == 109;
}

bool CSystem::IsImpossibleSendMoveInterface() const
{
    return IsVisible(10) || IsVisible(31) || IsVisible(78);
}

bool CSystem::IsImpossibleTradeInterface() const
{
    return IsVisible(10) || IsVisible(31) || IsVisible(8) || IsVisible(67) || IsVisible(78);
}

bool CSystem::IsImpossibleDuelInterface() const
{
    return IsImpossibleTradeInterface();
}

void CSystem::UpdateSendMoveInterface()
{
    if (IsVisible(7)) {
        if (m_services.sendTradeCancel)
            m_services.sendTradeCancel();
        Hide(7);
    }
    for (unsigned id : {9u, 8u, 23u, 4u, 5u, 13u, 24u, 21u, 22u, 32u, 16u, 17u, 64u, 68u, 75u, 70u, 71u, 72u, 62u,
                        63u, 77u}) {
        if (IsVisible(id))
            Hide(id);
    }
}

bool CSystem::ShouldHideVaarHelperBar() const
{
    if (!m_manager)
        return false;
    if (IsVisible(9))
        return true;
    if (!IsVisible(15))
        return false;
    for (unsigned id : {18u, 8u, 16u, 13u, 10u, 7u}) {
        if (IsVisible(id))
            return true;
    }
    return false;
}

void CSystem::SyncVaarHelperBarVisibility()
{
    if (m_manager)
        m_manager->ShowInterface(49, !ShouldHideVaarHelperBar());
}

void CSystem::UpdateVaarHelperBarVisibilityForLayoutChange(unsigned id)
{
    if ((id >= 7 && id <= 10) || (id >= 13 && id <= 18))
        SyncVaarHelperBarVisibility();
}

}  // namespace vaar::ui::window
