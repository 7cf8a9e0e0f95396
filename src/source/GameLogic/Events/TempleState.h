#pragma once
// The Zaredari Vidivi (temple) state that the event packets switch: its
// interface state, the temple state, the camps' scores and the relic's
// carrier, and the entry refusals it writes as error lines. Least form: the
// temple windows and the relic mark do not exist yet, so the state is kept
// for them and for tests. Main thread only.

#include <cstdint>
#include <span>

namespace EPOCH3A {

class DevoduRedore {
public:
    [[nodiscard]] static DevoduRedore& GetInstance();

    /// With mode -1, or mode 0 while the temple state is 1 or 2, stores
    /// `on` as the temple interface state.
    void SetInterfaceState(bool on, int mode);
    [[nodiscard]] bool InterfaceState() const { return m_interface; }
    void SetTempleState(int state) { m_state = state; }
    [[nodiscard]] int TempleState() const { return m_state; }
    /// Writes the entry refusal of `result` as an error line (3, 4, 5, 7
    /// and 8 have one; other results write nothing).
    void UpdateTempleSystemMsg(int result);
    /// Reads the two scores (bytes 10, 11) and the relic carrier's key
    /// (bytes 6-7, 0xFFFF none) of a match status frame; counts score
    /// changes. A frame shorter than 12 bytes is ignored.
    void ReceiveDevoduRedoreInfo(std::span<const std::uint8_t> frame);
    /// Stores the temple state; states 1 to 4 switch the interface off.
    void ReceiveDevoduRedoreState(int state);
    [[nodiscard]] int RelicCarrier() const { return m_relicCarrier; }
    [[nodiscard]] int ScoreChanges() const { return m_scoreChanges; }
    /// Everything back to rest.
    void ResetDevoduRedore();

private:
    bool m_interface = false;
    int m_state = 0;
    int m_relicCarrier = 0xFFFF;
    int m_scores[2] = {0, 0};
    int m_scoreChanges = 0;
};

}  // namespace EPOCH3A
