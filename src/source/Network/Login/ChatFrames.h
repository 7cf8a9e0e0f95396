#pragma once
// The chat frames (head codes 00, 01, 02, 0C, 0D) read into records, and the
// chat-line kind that a public chat text's prefix chooses.
//
// Parsing is pure: a frame too short for its fixed fields gives no record.
// Texts are UTF-8 in the frame and come out as wide text, cut at the first
// zero byte and to the number of characters the chat keeps.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Network::Login {

inline constexpr std::size_t kChatTextStart = 13;   // 00 and 02: name at 3, text from 13
inline constexpr std::size_t kChatKeyTextStart = 5; // 01: key at 3 (high byte first), text from 5
inline constexpr std::size_t kWhisperResultBytes = 4;
inline constexpr std::size_t kNoticeTextStart = 13;
inline constexpr std::size_t kChatCharacters = 90;
inline constexpr std::size_t kNoticeCharacters = 255;

/// 00 (outside the login scene) and 02.
struct ChatMessage {
    std::wstring speaker;
    std::wstring text;
};

/// 01.
struct KeyedChat {
    int key = 0;
    std::wstring text;
};

/// 0D.
struct Notice {
    std::uint8_t kind = 0;
    std::uint8_t slideFirst = 0;
    std::uint16_t slideSecond = 0;
    std::uint32_t slideColour = 0;
    std::uint8_t slideSpeedTenths = 0;
    std::wstring text;
};

[[nodiscard]] std::optional<ChatMessage> ParseChatMessage(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<KeyedChat> ParseKeyedChat(std::span<const std::uint8_t> frame);
/// 0C: the result byte; 0 means the addressee was not found.
[[nodiscard]] std::optional<std::uint8_t> ParseWhisperResult(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<Notice> ParseNotice(std::span<const std::uint8_t> frame);

/// Chat-line kinds of the chat log.
enum class ChatLineKind : std::uint8_t {
    Normal = 1,
    Whisper = 2,
    System = 3,
    WhisperFailure = 4,
    Tilde = 5,       ///< prefix "~"
    At = 6,          ///< prefix "@"
    DoubleAt = 7,    ///< prefix "@@"
    Dollar = 8,      ///< prefix "$"
    GameMaster = 9,
};

/// A public chat text with its prefix taken off.
struct ClassifiedChat {
    ChatLineKind kind = ChatLineKind::Normal;
    bool gameMasterAnnouncement = false;  ///< prefix "#": shown only for a game master
    std::wstring text;
};

/// Reads the prefix of a public chat text. A text without a prefix is
/// Normal, and its speaker decides later whether it is a game master's.
[[nodiscard]] ClassifiedChat ClassifyChatText(const std::wstring& text);

}  // namespace Network::Login
