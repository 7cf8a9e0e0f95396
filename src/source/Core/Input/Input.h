#pragma once
// The legacy input module.
//
// One object, created on first use: the screen size given at window set-up
// (and on every resize), the cursor taken once a frame by Update(), the
// left button's frame flags and the two lock flags the windows and the hero
// control test. Main thread only.

#include <cstdint>

class CInput {
public:
    CInput() = default;
    CInput(const CInput&) = delete;
    CInput& operator=(const CInput&) = delete;

    /// The one input module, created on first use.
    static CInput& Instance();

    /// Stores the screen size and clears the key-lock flag. Sizes below 1
    /// are stored as 1, so that the cursor always has a pixel to stand on.
    void Create(std::int64_t screenWidth, std::int64_t screenHeight);

    /// Stores a new screen size (window resize); the flags are kept.
    void SetScreenSize(std::int64_t screenWidth, std::int64_t screenHeight);

    /// Takes the frame's cursor (window pixels, clamped to the screen) and the
    /// left button's went-down and double-click flags. Once per frame.
    void Update();

    [[nodiscard]] std::int64_t GetScreenWidth() const { return m_screenWidth; }
    [[nodiscard]] std::int64_t GetScreenHeight() const { return m_screenHeight; }

    /// Cursor in client pixels, 0..width-1 and 0..height-1, as of Update().
    [[nodiscard]] std::int32_t GetCursorX() const { return m_cursorX; }
    [[nodiscard]] std::int32_t GetCursorY() const { return m_cursorY; }

    /// The left button went down / was double-clicked since the previous
    /// Update().
    [[nodiscard]] bool IsLeftButtonDown() const { return m_leftWentDown; }
    [[nodiscard]] bool IsLeftButtonDoubleClicked() const { return m_leftDoubleClicked; }

    /// Non-zero while the keys belong to a text field or a window (the
    /// camera and key shortcuts leave them alone).
    [[nodiscard]] std::uint8_t GetKeyLock() const { return m_keyLock; }
    void SetKeyLock(std::uint8_t keyLock) { m_keyLock = keyLock; }

    /// While set, the hero takes no input.
    [[nodiscard]] bool IsHeroInputLocked() const { return m_heroInputLocked; }
    void SetHeroInputLocked(bool locked) { m_heroInputLocked = locked; }

private:
    std::int64_t m_screenWidth = 1024;
    std::int64_t m_screenHeight = 768;
    std::int32_t m_cursorX = 0;
    std::int32_t m_cursorY = 0;
    bool m_leftWentDown = false;
    bool m_leftDoubleClicked = false;
    std::uint8_t m_keyLock = 0;
    bool m_heroInputLocked = false;
};
