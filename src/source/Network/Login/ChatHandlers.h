#pragma once
// The chat handlers outside the login scene: public chat with its prefixes
// and balloons (00), chat by object key (01), whispers (02), the whisper
// failure (0C) and the server's notices (0D). Each parses first and drops a
// frame too short for its fixed fields with the size-mismatch line. Main
// thread; LoginRoutes binds them.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Network::Login {

/// Neighbours the chat handlers reach when they exist. Empty hooks are skipped.
struct ChatHooks {
    /// The whisper sound option is on: play the whisper sound.
    std::function<void()> whisperSound;
    /// A guild master spoke to the guild-master NPC: open guild creation.
    std::function<void()> openGuildCreation;
    /// A system notice releases the item-use lock.
    std::function<void()> releaseItemUseLock;
};
[[nodiscard]] ChatHooks& GetChatHooks();

/// The name the hero last whispered to; the whisper failure is shown under it.
extern std::wstring ChatWhisperID;

void ReceiveChat(std::span<const std::uint8_t> frame);
void ReceiveChatKey(std::span<const std::uint8_t> frame);
void ReceiveChatWhisper(std::span<const std::uint8_t> frame);
void ReceiveChatWhisperResult(std::span<const std::uint8_t> frame);
void ReceiveNotice(std::span<const std::uint8_t> frame);

}  // namespace Network::Login
