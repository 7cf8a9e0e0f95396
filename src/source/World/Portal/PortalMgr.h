#pragma once
// The two remembered places the return items lead to: the marked portal
// position and the place where the hero died. The client keeps them for the
// item tooltips and for refusing the items where they may not be used; the
// move itself follows from the item use request. One instance, g_PortalMgr.
// Main thread only.

#include <cstddef>

class CPortalMgr {
public:
    /// Size of the buffers the position texts are written to, in characters.
    static constexpr std::size_t kTextCapacity = 1024;

    CPortalMgr() { Reset(); }
    CPortalMgr(const CPortalMgr&) = delete;
    CPortalMgr& operator=(const CPortalMgr&) = delete;
    virtual ~CPortalMgr() { Reset(); }

    void ResetPortalPosition();
    void ResetRevivePosition();
    void Reset();

    /// Remembers the current world and the hero's tile as the portal place.
    void SavePortalPosition();
    /// Remembers the current world and the hero's tile as the revive place.
    void SaveRevivePosition();

    [[nodiscard]] bool IsPortalPositionSaved() const { return PortalWorld != -1; }
    [[nodiscard]] bool IsRevivePositionSaved() const { return ReviveWorld != -1; }
    /// Whether the return items may be used in the current world.
    [[nodiscard]] bool IsPortalUsable() const;

    /// Writes "<world name> (x, y)" into `buffer` (kTextCapacity characters);
    /// nothing for a null buffer or a position not saved.
    void GetPortalPositionText(wchar_t* buffer) const;
    void GetRevivePositionText(wchar_t* buffer) const;

    int PortalWorld = -1;
    int PortalX = 0;
    int PortalY = 0;
    int ReviveWorld = -1;
    int ReviveX = 0;
    int ReviveY = 0;
};

extern CPortalMgr g_PortalMgr;
