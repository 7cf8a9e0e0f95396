#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"

#include <span>
#include <string>
#include <vector>

#include <SDL3/SDL_log.h>

#include "Core/Time/Ticks.h"
#include "Dotnet/ConnectionTable.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/LoginMessageBox.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketWriter.h"
#include "Text/Utf8.h"

namespace {

LoginMessageBoxHandler g_loginMessageBox = nullptr;

std::uint32_t Tick()
{
    return static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
}

std::span<const std::uint8_t> Bytes(const std::uint8_t* bytes, std::size_t length)
{
    return bytes == nullptr ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(bytes, length);
}

// Wipes the secret on every way out, the send included.
bool SendSecretFrame(std::int32_t handle, std::vector<std::uint8_t>& frame)
{
    const bool sent = TrySendOnConnection(handle, frame.data(), static_cast<std::int32_t>(frame.size()));
    vaar::net::packets::WipeFrame(frame);
    return sent;
}

}  // namespace

LoginMessageBoxHandler SetLoginMessageBoxHandler(LoginMessageBoxHandler handler)
{
    const LoginMessageBoxHandler previous = g_loginMessageBox;
    g_loginMessageBox = handler;
    return previous;
}

void ShowLoginMessageBox(int code)
{
    if (g_loginMessageBox != nullptr)
        g_loginMessageBox(code);
}

PacketFunctions_ClientToServer_Custom::PacketFunctions_ClientToServer_Custom(
    const PacketFunctions_ClientToServer& requests)
    : m_handle(requests.GetHandle())
{
}

bool PacketFunctions_ClientToServer_Custom::SendLogin(const wchar_t* accountName, const wchar_t* password,
                                                      const std::uint8_t* version, const std::uint8_t* serial) const
{
    using vaar::net::packets::CredentialsProblem;
    const std::u16string name16 = vaar_wchar_to_char16(accountName);
    std::u16string password16 = vaar_wchar_to_char16(password);
    const std::string name = vaar::net::packets::Utf16ToUtf8(name16.c_str());
    std::string secret = vaar::net::packets::Utf16ToUtf8(password16.c_str());
    vaar::net::packets::WipeText(password16);

    bool sent = false;
    const CredentialsProblem problem = vaar::net::packets::CheckLoginCredentials(name, secret);
    if (problem == CredentialsProblem::AccountNameTooLong) {
        SDL_Log("net -- login not sent: the user name is %zu UTF-8 bytes, its field holds %zu", name.size(),
                vaar::net::packets::kAccountNameField);
        ShowLoginMessageBox(kAccountNameTooLongBox);
    } else if (problem == CredentialsProblem::PasswordTooLong) {
        SDL_Log("net -- login not sent: the password is longer than the %zu UTF-8 bytes its field holds",
                vaar::net::packets::kPasswordField);
        ShowLoginMessageBox(kPasswordTooLongBox);
    } else {
        std::vector<std::uint8_t> frame =
            vaar::net::packets::BuildLoginPacket(name, secret, Tick(), Bytes(version, 5), Bytes(serial, 16));
        if (!frame.empty()) {
            if (vaar::net::packets::LogEachPacketInThisBuild())
                SDL_Log("net -- sending LoginLongPassword for a %zu byte user name, %zu bytes, handle %d",
                        name.size(), frame.size(), m_handle);
            sent = SendSecretFrame(m_handle, frame);
        }
    }
    vaar::net::packets::WipeText(secret);
    return sent;
}

bool PacketFunctions_ClientToServer_Custom::SendLoginWithTicket(std::string_view ticket, const std::uint8_t* version,
                                                                const std::uint8_t* serial) const
{
    if (version == nullptr || serial == nullptr)
        return false;
    auto frame = vaar::net::packets::BuildLoginTicketPacket(ticket, Tick(), Bytes(version, 5), Bytes(serial, 16));
    if (!frame)
        return false;
    return SendSecretFrame(m_handle, *frame);
}

bool PacketFunctions_ClientToServer_Custom::SendRegisterAccountRequest(std::string_view accountName,
                                                                       std::string_view password,
                                                                       std::string_view email) const
{
    auto frame = vaar::net::packets::BuildRegisterAccountPacket(accountName, password, email);
    if (!frame)
        return false;
    return SendSecretFrame(m_handle, *frame);
}

void PacketFunctions_ClientToServer_Custom::SendClientPing(std::uint32_t value) const
{
    const std::uint8_t frame[7] = {0xC1,
                                   0x07,
                                   0xFC,
                                   static_cast<std::uint8_t>(value),
                                   static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 24)};
    (void)SendOnConnection(m_handle, frame, sizeof(frame));
}
