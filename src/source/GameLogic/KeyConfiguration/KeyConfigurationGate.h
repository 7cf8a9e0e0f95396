#pragma once
// When the player's key configuration may be sent to the game server: once
// the server's own copy has arrived, or 2 seconds after joining a map
// server, so that a change made before the server's copy arrived does not
// overwrite it. A save asked for earlier is remembered and carried out by
// the first due check after the gate opens, unless a complete copy from the
// server arrived first. Main thread only.

#include <chrono>

namespace GameLogic::KeyConfiguration {

class KeyConfigurationGate {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// Closed again, nothing pending (a new character).
    void Reset() { *this = KeyConfigurationGate{}; }
    /// A map server was joined at `now`; a second join moves the time.
    void Joined(TimePoint now)
    {
        m_joinedAt = now;
        m_joined = true;
    }
    /// The server's copy arrived; a complete one drops a pending save.
    void Received(bool complete)
    {
        m_received = true;
        if (complete)
            m_savePending = false;
    }
    /// Received, or at least 2 seconds since the join.
    [[nodiscard]] bool IsKnown(TimePoint now) const;
    /// Whether a save may go now; when not, the save becomes pending.
    [[nodiscard]] bool RequestSave(TimePoint now);
    [[nodiscard]] bool MaySaveNow(TimePoint now) const { return IsKnown(now); }
    /// True once when a pending save has become allowed (and clears it).
    [[nodiscard]] bool TakeDueSave(TimePoint now);

    [[nodiscard]] bool IsSavePending() const { return m_savePending; }

private:
    bool m_received = false;
    bool m_savePending = false;
    TimePoint m_joinedAt{};
    bool m_joined = false;
};

}  // namespace GameLogic::KeyConfiguration
