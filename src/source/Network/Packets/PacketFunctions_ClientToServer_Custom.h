#pragma once
// The game server's newer requests: sign-in, ticket sign-in, account
// registration and the latency ping. Used on the game connection's request
// object: PacketFunctions_ClientToServer_Custom(*connection.ToGameServer()).

#include <cstdint>
#include <string_view>

class PacketFunctions_ClientToServer;

class PacketFunctions_ClientToServer_Custom {
public:
    static constexpr int kAccountNameTooLongBox = 22;
    static constexpr int kPasswordTooLongBox = 21;

    explicit PacketFunctions_ClientToServer_Custom(std::int32_t handle = -1) : m_handle(handle) {}
    explicit PacketFunctions_ClientToServer_Custom(const PacketFunctions_ClientToServer& requests);

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }

    /// Signs in with account and password (wide texts); `version` points at
    /// the 5 client version bytes, `serial` at the 16 serial bytes. A name
    /// or password too long for its field is refused with a console line
    /// and the login message box; the password is never logged.
    void SendLogin(const wchar_t* accountName, const wchar_t* password, const std::uint8_t* version,
                   const std::uint8_t* serial) const;
    /// False when nothing was sent (bad ticket, null version or serial,
    /// unknown connection).
    bool SendLoginWithTicket(std::string_view ticket, const std::uint8_t* version, const std::uint8_t* serial) const;
    bool SendRegisterAccountRequest(std::string_view accountName, std::string_view password,
                                    std::string_view email) const;
    void SendClientPing(std::uint32_t value) const;

private:
    std::int32_t m_handle;
};
