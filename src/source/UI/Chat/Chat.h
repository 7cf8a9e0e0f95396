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

/// A chat line from a speaker, with its message type (1 chat, 2 whisper,
/// 4 whisper failure, 5-8 prefixed chat, 9 a game master's).
struct ChatLine {
    std::wstring speaker;
    std::wstring text;
    int messageType = 0;
    int colourVariant = 0;
};

/// Adds a speaker's line to the chat log (item links kept). Main thread.
void PostChat(const std::wstring& speaker, const std::wstring& text, int messageType, int colourVariant = 0);
[[nodiscard]] const std::vector<ChatLine>& ChatLines();
void ClearChatLines();

/// A speech balloon over a character: by name (key -1) or by object key.
struct Balloon {
    std::wstring speaker;
    int key = -1;
    std::wstring text;
    int flag = 0;
};

/// Gives the character named `speaker` a balloon with `text` (item links as plain text).
void AssignChat(const std::wstring& speaker, const std::wstring& text, int flag);
/// Gives the character with object key `key` a balloon.
void CreateChat(int key, const std::wstring& text, int flag);
[[nodiscard]] const std::vector<Balloon>& Balloons();
void ClearBalloons();

/// True while the chat input refuses whispers.
[[nodiscard]] bool IsWhisperBlocked();
void SetWhisperBlocked(bool blocked);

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
