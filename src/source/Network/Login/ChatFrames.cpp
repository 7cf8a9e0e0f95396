#include "Network/Login/ChatFrames.h"

#include <algorithm>
#include <string>

#include "Text/Utf8.h"

namespace Network::Login {
namespace {

// The bytes from `from` to the frame's end or its first zero, as wide text
// of at most `characters` characters.
std::wstring TextOf(std::span<const std::uint8_t> bytes, std::size_t characters)
{
    std::string utf8;
    for (const std::uint8_t byte : bytes) {
        if (byte == 0)
            break;
        utf8.push_back(static_cast<char>(byte));
    }
    std::wstring text = Core::Text::FromUtf8(utf8);
    if (text.size() > characters)
        text.resize(characters);
    return text;
}

bool OneByteLength(std::span<const std::uint8_t> frame)
{
    return !frame.empty() && (frame[0] & 1) != 0;
}

}  // namespace

std::optional<ChatMessage> ParseChatMessage(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kChatTextStart || !OneByteLength(frame))
        return std::nullopt;
    ChatMessage message;
    message.speaker = TextOf(frame.subspan(3, 10), 10);
    message.text = TextOf(frame.subspan(kChatTextStart), kChatCharacters);
    return message;
}

std::optional<KeyedChat> ParseKeyedChat(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kChatKeyTextStart || !OneByteLength(frame))
        return std::nullopt;
    KeyedChat chat;
    chat.key = (frame[3] << 8) | frame[4];
    const std::span<const std::uint8_t> text = frame.subspan(kChatKeyTextStart);
    chat.text = TextOf(text.first(std::min<std::size_t>(text.size(), kChatCharacters)), kChatCharacters);
    return chat;
}

std::optional<std::uint8_t> ParseWhisperResult(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kWhisperResultBytes || !OneByteLength(frame))
        return std::nullopt;
    return frame[3];
}

std::optional<Notice> ParseNotice(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kNoticeTextStart || !OneByteLength(frame))
        return std::nullopt;
    Notice notice;
    notice.kind = frame[3];
    notice.slideFirst = frame[4];
    notice.slideSecond = static_cast<std::uint16_t>(frame[6] | (frame[7] << 8));
    notice.slideColour = static_cast<std::uint32_t>(frame[8]) | (static_cast<std::uint32_t>(frame[9]) << 8) |
                         (static_cast<std::uint32_t>(frame[10]) << 16) | (static_cast<std::uint32_t>(frame[11]) << 24);
    notice.slideSpeedTenths = frame[12];
    notice.text = TextOf(frame.subspan(kNoticeTextStart), kNoticeCharacters);
    return notice;
}

ClassifiedChat ClassifyChatText(const std::wstring& text)
{
    ClassifiedChat out;
    out.text = text;
    if (text.empty())
        return out;
    switch (text[0]) {
    case L'~':
        out.kind = ChatLineKind::Tilde;
        out.text.erase(0, 1);
        break;
    case L'@':
        if (text.size() > 1 && text[1] == L'@') {
            out.kind = ChatLineKind::DoubleAt;
            out.text.erase(0, 2);
        } else {
            out.kind = ChatLineKind::At;
            out.text.erase(0, 1);
        }
        break;
    case L'$':
        out.kind = ChatLineKind::Dollar;
        out.text.erase(0, 1);
        break;
    case L'#':
        out.kind = ChatLineKind::GameMaster;
        out.gameMasterAnnouncement = true;
        out.text.erase(0, 1);
        break;
    default:
        break;
    }
    return out;
}

}  // namespace Network::Login
