// The show and hide rules of the main scene's windows: what opening or
// closing a window by id does to the windows around it.
#include <initializer_list>

#include "Core/Platform/DebugConsole.h"
#include "UI/Placement/PlayerPanel.h"
#include "UI/WindowCore/InterfaceList.h"
#include "UI/Placement/WorkspacePlacement.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/WindowSystem.h"

namespace vaar::ui::window {
namespace {

// Main-frame buttons: 0 in-game shop, 1 character and pet, 2 inventory and
// the windows that open it, 3 friends, 4 window menu.
constexpr int kShopButton = 0;
constexpr int kCharacterButton = 1;
constexpr int kInventoryButton = 2;
constexpr int kFriendButton = 3;
constexpr int kMenuButton = 4;

constexpr unsigned kInventory = 14;
constexpr unsigned kInventoryExtension = 15;
constexpr unsigned kHelperBar = 49;

bool OneOf(unsigned key, std::initializer_list<unsigned> ids)
{
    for (unsigned id : ids) {
        if (id == key)
            return true;
    }
    return false;
}

}  // namespace

void CSystem::Toggle(unsigned id)
{
    if (IsVisible(id))
        Hide(id);
    else
        Show(id);
}

void CSystem::HideAll()
{
    if (!m_manager)
        return;
    for (unsigned id = 1; id <= kLastMainSceneInterface; ++id) {
        if (!IsImpossibleHideInterface(id) && IsVisible(id))
            Hide(id);
    }
}

void CSystem::HideAllGroupA()
{
    Hide(kInventory);
    Hide(18);
    if (!m_manager)
        return;
    for (unsigned id : {106u, 107u, 108u, 10u, 8u, 13u, 16u, 17u, 12u, 4u, 5u, 3u, 25u, 24u, 11u, 110u, 124u, 123u,
                        189u, 197u, 199u, 201u, 6u, 31u, 64u, 68u, 60u, 61u, 75u, 70u, 71u, 72u, 76u, 77u, 78u})
        ShowDirect(id, false);
}

void CSystem::HideAllGroupB()
{
    Hide(1);
    Hide(kInventory);
    Hide(18);
    if (!m_manager)
        return;
    for (unsigned id : {10u, 8u, 13u, 16u, 17u, 12u, 4u, 5u, 3u, 25u, 24u, 11u, 110u, 124u, 123u, 189u, 197u, 199u,
                        201u, 6u, 31u, 32u, 64u, 68u, 60u, 61u, 75u, 70u, 71u, 72u, 76u, 77u, 78u})
        ShowDirect(id, false);
}

void CSystem::Show(unsigned id)
{
    if (!m_manager || IsVisible(67))
        return;
    const unsigned key = VaarHelperKey(id);
    // An id without a window changes nothing, not even the layout.
    if (m_manager->FindUIObj(key) == nullptr)
        return;
    UI::Placement::CloseForOpening(key);
    PrepareShow(key);
    m_manager->ShowInterface(key, true);
    UI::Placement::Arrange();
    UpdateVaarHelperBarVisibilityForLayoutChange(key);
}

void CSystem::PrepareShow(unsigned key)
{
    // Storage and own shop keep an open inventory extension beside them and
    // hide the helper bar for it, else they show the helper bar.
    const auto openWithInventory = [this] {
        const bool extensionOpen = IsVisible(kInventoryExtension);
        HideAllGroupA();
        ShowDirect(kInventory, true);
        if (extensionOpen) {
            Show(kInventoryExtension);
            Hide(kHelperBar);
        } else {
            Show(kHelperBar);
        }
        SetButton(kInventoryButton, true);
    };

    if (key == 1) {
        SetButton(kFriendButton, true);
        RunOpen(1);
    } else if (key == 2) {
        Hide(38);
        Hide(39);
        Hide(40);
        RunOpen(2);
    } else if (OneOf(key, {3, 6, 11, 21, 22, 28, 63, 76, 110, 124, 24, 25, 26, 27, 5, 70, 75})) {
        HideAllGroupA();
        RunOpen(key);
    } else if (key == 7) {
        HideAllGroupA();
        ShowDirect(kInventory, true);
        SetButton(kInventoryButton, true);
    } else if (key == 8 || key == 16) {
        openWithInventory();
        if (key == 16)
            RunOpen(16);
    } else if (key == 9) {
        if (IsVisible(kInventoryExtension))
            ShowDirect(kInventoryExtension, false);
        Hide(kHelperBar);
        ShowDirect(9, true);
        SetButton(kInventoryButton, true);
    } else if (OneOf(key, {10, 13, 62})) {
        HideAllGroupA();
        RunOpen(key);
        ShowDirect(kInventory, true);
        SetButton(kInventoryButton, true);
    } else if (key == 12) {
        ShowDirect(18, true);
        SetButton(kCharacterButton, true);
        RunOpen(12);
    } else if (key == kInventory) {
        SetButton(kInventoryButton, true);
        RunOpen(kInventory);
    } else if (key == kInventoryExtension) {
        for (unsigned id : {8u, 16u, 13u, 10u, 7u}) {
            if (IsVisible(id))
                Hide(kHelperBar);
        }
    } else if (OneOf(key, {17, 23, 59, 106, 174})) {
        HideAllGroupA();
    } else if (key == 18) {
        SetButton(kCharacterButton, true);
        if (IsVisible(kInventory) && IsVisible(kInventoryExtension))
            Hide(kHelperBar);
        RunOpen(18);
    } else if (key == 31) {
        HideAllGroupB();
    } else if (OneOf(key, {4, 35, 37, 41, 45, 49, 52, 54, 57, 58, 69, 72, 73, 74, 127, 184, 60, 61, 64, 65, 66, 68,
                           77, 71, 191})) {
        RunOpen(key);
    } else if (key == 36) {
        RunOpen(36);
        SetButton(kMenuButton, true);
    } else if (OneOf(key, {38, 39, 40})) {
        for (unsigned other : {2u, 38u, 39u, 40u}) {
            if (other != key)
                Hide(other);
        }
        RunOpen(key);
    } else if (key == 46) {
        if (IsVisible(35))
            Hide(35);
        RunOpen(46);
    } else if (key == 67) {
        CvaarConsoleDebug::GetInstance().Write(4, L"InGameShopStatue.Txt CallStack - CSystem.Show()\r\n");
        HideAll();
        RunOpen(67);
    } else if (key == 78) {
        HideAllGroupA();
        RunOpen(78);
        ShowDirect(kInventory, true);
    } else if (key == 123) {
        const bool inventoryWasOpen = IsVisible(kInventory);
        HideAllGroupA();
        Hide(kInventoryExtension);
        if (inventoryWasOpen && !UI::PlayerPanel::Hosts(123))
            Show(kInventory);
        RunOpen(123);
    } else if (key == 188) {
        HideAllGroupA();
        Hide(kInventoryExtension);
        RunOpen(188);
    } else if (OneOf(key, {189, 197, 199, 201})) {
        HideAllGroupA();
        RunOpen(key);
    }
}

void CSystem::Hide(unsigned id)
{
    if (!m_manager)
        return;
    const unsigned key = VaarHelperKey(id);
    if (m_manager->FindUIObj(key) == nullptr)
        return;
    if (!PrepareHide(key))
        return;
    m_manager->ShowInterface(key, false);
    UI::Placement::Arrange();
    UpdateVaarHelperBarVisibilityForLayoutChange(key);
}

bool CSystem::PrepareHide(unsigned key)
{
    if (key == 1) {
        SetButton(kFriendButton, false);
        (void)RunClose(1);
    } else if (key == 2 || key == 11) {
        // Closing the move window resets the command window through its
        // closing method; the move window has none of its own.
        (void)RunClose(11);
    } else if (OneOf(key, {3,  12, 21, 22, 23, 24, 25, 26, 27, 28, 34,  35,  38,  39,  40,  41,  45,  46,  49, 52,
                           54, 57, 58, 60, 61, 4,  6,  64, 65, 66, 68,  69,  72,  73,  74,  76,  77,  110, 123,
                           124, 127, 184, 5, 70, 71, 75, 188, 189, 191, 197, 199, 201})) {
        (void)RunClose(key);
    } else if (key == 7) {
        if (IsVisible(kInventoryExtension))
            Hide(kInventoryExtension);
        (void)RunClose(7);
        SetButton(kInventoryButton, false);
        ShowDirect(kInventory, false);
        Show(kHelperBar);
    } else if (key == 8) {
        (void)RunClose(9);
        if (!RunClose(8))
            return false;
        SetButton(kInventoryButton, false);
        if (IsVisible(kInventoryExtension))
            Hide(kInventoryExtension);
        ShowDirect(kInventory, false);
        Show(kHelperBar);
    } else if (key == 9 || key == kInventoryExtension) {
        Show(kHelperBar);
    } else if (key == 10) {
        if (!RunClose(10))
            return false;
        SetButton(kInventoryButton, false);
        ShowDirect(kInventory, false);
        Show(kHelperBar);
    } else if (key == 13) {
        if (IsVisible(kInventoryExtension))
            Hide(kInventoryExtension);
        (void)RunClose(13);
        SetButton(kInventoryButton, false);
        ShowDirect(kInventory, false);
    } else if (key == kInventory) {
        return CloseInventory();
    } else if (key == 16 || key == 17) {
        (void)RunClose(key);
        Show(kHelperBar);
    } else if (key == 18) {
        SetButton(kCharacterButton, false);
        if (IsVisible(12))
            Hide(12);
    } else if (key == 36) {
        SetButton(kMenuButton, false);
    } else if (key == 62 || key == 63) {
        (void)RunClose(key);
        if (IsVisible(kInventory)) {
            (void)RunClose(kInventory);
            ShowDirect(kInventory, false);
        }
    } else if (key == 67) {
        (void)RunClose(67);
        SetButton(kShopButton, false);
    } else if (key == 175) {
        SetButton(kShopButton, false);
    } else if (key == 78) {
        if (!RunClose(78))
            return false;
        if (IsVisible(kInventory)) {
            (void)RunClose(kInventory);
            ShowDirect(kInventory, false);
        }
    } else if (key == 106) {
        ShowDirect(108, false);
        ShowDirect(107, false);
    }
    return true;
}

bool CSystem::CloseInventory()
{
    SetButton(kInventoryButton, false);
    if (IsVisible(kInventoryExtension))
        Hide(kInventoryExtension);
    if (IsVisible(10)) {
        if (!RunClose(10))
            return false;
        ShowDirect(10, false);
    }
    if (IsVisible(78)) {
        if (!RunClose(78))
            return false;
        ShowDirect(78, false);
    }
    if (IsVisible(13)) {
        (void)RunClose(13);
        ShowDirect(13, false);
    }
    if (IsVisible(16))
        ShowDirect(16, false);
    if (IsVisible(17)) {
        (void)RunClose(17);
        ShowDirect(17, false);
    }
    if (IsVisible(8)) {
        (void)RunClose(9);
        if (!RunClose(8))
            return false;
        ShowDirect(9, false);
        ShowDirect(8, false);
    }
    if (IsVisible(7)) {
        const WindowHooks* trade = Hooks(7);
        if (trade != nullptr && trade->forceClose)
            trade->forceClose();
        ShowDirect(7, false);
    }
    for (unsigned id : {62u, 63u}) {
        if (IsVisible(id)) {
            (void)RunClose(id);
            ShowDirect(id, false);
        }
    }
    (void)RunClose(kInventory);
    return true;
}

}  // namespace vaar::ui::window
