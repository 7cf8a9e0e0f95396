#pragma once
// The per-frame state of key codes 0 to 255 that windows and game code read.
//
// ScanAsyncKeyState runs once a frame at the start of the scene update and
// moves each key along none -> press -> repeat -> release -> none from the
// platform's key-down state. A key tapped between two scans is missed. The
// key argument of every query must be 0 to 255; others answer false and
// change nothing. Main thread only.

#include <array>
#include <cstdint>

namespace vaar::ui::window {

class CNewKeyInput {
public:
    enum KEY_STATE : std::uint8_t {
        KEY_NONE = 0,     ///< up now and at the previous scan
        KEY_RELEASE = 1,  ///< went up in this scan
        KEY_PRESS = 2,    ///< went down in this scan
        KEY_REPEAT = 3,   ///< down now and at the previous scan
    };

    static CNewKeyInput& GetInstance();

    /// Every state none.
    void Init();
    /// Samples every key once (Core::Input::IsKeyDown).
    void ScanAsyncKeyState();
    /// Moves every key one step given which keys are down.
    void Scan(const std::array<bool, 256>& down);

    [[nodiscard]] bool IsNone(int key) const { return Is(key, KEY_NONE); }
    [[nodiscard]] bool IsRelease(int key) const { return Is(key, KEY_RELEASE); }
    [[nodiscard]] bool IsPress(int key) const { return Is(key, KEY_PRESS); }
    [[nodiscard]] bool IsRepeat(int key) const { return Is(key, KEY_REPEAT); }
    void SetKeyState(int key, KEY_STATE state);

private:
    [[nodiscard]] bool Is(int key, KEY_STATE state) const;

    std::array<KEY_STATE, 256> m_states{};
};

/// The same queries on the one table.
[[nodiscard]] bool IsNone(int key);
[[nodiscard]] bool IsRelease(int key);
[[nodiscard]] bool IsPress(int key);
[[nodiscard]] bool IsRepeat(int key);

}  // namespace vaar::ui::window
