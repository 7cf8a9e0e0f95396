#include "UI/Windows/Windows.h"

#include <cassert>
#include <string>

#include "Engine/Object/CharacterMachine.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Chat/ChatWindows.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"
#include "UI/Windows/UIManager.h"
#include "UI/Windows/WindowSystem.h"
#include "World/MapManager/MapManager.h"
#include "World/MapManager/StrifeMaps.h"

namespace UI::Windows {
namespace {

int g_panelResets = 0;
int g_systemMenuOpenings = 0;

// The kind of the system log's notice lines.
constexpr int kNoticeLine = 4;
constexpr int kFriendMinimumLevel = 6;
constexpr unsigned kFriendWindow = 1;
constexpr unsigned kCommandWindow = 11;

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

void OpenSystemMenu()
{
    ++g_systemMenuOpenings;
}

int SystemMenuOpenings()
{
    return g_systemMenuOpenings;
}

bool ToggleFriendWindow()
{
    if (gMapManager.InVuzavUduroz())
        return false;
    const int level = CharacterAttribute != nullptr ? CharacterAttribute->Level : 0;
    if (level < kFriendMinimumLevel) {
        PostSystemLine(I18N::Game::YouMustBeAtLeastLevel6ToUseTheMyFriendFunction, kNoticeLine);
        return true;
    }
    System().Toggle(kFriendWindow);
    return true;
}

bool ToggleCommandWindow()
{
    if (gMapManager.InVuzavUduroz())
        return false;
    if (IsStrifeMap(gMapManager.WorldActive)) {
        PostSystemLine(I18N::Game::TheCommandWindowCannotBeActivatedInBattleZone, kNoticeLine);
        return true;
    }
    System().Toggle(kCommandWindow);
    return true;
}

void PostSystemLine(const wchar_t* text, int kind)
{
    if (auto* log = System().GetUI_NewSystemLogWindow(); log != nullptr && text != nullptr)
        log->AddText(text, kind);
}

}  // namespace UI::Windows
