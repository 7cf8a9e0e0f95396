#pragma once
// The hero's following and duel state, so far what a new session resets.

/// The slot of the character the hero follows, -1 when none.
extern int g_iFollowCharacter;

class CDuelMgr {
public:
    void StartDuel(int opponentKey);
    /// Resets all duel state. Main thread.
    void Reset();
    [[nodiscard]] bool IsDuelEnabled() const { return m_opponentKey >= 0; }

private:
    int m_opponentKey = -1;
};

extern CDuelMgr g_DuelMgr;
