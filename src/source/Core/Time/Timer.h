#pragma once
// The legacy elapsed-time and polling timers.
//
// Both read the process tick clock (Ticks.h), so their times line up with
// GetTickCount and every other tick in the client. Neither is thread-safe:
// each object belongs to the thread that polls it, normally the main thread.

/// Measures milliseconds since construction or the last ResetTimer().
class CTimer {
public:
    CTimer();

    /// Milliseconds (with fractions) since the timer started or was last reset.
    [[nodiscard]] double GetTimeElapsed() const;

    /// Starts measuring again from now.
    void ResetTimer();

private:
    double m_startMs;
};

/// A polling interval timer: UpdateTime() once per frame, then IsTime().
class CTimer2 {
public:
    CTimer2() = default;

    /// Sets the interval in milliseconds and clears the fired flag; the running
    /// period is kept. An interval of 0 fires on every update.
    void SetTimer(unsigned int intervalMs);

    /// Starts a new period now and clears the fired flag.
    void ResetTimer();

    /// Clears the fired flag, then raises it when more than the interval has
    /// passed since the period began, starting a new period. The first update
    /// of a timer that has no period yet only starts one.
    void UpdateTime();

    /// Whether the last UpdateTime() fired.
    [[nodiscard]] bool IsTime() const { return m_fired; }

private:
    unsigned int m_intervalMs = 0;
    bool m_fired = false;
    bool m_started = false;
    double m_periodStartMs = 0.0;
};
