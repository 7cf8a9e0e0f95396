#pragma once
// The chat log's entry for lines the client itself writes, so far kept as
// a list that the chat window will take over when it joins.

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

}  // namespace UI::Chat
