#pragma once
// The change of map server: the current server names another (B1 00); the
// client drops its connection, connects there and, when that server greets
// it (F1 00 while logged in), authenticates with the hero's name and the
// four join codes (B1 01) instead of logging in again. The join answer
// (F3 03) follows.
//
// CSMServer holds what the hand-over needs; the handlers below reach it
// through Instance(). Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "Network/Login/LoginFrames.h"

class CSMServer {
public:
    /// The client's instance, made on first use.
    static CSMServer& Instance();

    CSMServer() = default;
    virtual ~CSMServer() = default;
    CSMServer(const CSMServer&) = delete;
    CSMServer& operator=(const CSMServer&) = delete;

    /// Forgets the pending change and the hero's name.
    void Init();
    /// The character scene stores the chosen hero's name; null empties it.
    void SetHeroID(const wchar_t* name);
    void SetServerInfo(const Network::Login::MapServerInfo& info);
    /// Copies the information when set, else zeroes `out`.
    void GetServerInfo(Network::Login::MapServerInfo& out) const;
    /// The stored address as wide text, empty when nothing is set.
    [[nodiscard]] std::wstring GetServerAddress() const;
    [[nodiscard]] bool IsInfoSet() const { return m_infoSet; }
    [[nodiscard]] const std::wstring& HeroName() const { return m_heroName; }

    /// Stores the change and, while logged in, connects to the new server.
    void ConnectChangeMapServer(const Network::Login::MapServerInfo& info);
    /// Authenticates on the new server; nothing without a change or a login.
    void SendChangeMapServer();

private:
    std::wstring m_heroName;
    Network::Login::MapServerInfo m_info;
    bool m_infoSet = false;
};

namespace Network::Login {

/// Neighbours the change reaches when they exist: saving the options and
/// chat macros before leaving and forgetting the saved portal positions.
/// Empty hooks are skipped.
struct MapServerChangeHooks {
    std::function<void()> saveBeforeLeaving;
    std::function<void()> resetPortals;
};
[[nodiscard]] MapServerChangeHooks& GetMapServerChangeHooks();

/// The request fields: the account field (all zero) and the hero's name
/// (its first 10 UTF-8 bytes), each XORed with the three-byte key by
/// position. Pure, for the request and its tests.
struct ServerChangeFields {
    std::array<std::uint8_t, 10> account{};
    std::array<std::uint8_t, 10> name{};
};
[[nodiscard]] ServerChangeFields ScrambleServerChangeFields(const std::wstring& heroName,
                                                            const std::array<std::uint8_t, 3>& key);

/// B1 00.
void ReceiveChangeMapServerInfo(std::span<const std::uint8_t> frame);
/// B1 01 from a server: only the console line.
void ReceiveChangeMapServerResult(std::span<const std::uint8_t> frame);

}  // namespace Network::Login
