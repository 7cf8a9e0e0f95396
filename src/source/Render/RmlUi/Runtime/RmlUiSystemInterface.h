#pragma once
// The UI library's system interface inside the client: time since process
// start, the "ui" log channel, SDL's clipboard and SDL text input for the
// focused text field. Main thread only.

#include "RmlUi/Core/SystemInterface.h"

struct SDL_Window;

class RmlUiSystemInterface final : public Rml::SystemInterface {
public:
    /// `window` (borrowed, may be null) is where text input starts and stops.
    explicit RmlUiSystemInterface(SDL_Window* window) : m_window(window) {}

    /// Seconds since the process started (not since this object).
    double GetElapsedTime() override;
    /// One line "[RmlUi] message" on "ui": errors and asserts as errors,
    /// warnings as warnings, debug not at all, the rest as info.
    bool LogMessage(Rml::Log::Type type, const Rml::String& message) override;
    void SetClipboardText(const Rml::String& text) override;
    void GetClipboardText(Rml::String& text) override;
    /// Places the IME window at the caret and starts SDL text input.
    void ActivateKeyboard(Rml::Vector2f caretPosition, float lineHeight) override;
    void DeactivateKeyboard() override;

    /// True between ActivateKeyboard and DeactivateKeyboard.
    [[nodiscard]] bool KeyboardActive() const { return m_keyboardActive; }

private:
    SDL_Window* m_window;
    bool m_keyboardActive = false;
};
