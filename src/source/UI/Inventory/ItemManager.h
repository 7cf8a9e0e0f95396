#pragma once
// The item manager: no window, but the object the item windows build their
// grids on. The window system keeps the one item manager (stage "CItemMng")
// and runs its per-frame update; the item windows refuse to be created
// without it, and find it here without reaching up to the window system.
// Main thread only.

namespace vaar::ui::window {

class CItemMng {
public:
    CItemMng();
    virtual ~CItemMng();
    CItemMng(const CItemMng&) = delete;
    CItemMng& operator=(const CItemMng&) = delete;

    /// The latest item manager built, until it is destroyed; null when
    /// none exists.
    [[nodiscard]] static CItemMng* Live();

    /// The per-frame step.
    void Update() { ++m_updates; }
    [[nodiscard]] int Updates() const { return m_updates; }

private:
    int m_updates = 0;
};

}  // namespace vaar::ui::window
