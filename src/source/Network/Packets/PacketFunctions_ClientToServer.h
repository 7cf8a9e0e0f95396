#pragma once
// Requests to the game server, sent on the connection named by the handle
// this object holds. The object holds nothing else: a connection makes it
// when it registers and sets the handle to its own (-1 until then). The
// newer requests are in PacketFunctions_ClientToServer_Custom, used on the
// same object.

#include <cstdint>

enum class LogOutType : std::uint8_t {
    LeaveGame = 0,
    BackToCharacterSelection = 1,
    BackToServerSelection = 2,
};

class PacketFunctions_ClientToServer {
public:
    explicit PacketFunctions_ClientToServer(std::int32_t handle = -1) : m_handle(handle) {}

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }
    void SetHandle(std::int32_t handle) { m_handle = handle; }

    /// The older login layouts: name and password bytes are written as given.
    void SendLoginLongPassword(const std::uint8_t* name, std::size_t nameLength, const std::uint8_t* password,
                               std::size_t passwordLength, std::uint32_t tick, const std::uint8_t* version,
                               std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const;
    void SendLoginShortPassword(const std::uint8_t* name, std::size_t nameLength, const std::uint8_t* password,
                                std::size_t passwordLength, std::uint32_t tick, const std::uint8_t* version,
                                std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const;
    void SendLogin075(const std::uint8_t* name, std::size_t nameLength, const std::uint8_t* password,
                      std::size_t passwordLength, std::uint32_t tick, const std::uint8_t* version,
                      std::size_t versionLength, const std::uint8_t* serial, std::size_t serialLength) const;
    void SendLogOut(LogOutType type) const;
    void SendGameServerChannelRequest(std::uint8_t channel) const;
    /// Account and character come already scrambled, 10 bytes each.
    void SendServerChangeAuthentication(const std::uint8_t* account, std::size_t accountLength,
                                        const std::uint8_t* character, std::size_t characterLength,
                                        std::uint32_t code1, std::uint32_t code2, std::uint32_t code3,
                                        std::uint32_t code4, std::uint32_t tick, const std::uint8_t* version,
                                        std::size_t versionLength, const std::uint8_t* serial,
                                        std::size_t serialLength) const;
    void SendRequestCharacterList(std::uint8_t language) const;
    void SendPingResponse() const;

private:
    std::int32_t m_handle;
};
