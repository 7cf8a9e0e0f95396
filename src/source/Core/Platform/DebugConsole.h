#pragma once
// The debug console: diagnostic lines from the legacy code, and the "$"
// commands typed in the chat input.
//
// The console itself knows no command: each subsystem that offers one adds
// a handler at start-up. Every chat line passes through CheckCommand first,
// in the order the handlers were added; the benchmark console is added
// first.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CvaarConsoleDebug {
public:
    static constexpr int kLineChars = 256;  // one line holds 255 characters

    enum Status : int { NotACommand = 0, Handled = 1, HandledWithMessage = 2 };

    struct Result {
        int status = NotACommand;
        std::wstring message;
    };

    /// A command handler: none when the line is not its command.
    using Handler = std::function<std::optional<Result>(std::wstring_view line)>;

    static CvaarConsoleDebug& GetInstance();

    /// Formats a wide printf-style line (at most 255 characters) and logs it
    /// on `core`: type 3 at error, type 4 at warning, others at info. Types 1
    /// and 2 (network messages sent and received) are written only while
    /// VAAR_NETWORK_DIAGNOSTICS is set, read once.
    void Write(int type, const wchar_t* format, ...);

    /// Offers a chat line to the handlers in order; the first that takes it
    /// answers. A line no handler takes is not a command.
    Result CheckCommand(const wchar_t* line);

    /// Adds a command handler for the rest of the run. Main thread.
    void AddCommandHandler(Handler handler);

    /// Each frame: plays the animation preview started with "$anim", when
    /// one is running (the preview's owner installs the hook).
    void ApplyAnimationPreview();
    void SetAnimationPreviewHook(std::function<void()> hook);

    /// Forgets handlers and hooks: for tests.
    void ResetForTests();

private:
    CvaarConsoleDebug() = default;

    std::vector<Handler> m_handlers;
    std::function<void()> m_animationPreview;
};
