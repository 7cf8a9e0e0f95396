#pragma once
// The chat server's room login and chat line as the chat window sends them:
// the frames come from the custom message builders, which scramble the
// ticket and the text. Used on the chat connection's request object:
// PacketFunctions_ChatServer_Custom(*connection.ToChatServer()).

#include <cstdint>

class PacketFunctions_ChatServer;

class PacketFunctions_ChatServer_Custom {
public:
    explicit PacketFunctions_ChatServer_Custom(std::int32_t handle = -1) : m_handle(handle) {}
    explicit PacketFunctions_ChatServer_Custom(const PacketFunctions_ChatServer& requests);

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }

    /// Logs in to `room` with its ticket. Nothing is sent when the builder
    /// refuses (no cipher keys configured; it logs why). False when nothing
    /// was sent.
    bool SendAuthenticateExt(std::uint16_t room, std::uint32_t ticket) const;
    /// A line of wide text; one over 250 UTF-8 bytes is cut before the
    /// character that would pass the limit. Null sends an empty line. False
    /// when nothing was sent, as for SendAuthenticateExt.
    bool SendChatMessageExt(std::uint8_t value, const wchar_t* text) const;

private:
    std::int32_t m_handle;
};
