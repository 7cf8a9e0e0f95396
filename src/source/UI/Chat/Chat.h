#pragma once
// The chat log's entry for lines the client itself writes. The lines are
// kept in a list, oldest first, which is all the chat log holds here:
// nothing shows them on screen.

#include <string>
#include <vector>

namespace UI::Chat {

struct SystemLine {
    std::wstring text;
    int messageType = 0;  ///< 3 a system line, 4 an error line
};

/// Hands one line to the system log; an empty text or a type above 9 adds nothing. Main thread.
void PostSystem(const std::wstring& text, int messageType);

/// The lines posted so far, oldest first.
[[nodiscard]] const std::vector<SystemLine>& SystemLines();
void ClearSystemLines();

/// Resets the chat log window's filter to show every kind of line.
void ResetLogFilter();
/// True while the chat log shows every kind of line.
[[nodiscard]] bool IsLogFilterReset();
/// Narrows the chat log to some kinds of line (the chat window's filter buttons).
void SetLogFilter(int filter);

}  // namespace UI::Chat

namespace UI::Chat::Whisper {

/// Records a whisper sender in a ring of `ringSize` names unless already there.
void Register(std::size_t ringSize, const std::wstring& name);
/// Clears the registered whisper names.
void Clear();
[[nodiscard]] const std::vector<std::wstring>& Names();

}  // namespace UI::Chat
