#include "UI/Windows/Windows.h"

#include <cassert>
#include <string>

#include "RmlUi/Core/ElementDocument.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"
#include "UI/Windows/UIManager.h"
#include "UI/Windows/WindowSystem.h"

namespace UI::Windows {
namespace {

int g_panelResets = 0;

vaar::ui::window::CSystem& System()
{
    return vaar::ui::window::CSystem::GetInstance();
}

}  // namespace

void Show(unsigned windowId)
{
    System().Show(windowId);
}

void Hide(unsigned windowId)
{
    System().Hide(windowId);
}

bool IsVisible(unsigned windowId)
{
    return System().IsVisible(windowId);
}

void HideAll()
{
    System().HideAll();
}

Rml::Element* FindElement(unsigned windowId, const char* selector)
{
    assert(selector != nullptr);
    const std::string query(selector);
    if (!System().IsVisible(windowId))
        return nullptr;
    vaar::ui::window::CManager* manager = System().GetNewUIManager();
    vaar::ui::window::CObject* window = manager != nullptr ? manager->FindUIObj(windowId) : nullptr;
    Rml::ElementDocument* document = window != nullptr ? window->GetPlacedDocument() : nullptr;
    return document != nullptr ? document->QuerySelector(query) : nullptr;
}

void ResetLegacyPanels()
{
    ++g_panelResets;
    if (g_pUIManager != nullptr)
        g_pUIManager->Init();
}

bool OpenServerDivision()
{
    return g_pUIManager != nullptr && g_pUIManager->Open(14);
}

int LegacyPanelResets()
{
    return g_panelResets;
}

}  // namespace UI::Windows
