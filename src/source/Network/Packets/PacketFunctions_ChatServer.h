#pragma once
// Requests to the chat server, sent on the connection named by the handle this
// object holds. The object holds nothing else: a connection makes it when it
// registers and sets the handle to its own (-1 until then). The room login
// and chat line the client uses are in PacketFunctions_ChatServer_Custom.

#include <cstddef>
#include <cstdint>

class PacketFunctions_ChatServer {
public:
    explicit PacketFunctions_ChatServer(std::int32_t handle = -1) : m_handle(handle) {}

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }
    void SetHandle(std::int32_t handle) { m_handle = handle; }

    /// At most 10 ticket bytes; a null pointer leaves the field zero.
    void SendAuthenticate(std::uint16_t room, const std::uint8_t* ticket, std::size_t ticketLength) const;
    void SendLeaveChatRoom() const;
    /// The text bytes go out as given. More than 250 would overflow the
    /// frame's length byte: such a line is not sent.
    void SendChatMessage(std::uint8_t first, std::uint8_t second, const std::uint8_t* text,
                         std::size_t textLength) const;
    void SendKeepAlive() const;
    void SendChatRoomClientJoined(std::uint8_t value, const char16_t* name) const;
    void SendChatRoomClientLeft(std::uint8_t value, const char16_t* name) const;

private:
    std::int32_t m_handle;
};
