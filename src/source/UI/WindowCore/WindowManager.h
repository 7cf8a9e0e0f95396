#pragma once
// The window manager: keeps registered windows by interface id, orders
// them, hands them the mouse and keys, updates and draws them once a frame.
//
// Workflow: a window's Create calls AddUIObj(id, this); each move step the
// owner runs UpdateMouseEvent, UpdateKeyEvent and Update in that order, and
// each render step Render. The mouse pass offers the mouse to visible
// windows front to back (descending layer depth) until one takes it; the
// key pass offers keys by descending key-event order to enabled windows
// whose focus rule allows them (visibility plays no part); the update pass
// updates enabled windows back to front until one stops it; the draw pass
// draws visible windows back to front. Windows of equal order keep their
// registration order. Each pass runs under the manager's UI transform.
//
// The manager records pointers and never owns or deletes a window. Ids up
// to 1023 are found by index; larger ids through an ordered map. Main
// thread only.

#include <map>
#include <cstddef>
#include <vector>

#include "Core/Platform/WindowsCompat.h"
#include "UI/Scaling/Transform.h"

namespace vaar::ui::window {

class IObject;
class CObject;

class CManager {
public:
    using UnitsFunction = UI::Scaling::Transform (*)(int width, int height);
    using SortKey = float (IObject::*)();

    /// Ids below this are looked up by index.
    static constexpr unsigned kDirectIds = 1024;

    CManager();
    ~CManager();
    CManager(const CManager&) = delete;
    CManager& operator=(const CManager&) = delete;

    /// Replaces the function that gives the passes' UI transform.
    void SetUnits(UnitsFunction units);
    /// The transform for the current window size (WindowWidth, WindowHeight).
    [[nodiscard]] UI::Scaling::Transform MeasuringUnits() const;

    /// Registers `window` under `id`. A second registration of an id is
    /// ignored: the first window stays and the new one is not listed.
    void AddUIObj(unsigned id, CObject* window);
    /// Forgets the id's window (its first entry in the list); nothing when
    /// the id is not registered.
    void RemoveUIObj(unsigned id);
    /// Forgets the window's lowest-id registration and its first list entry.
    void RemoveUIObj(CObject* window);
    /// Forgets every window; the active windows stay as they were.
    void RemoveAllUIObjs();

    /// The window of `id`, or null.
    [[nodiscard]] CObject* FindUIObj(unsigned id) const;
    /// The first listed window whose related window handle is `window`.
    [[nodiscard]] IObject* FindUIObjByRelatedWnd(HWND window) const;

    /// The windows that took the mouse and the key in the last passes; only
    /// ever compared with null.
    [[nodiscard]] IObject* GetActiveMouseUIObj() const { return m_activeMouse; }
    [[nodiscard]] IObject* GetActiveKeyUIObj() const { return m_activeKey; }
    void ResetActiveUIObj();

    /// False for ids without a window.
    [[nodiscard]] bool IsInterfaceVisible(unsigned id) const;
    [[nodiscard]] bool IsInterfaceEnabled(unsigned id) const;
    /// Calls the window's Show; nothing for ids without a window.
    void ShowInterface(unsigned id, bool show);
    /// Writes the window's enabled flag; nothing for ids without a window.
    void EnableInterface(unsigned id, bool enable);
    /// Over every registration in ascending id order.
    void ShowAllInterfaces(bool show);
    void EnableAllInterfaces(bool enable);

    /// Reorders the window list by `key`; equal keys keep their order.
    void SortWindows(SortKey key, bool descending);
    [[nodiscard]] static bool CompareLayerDepth(IObject* a, IObject* b);
    [[nodiscard]] static bool CompareLayerDepthReverse(IObject* a, IObject* b);
    [[nodiscard]] static bool CompareKeyEventOrder(IObject* a, IObject* b);

    /// The four per-frame passes; see the header comment. The first three
    /// return false when a window took the input or stopped the pass.
    bool UpdateMouseEvent();
    bool UpdateKeyEvent();
    bool Update();
    void Render();

    /// The windows in the order of the last sort (registration order before).
    [[nodiscard]] const std::vector<IObject*>& Windows() const { return m_windows; }
    /// Entries of the direct table, null ones included.
    [[nodiscard]] std::size_t DirectTableSize() const { return m_direct.size(); }

private:
    struct SortEntry {
        float key;
        std::size_t position;
        IObject* window;
    };

    void Forget(std::map<unsigned, CObject*>::iterator registration);
    /// The list copied into a retained buffer, so that registrations made
    /// during a pass do not disturb its walk.
    const std::vector<IObject*>& CopyForWalk();

    std::vector<IObject*> m_windows;
    std::map<unsigned, CObject*> m_ids;
    std::vector<CObject*> m_direct;
    std::vector<SortEntry> m_sortScratch;
    std::vector<IObject*> m_walk;
    IObject* m_activeMouse = nullptr;
    IObject* m_activeKey = nullptr;
    UnitsFunction m_units;
};

}  // namespace vaar::ui::window
