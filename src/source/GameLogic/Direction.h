#pragma once
// The cinematic direction of event maps, so far its reset.

class CDirection {
public:
    /// Resets the direction state. Main thread.
    void Init();
    /// Deletes the monsters the direction summoned.
    void DeleteMonster();
    [[nodiscard]] int InitCount() const { return m_inits; }
    [[nodiscard]] int DeleteCount() const { return m_deletes; }

private:
    int m_inits = 0;
    int m_deletes = 0;
};

extern CDirection g_Direction;
