#include "Network/Packets/PacketFunctions_ConnectServer.h"

#include <vector>

#include "Network/Packets/PacketWriter.h"

namespace {

using vaar::net::packets::HeaderType;
using vaar::net::packets::kNoSubCode;

std::vector<std::uint8_t> NewFrame(std::size_t length, std::uint8_t code, int subCode)
{
    std::vector<std::uint8_t> frame(length, 0);
    vaar::net::packets::WriteHeader(frame, HeaderType::C1, code, subCode, length);
    return frame;
}

}  // namespace

void PacketFunctions_ConnectServer::SendHello() const
{
    vaar::net::packets::SendRequest("Hello", m_handle, NewFrame(4, 0x00, 0x01));
}

void PacketFunctions_ConnectServer::SendServerListRequest() const
{
    vaar::net::packets::SendRequest("ServerListRequest", m_handle, NewFrame(4, 0xF4, 0x06));
}

void PacketFunctions_ConnectServer::SendServerListRequestOld() const
{
    vaar::net::packets::SendRequest("ServerListRequestOld", m_handle, NewFrame(4, 0xF4, 0x02));
}

void PacketFunctions_ConnectServer::SendConnectionInfoRequest(std::uint16_t serverNumber) const
{
    auto frame = NewFrame(6, 0xF4, 0x03);
    frame[4] = static_cast<std::uint8_t>(serverNumber);
    frame[5] = static_cast<std::uint8_t>(serverNumber >> 8);
    vaar::net::packets::SendRequest("ConnectionInfoRequest", m_handle, frame);
}

void PacketFunctions_ConnectServer::SendConnectionInfoRequest075(std::uint8_t serverNumber) const
{
    auto frame = NewFrame(5, 0xF4, 0x03);
    frame[4] = serverNumber;
    vaar::net::packets::SendRequest("ConnectionInfoRequest075", m_handle, frame);
}

void PacketFunctions_ConnectServer::SendConnectionInfo(const char16_t* address, std::uint16_t port) const
{
    const std::string text = vaar::net::packets::Utf16ToUtf8(address);
    auto frame = NewFrame(22, 0xF4, 0x03);
    vaar::net::packets::WriteString(frame, 4, 16, text);
    frame[20] = static_cast<std::uint8_t>(port);
    frame[21] = static_cast<std::uint8_t>(port >> 8);
    vaar::net::packets::SendRequest("ConnectionInfo", m_handle, frame);
}

void PacketFunctions_ConnectServer::SendPatchCheckRequest(std::uint8_t major, std::uint8_t minor,
                                                          std::uint8_t patch) const
{
    auto frame = NewFrame(6, 0x02, kNoSubCode);
    frame[3] = major;
    frame[4] = minor;
    frame[5] = patch;
    vaar::net::packets::SendRequest("PatchCheckRequest", m_handle, frame);
}

void PacketFunctions_ConnectServer::SendPatchVersionOkay() const
{
    vaar::net::packets::SendRequest("PatchVersionOkay", m_handle, NewFrame(4, 0x02, 0x00));
}

void PacketFunctions_ConnectServer::SendClientNeedsPatch(std::uint8_t value, const char16_t* text) const
{
    const std::string utf8 = vaar::net::packets::Utf16ToUtf8(text);
    auto frame = NewFrame(138, 0x05, 0x01);
    frame[4] = value;
    vaar::net::packets::WriteString(frame, 6, 132, utf8);
    vaar::net::packets::SendRequest("ClientNeedsPatch", m_handle, frame);
}
