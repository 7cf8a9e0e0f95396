#pragma once
// The legacy quest state, so far its clearing.

class CSQuest {
public:
    /// Clears the legacy quest state. Main thread.
    void clearQuest();
    [[nodiscard]] int ClearCount() const { return m_cleared; }

private:
    int m_cleared = 0;
};

extern CSQuest g_csQuest;
