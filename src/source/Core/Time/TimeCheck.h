#pragma once
// Indexed interval checks on the world clock.
//
// The legacy code polls `CTimeCheck::Instance().GetTimeCheck(index, ms)` from
// the frame: the answer turns true once per interval of world time. The world
// clock is the shell's frame clock (WorldTime); the shell hands it over with
// Core::Time::SetWorldClock before the first frame. Main thread only.

#include <functional>
#include <unordered_map>

namespace Core::Time {

/// Makes `worldTimeMs` the world clock that CTimeCheck::Instance() reads; the
/// variable must outlive every query. Null restores the default, the process
/// tick clock.
void SetWorldClock(const double* worldTimeMs);

/// The current world time in milliseconds as set by SetWorldClock.
[[nodiscard]] double WorldClockMs();

}  // namespace Core::Time

class CTimeCheck {
public:
    /// A checker reading `worldTimeMs` for the current world time.
    explicit CTimeCheck(std::function<double()> worldTimeMs);

    /// The one checker of the client, reading Core::Time::WorldClockMs().
    static CTimeCheck& Instance();

    /// True once `intervalMs` of world time has passed since the index's
    /// interval began; the index then re-arms. An armed index (every index
    /// seen for the first time) starts its interval at this query.
    [[nodiscard]] bool GetTimeCheck(int index, int intervalMs);

private:
    struct Entry {
        bool armed = true;
        double startMs = 0.0;
    };

    std::function<double()> m_worldTimeMs;
    std::unordered_map<int, Entry> m_entries;
};
