#include "Network/Packets/PacketFunctions_ChatServer.h"

#include <optional>

#include "Network/Packets/Internal/RequestFrame.h"

using vaar::net::packets::RequestFrame;
using vaar::net::packets::Utf16ToUtf8;
using namespace vaar::net::packets::shorthand;

void PacketFunctions_ChatServer::SendAuthenticate(std::uint16_t room, const std::uint8_t* ticket,
                                                  std::size_t ticketLength) const
{
    RequestFrame(C1, 16, 0x00, 0x00).Le16(4, room).Binary(6, 10, ticket, ticketLength).Send("Authenticate", m_handle);
}

void PacketFunctions_ChatServer::SendLeaveChatRoom() const
{
    SendBare("LeaveChatRoom", m_handle, C1, 3, 0x01);
}

void PacketFunctions_ChatServer::SendChatMessage(std::uint8_t first, std::uint8_t second, const std::uint8_t* text,
                                                 std::size_t textLength) const
{
    const std::size_t content = text == nullptr ? 0 : textLength;
    const std::optional<std::size_t> length =
        vaar::net::packets::VariableLength("ChatMessage", 5, content, vaar::net::packets::kLargestC1Frame);
    if (length)
        RequestFrame(C1, *length, 0x04).Byte(3, first).Byte(4, second).Binary(5, content, text, content).Send(
            "ChatMessage", m_handle);
}

void PacketFunctions_ChatServer::SendKeepAlive() const
{
    SendBare("KeepAlive", m_handle, C1, 3, 0x05);
}

void PacketFunctions_ChatServer::SendChatRoomClientJoined(std::uint8_t value, const char16_t* name) const
{
    RequestFrame(C1, 15, 0x01, 0x00).Byte(4, value).Text(5, 10, Utf16ToUtf8(name)).Send("ChatRoomClientJoined",
                                                                                      m_handle);
}

void PacketFunctions_ChatServer::SendChatRoomClientLeft(std::uint8_t value, const char16_t* name) const
{
    RequestFrame(C1, 15, 0x01, 0x01).Byte(4, value).Text(5, 10, Utf16ToUtf8(name)).Send("ChatRoomClientLeft",
                                                                                      m_handle);
}
