#pragma once
// Repeating callbacks driven by the frame loop.
//
// Code that wants something done every N milliseconds on the main thread
// registers it under an id with SetRepeating; the shell calls Tick() once per
// frame, and each timer whose interval has passed since it was set (or last
// fired) runs on that frame. Times come from the process tick clock. All
// members are for the main thread.

#include <cstdint>
#include <functional>
#include <map>

namespace Core::Time {

class FrameTimerScheduler {
public:
    using TimerId = std::uint64_t;

    FrameTimerScheduler();
    ~FrameTimerScheduler();
    FrameTimerScheduler(const FrameTimerScheduler&) = delete;
    FrameTimerScheduler& operator=(const FrameTimerScheduler&) = delete;

    /// The client's scheduler, created on first use.
    static FrameTimerScheduler& Instance();

    /// The client's scheduler when it exists (created and not yet destroyed),
    /// else null. Safe to call during shutdown.
    static FrameTimerScheduler* TryInstance();

    /// Adds the timer `id`, or replaces it when it exists. The callback first
    /// runs on the first tick at least `intervalMs` after this call, then every
    /// interval; an interval of 0 runs it on every tick.
    void SetRepeating(TimerId id, unsigned int intervalMs, std::function<void()> callback);

    /// Removes the timer `id`; an unknown id changes nothing.
    void Kill(TimerId id);

    /// Whether a timer with this id is registered.
    [[nodiscard]] bool Has(TimerId id) const;

    /// Runs every timer that is due. Callbacks may set or kill timers,
    /// themselves included; a timer added during a tick first runs on a later
    /// tick.
    void Tick();

private:
    struct Timer {
        unsigned int intervalMs = 0;
        std::uint64_t lastMs = 0;
        std::uint64_t generation = 0;
        std::function<void()> callback;
    };

    std::map<TimerId, Timer> m_timers;
    std::uint64_t m_generation = 0;
};

}  // namespace Core::Time
