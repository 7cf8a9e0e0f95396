#pragma once
// The hot keys (interface id 79): an invisible window of the main scene
// that turns single key presses into window toggles and a few game actions
// while the hero is in the world. Escape opens the system menu, letters,
// F1, Tab and Home toggle windows and navigation-hub tabs, Space picks up
// the visible ground item in reach with the lowest slot, and Alt with a
// right click opens the quick-command menu on another player. Toggles go
// through CSystem::Toggle and play the click sound.
//
// The window's key pass runs at key-event order 1.0, behind the windows of
// the default order 3.0, so a window that takes a key keeps it from here.
// It also answers the gating questions the main frame's buttons and the
// phone menu ask before they toggle windows. The game-over state is the
// HUD's (UI::Hud::SetGameOver). Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

class CHotKey : public CPlainWindow {
public:
    CHotKey();

    /// Registers under id 79 and shows the window; false without a manager.
    bool Create(CManager* manager);
    /// Leaves the manager it registered with.
    void Release();

    /// While set, no hot key acts but the Escape that opens the system menu.
    void SetStateGameOver(bool over);
    [[nodiscard]] bool IsStateGameOver() const;

    /// False while a text field of the mark-up UI has the keyboard or a
    /// window that takes keys is shown.
    [[nodiscard]] bool CanUpdateKeyEvent() const;
    /// Whether an item-exchange window (mix, trade, vault, NPC shop, own or
    /// other's personal shop, lucky item) is shown.
    [[nodiscard]] bool CanUpdateKeyEventRelatedMyInventory() const;
    /// Whether a window that takes keys (NPC, event entry, siege, quest
    /// and similar windows) is shown.
    [[nodiscard]] bool IsKeyTakingWindowVisible() const;
    /// Whether the HUD's menu buttons may toggle windows now.
    [[nodiscard]] bool CanToggleWindowByButton() const;

    void TogglePartyWindow();
    void ToggleGuildWindow();
    void ToggleCommandWindow();
    /// Space: picks up the first visible ground item, by slot, within reach
    /// of the hero; true when one was picked up.
    bool AutoGetItem();

    /// The key table; false when it took the key.
    bool UpdateKeyEvent() override;
    /// Alt and a right click on another player: the quick-command menu.
    bool UpdateMouseEvent() override;
    [[nodiscard]] float GetKeyEventOrder() override { return 1.0f; }

private:
    bool RunKeyTable();
    bool InventoryRule();
};

/// The touch form of the quick-command gesture: a finger held on the
/// character of slot `characterIndex`. True when the menu opened (or the
/// distance was reported).
bool OpenQuickCommandFromHold(int characterIndex);

}  // namespace vaar::ui::window
