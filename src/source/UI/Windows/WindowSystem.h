#pragma once
// The main scene's window system: one object (CSystem::GetInstance()) that
// owns the main scene's window manager, runs its passes each frame, answers
// whether the interface holds the mouse or the keyboard, and shows, hides
// and toggles windows by interface id under each window's rules (the
// windows that an opening or closing closes, opens or refuses alongside).
//
// Who calls what: the creation stages make the manager (CreateManager) and
// the windows; each window's stage registers its window with the manager
// and its opening and closing methods with SetWindowHooks, and undoes both.
// The main scene's move step calls Update, its render step Render. Menus,
// hot keys and packet handlers call Show, Hide and Toggle (or UI::Windows).
// Everything is safe without a manager: operations do nothing and queries
// answer false. Main thread only.

#include <functional>
#include <map>
#include <memory>

#include "UI/Windows/NewKeyInput.h"
#include "UI/Windows/SystemWindows.h"

namespace vaar::ui::window {

class CManager;
class CObject;

/// A window's methods that the show and hide rules call; any may be empty.
struct WindowHooks {
    /// The class's opening method (OpenningProcess, OpeningProcess or
    /// ProcessOpening). For the own-shop window (16) it is the open-button
    /// lock step (locked on the cursed-temple map, else unlocked unless the
    /// shop is already enabled); for the friend window (1) opening its main
    /// window at the workspace's right edge.
    std::function<void()> open;
    /// The class's closing method (ClosingProcess or ProcessClosing); false
    /// refuses the close. For the friend window (1) hiding its windows.
    std::function<bool()> close;
    /// The trade window's forced close (ProcessCloseBtn).
    std::function<void()> forceClose;
    /// The main frame's button state (SetBtnState), on the main frame (55).
    std::function<void(int, bool)> setButton;
    /// The HUD documents' visibility sync (SyncDocVisibility).
    std::function<void(bool)> syncDocVisibility;
};

/// What the window system asks of the game beyond its windows; unset
/// functions answer false and do nothing.
struct WindowSystemServices {
    /// The phone shop screen (175) stands in for the in-game shop (67).
    std::function<bool()> phoneShopRouting;
    /// The helper modal exists and the theme offers it (106 becomes 174).
    std::function<bool()> helperModalAvailable;
    /// Sends the trade-cancel request.
    std::function<void()> sendTradeCancel;
    /// Runs at the start of Update before the passes (item manager update).
    std::function<void()> frameStart;
    /// Runs after the manager's draw pass (cursor item layer).
    std::function<void()> afterRender;
    /// The PK-mode frame step of the HUD sync.
    std::function<void()> pkModeFrame;
};

/// The window system; its window slots, creation stages and teardown are
/// those of CSystemWindows (SystemWindows.h).
class CSystem : public CSystemWindows {
public:
    static CSystem& GetInstance();

    CSystem();
    ~CSystem();
    CSystem(const CSystem&) = delete;
    CSystem& operator=(const CSystem&) = delete;

    /// Makes the main scene's window manager; true when it exists after.
    bool CreateManager();
    /// Drops the manager and every window hook.
    void DestroyManager();
    [[nodiscard]] CManager* GetNewUIManager() const { return m_manager.get(); }

    void SetWindowHooks(unsigned id, WindowHooks hooks);
    void ClearWindowHooks(unsigned id);
    void SetServices(WindowSystemServices services);

    /// Per frame from the move step: the frame-start work, then the mouse,
    /// key and update passes. False without a manager or when a window
    /// stopped the update pass.
    bool Update();
    /// Per frame from the render step: the draw pass inside a 2D pass.
    bool Render();
    /// Whether the interface holds the mouse (a window took it, or the left
    /// button is still held since one took it).
    [[nodiscard]] bool CheckMouseUse() const;
    [[nodiscard]] bool CheckKeyUse() const;
    /// Per frame: shows the HUD documents in the world scene once loaded.
    void SyncMainSceneHudVisibility();

    [[nodiscard]] bool IsVisible(unsigned id) const;
    void Enable(unsigned id);
    void Disable(unsigned id);
    void Show(unsigned id);
    void Hide(unsigned id);
    void Toggle(unsigned id);
    void HideAll();
    void HideAllGroupA();
    void HideAllGroupB();
    [[nodiscard]] bool IsImpossibleHideInterface(unsigned id) const;
    /// The id that stands for `id` now (67 to 175, 106 to 174 when routed).
    [[nodiscard]] unsigned VaarHelperKey(unsigned id) const;

    [[nodiscard]] bool IsImpossibleSendMoveInterface() const;
    [[nodiscard]] bool IsImpossibleTradeInterface() const;
    [[nodiscard]] bool IsImpossibleDuelInterface() const;
    /// After the hero's move request: closes trade and the NPC windows.
    void UpdateSendMoveInterface();

    [[nodiscard]] bool ShouldHideVaarHelperBar() const;
    void SyncVaarHelperBarVisibility();
    void UpdateVaarHelperBarVisibilityForLayoutChange(unsigned id);

    /// Registers the main-scene windows with the workspace placement.
    void RegisterMainScenePlacement();


private:
    [[nodiscard]] const WindowHooks* Hooks(unsigned id) const;
    void RunOpen(unsigned id) const;
    bool RunClose(unsigned id) const;
    void SetButton(int index, bool on) const;
    void ShowDirect(unsigned id, bool show);
    void PrepareShow(unsigned key);
    bool PrepareHide(unsigned key);
    bool CloseInventory();

    std::unique_ptr<CManager> m_manager;
    std::map<unsigned, WindowHooks> m_hooks;
    WindowSystemServices m_services;
    bool m_mouseCaptured = false;
};

}  // namespace vaar::ui::window
