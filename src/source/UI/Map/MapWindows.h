#pragma once
// The map and navigation windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The monster drop list (interface id 126).
class CMonsterDropListWindow : public CPlainWindow {
public:
    CMonsterDropListWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    /// The O key: opens or closes the list.
    void ToggleFromHotkey();
    /// Whether the list is open.
    [[nodiscard]] bool IsOpen() const { return m_open; }

private:
    bool m_open = false;
};

/// The world map (interface id 74).
class CMiniMap : public CPlainWindow {
public:
    CMiniMap();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
    /// Whether a map picture exists for the current world (set when the
    /// world's map loads).
    [[nodiscard]] bool HasMapPicture() const { return m_hasMapPicture; }
    void SetHasMapPicture(bool has) { m_hasMapPicture = has; }

private:
    bool m_hasMapPicture = false;
};

/// The HUD corner minimap (interface id 203).
class CHudMinimap : public CPlainWindow {
public:
    CHudMinimap();
    /// Leaves any earlier registration, then registers with `manager`.
    void Create(CManager* manager);
};

}  // namespace vaar::ui::window
