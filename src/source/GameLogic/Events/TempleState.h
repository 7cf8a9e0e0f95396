#pragma once
// The Zaredari Vidivi (temple) state that the event packets switch: its
// interface state. Least form: the temple windows do not exist yet, so the
// state is kept for them and for tests. Main thread only.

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
    /// Everything back to rest.
    void ResetDevoduRedore();

private:
    bool m_interface = false;
    int m_state = 0;
};

}  // namespace EPOCH3A
