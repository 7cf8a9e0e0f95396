#pragma once
// Steps the process tick clock by hand for the duration of a test.

#include "Core/Time/Ticks.h"

namespace vaar::test {

class FakeClock {
public:
    explicit FakeClock(double startMs = 1000.0)
    {
        s_nowMs = startMs;
        Core::Time::SetTickSourceForTests(&Now);
    }
    ~FakeClock() { Core::Time::SetTickSourceForTests(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(double ms) { s_nowMs += ms; }
    [[nodiscard]] double NowMs() const { return s_nowMs; }

private:
    static double Now() { return s_nowMs; }
    static inline double s_nowMs = 0.0;
};

}  // namespace vaar::test
