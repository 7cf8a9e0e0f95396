#pragma once
// The zeva zuvazar's skill counters that the cast reports keep: the lower
// (volcano) effect counter of the dragon-lower skills and the count of dark
// side hits. The skill animations and effects themselves stay with the
// character animation; this holds only what the casts count. Main thread
// only.

namespace Gameplay::Hero {

class RageFighter {
public:
    /// The volcano under the target may rise again: raises the lower effect
    /// counter and answers true while it stood at 3 or less; from 4 on it
    /// answers false and leaves the counter.
    [[nodiscard]] bool SetLowerEffect();
    [[nodiscard]] int LowerEffectCount() const { return m_lowerEffects; }
    /// Counts one dark side hit.
    void CountDarksideHit() { ++m_darksideHits; }
    [[nodiscard]] int DarksideHits() const { return m_darksideHits; }
    /// Both counters back to 0 (a new session).
    void Reset();

private:
    int m_lowerEffects = 0;
    int m_darksideHits = 0;
};

/// The one set of counters of the session.
[[nodiscard]] RageFighter& GetRageFighter();

}  // namespace Gameplay::Hero
