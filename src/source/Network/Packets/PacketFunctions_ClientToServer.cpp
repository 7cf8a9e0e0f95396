#include "Network/Packets/PacketFunctions_ClientToServer.h"

#include <span>
#include <vector>

#include "Network/Packets/PacketWriter.h"

namespace {

using vaar::net::packets::HeaderType;
using vaar::net::packets::kNoSubCode;
using Frame = std::vector<std::uint8_t>;

Frame NewFrame(HeaderType type, std::size_t length, std::uint8_t code, int subCode)
{
    Frame frame(length, 0);
    vaar::net::packets::WriteHeader(frame, type, code, subCode, length);
    return frame;
}

std::span<const std::uint8_t> Bytes(const std::uint8_t* bytes, std::size_t length)
{
    return bytes == nullptr ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(bytes, length);
}

void PutBigEndian32(Frame& frame, std::size_t offset, std::uint32_t value)
{
    frame[offset] = static_cast<std::uint8_t>(value >> 24);
    frame[offset + 1] = static_cast<std::uint8_t>(value >> 16);
    frame[offset + 2] = static_cast<std::uint8_t>(value >> 8);
    frame[offset + 3] = static_cast<std::uint8_t>(value);
}

void PutLittleEndian32(Frame& frame, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        frame[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The three older login layouts differ only in lengths and offsets.
struct LoginLayout {
    const char* name;
    std::size_t length;
    std::size_t passwordWidth;
    std::size_t versionWidth;
};

void SendOlderLogin(const LoginLayout& layout, std::int32_t handle, std::span<const std::uint8_t> name,
                    std::span<const std::uint8_t> password, std::uint32_t tick, std::span<const std::uint8_t> version,
                    std::span<const std::uint8_t> serial)
{
    Frame frame = NewFrame(HeaderType::C3, layout.length, 0xF1, 0x01);
    std::size_t at = 4;
    vaar::net::packets::WriteBinary(frame, at, 10, name);
    at += 10;
    vaar::net::packets::WriteBinary(frame, at, layout.passwordWidth, password);
    at += layout.passwordWidth;
    PutBigEndian32(frame, at, tick);
    at += 4;
    vaar::net::packets::WriteBinary(frame, at, layout.versionWidth, version);
    at += layout.versionWidth;
    vaar::net::packets::WriteBinary(frame, at, 16, serial);
    vaar::net::packets::SendRequest(layout.name, handle, frame);
    vaar::net::packets::WipeFrame(frame);
}

}  // namespace

void PacketFunctions_ClientToServer::SendLoginLongPassword(const std::uint8_t* name, std::size_t nameLength,
                                                           const std::uint8_t* password, std::size_t passwordLength,
                                                           std::uint32_t tick, const std::uint8_t* version,
                                                           std::size_t versionLength, const std::uint8_t* serial,
                                                           std::size_t serialLength) const
{
    SendOlderLogin({"LoginLongPassword", 60, 20, 5}, m_handle, Bytes(name, nameLength),
                   Bytes(password, passwordLength), tick, Bytes(version, versionLength), Bytes(serial, serialLength));
}

void PacketFunctions_ClientToServer::SendLoginShortPassword(const std::uint8_t* name, std::size_t nameLength,
                                                            const std::uint8_t* password, std::size_t passwordLength,
                                                            std::uint32_t tick, const std::uint8_t* version,
                                                            std::size_t versionLength, const std::uint8_t* serial,
                                                            std::size_t serialLength) const
{
    SendOlderLogin({"LoginShortPassword", 50, 10, 5}, m_handle, Bytes(name, nameLength),
                   Bytes(password, passwordLength), tick, Bytes(version, versionLength), Bytes(serial, serialLength));
}

void PacketFunctions_ClientToServer::SendLogin075(const std::uint8_t* name, std::size_t nameLength,
                                                  const std::uint8_t* password, std::size_t passwordLength,
                                                  std::uint32_t tick, const std::uint8_t* version,
                                                  std::size_t versionLength, const std::uint8_t* serial,
                                                  std::size_t serialLength) const
{
    SendOlderLogin({"Login075", 48, 10, 3}, m_handle, Bytes(name, nameLength), Bytes(password, passwordLength),
                   tick, Bytes(version, versionLength), Bytes(serial, serialLength));
}

void PacketFunctions_ClientToServer::SendLogOut(LogOutType type) const
{
    Frame frame = NewFrame(HeaderType::C3, 5, 0xF1, 0x02);
    frame[4] = static_cast<std::uint8_t>(type);
    vaar::net::packets::SendRequest("LogOut", m_handle, frame);
}

void PacketFunctions_ClientToServer::SendGameServerChannelRequest(std::uint8_t channel) const
{
    Frame frame = NewFrame(HeaderType::C1, 5, 0xF1, 0x06);
    frame[4] = channel;
    vaar::net::packets::SendRequest("GameServerChannelRequest", m_handle, frame);
}

void PacketFunctions_ClientToServer::SendServerChangeAuthentication(
    const std::uint8_t* account, std::size_t accountLength, const std::uint8_t* character, std::size_t characterLength,
    std::uint32_t code1, std::uint32_t code2, std::uint32_t code3, std::uint32_t code4, std::uint32_t tick,
    const std::uint8_t* version, std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const
{
    Frame frame = NewFrame(HeaderType::C3, 69, 0xB1, 0x01);
    vaar::net::packets::WriteBinary(frame, 4, 12, Bytes(account, accountLength));
    vaar::net::packets::WriteBinary(frame, 16, 12, Bytes(character, characterLength));
    PutLittleEndian32(frame, 28, code1);
    PutLittleEndian32(frame, 32, code2);
    PutLittleEndian32(frame, 36, code3);
    PutLittleEndian32(frame, 40, code4);
    PutLittleEndian32(frame, 44, tick);
    vaar::net::packets::WriteBinary(frame, 48, 5, Bytes(version, versionLength));
    vaar::net::packets::WriteBinary(frame, 53, 16, Bytes(serial, serialLength));
    vaar::net::packets::SendRequest("ServerChangeAuthentication", m_handle, frame);
}

void PacketFunctions_ClientToServer::SendRequestCharacterList(std::uint8_t language) const
{
    Frame frame = NewFrame(HeaderType::C1, 5, 0xF3, 0x00);
    frame[4] = language;
    vaar::net::packets::SendRequest("RequestCharacterList", m_handle, frame);
}

void PacketFunctions_ClientToServer::SendPingResponse() const
{
    vaar::net::packets::SendRequest("PingResponse", m_handle, NewFrame(HeaderType::C1, 3, 0x71, kNoSubCode));
}
