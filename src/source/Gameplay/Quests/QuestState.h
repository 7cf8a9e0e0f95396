#pragma once
// The legacy quest state, so far its clearing and the event counters the
// server reports.

#include <array>
#include <cstdint>

class CSQuest {
public:
    /// Sets event counter `counter` (0..255) to `value`.
    void SetEventCount(int counter, int value);
    [[nodiscard]] int EventCount(int counter) const;
    /// Clears the legacy quest state. Main thread.
    void clearQuest();
    [[nodiscard]] int ClearCount() const { return m_cleared; }

private:
    int m_cleared = 0;
    std::array<std::uint8_t, 256> m_eventCounts{};
};

extern CSQuest g_csQuest;
