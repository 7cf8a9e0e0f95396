#include "Network/Packets/PacketFunctions_ChatServer_Custom.h"

#include <string>
#include <vector>

#include <SDL3/SDL_log.h>

#include "Dotnet/ConnectionTable.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/PacketFunctions_ChatServer.h"
#include "Network/Packets/PacketWriter.h"
#include "Text/Utf8.h"

PacketFunctions_ChatServer_Custom::PacketFunctions_ChatServer_Custom(const PacketFunctions_ChatServer& requests)
    : m_handle(requests.GetHandle())
{
}

bool PacketFunctions_ChatServer_Custom::SendAuthenticateExt(std::uint16_t room, std::uint32_t ticket) const
{
    std::vector<std::uint8_t> frame = vaar::net::packets::BuildChatAuthenticatePacket(room, ticket);
    if (frame.empty())
        return false;
    if (vaar::net::packets::LogEachPacketInThisBuild())
        SDL_Log("net -- sending chat Authenticate for room %u, %zu bytes, handle %d", static_cast<unsigned>(room),
                frame.size(), m_handle);
    const bool sent = SendOnConnection(m_handle, frame.data(), static_cast<std::int32_t>(frame.size()));
    vaar::net::packets::WipeFrame(frame);
    return sent;
}

bool PacketFunctions_ChatServer_Custom::SendChatMessageExt(std::uint8_t value, const wchar_t* text) const
{
    const std::u16string text16 = vaar_wchar_to_char16(text);
    const std::string utf8 = vaar::net::packets::Utf16ToUtf8(text16.c_str());
    const std::vector<std::uint8_t> frame = vaar::net::packets::BuildChatMessagePacket(value, utf8);
    if (frame.empty())
        return false;
    if (vaar::net::packets::LogEachPacketInThisBuild())
        SDL_Log("net -- sending chat ChatMessage, %zu bytes, handle %d", frame.size(), m_handle);
    return SendOnConnection(m_handle, frame.data(), static_cast<std::int32_t>(frame.size()));
}
