#pragma once
// The client's LoginSceneReconnectLink: the game connection (SocketClient
// through the connection flow's operations), the login scene's windows and
// the frame clock. Main thread only.

#include <cstdint>
#include <string>

#include "Network/Login/LoginSceneReconnectLink.h"

namespace Network::Login {

class GameLoginSceneLink final : public LoginSceneReconnectLink {
public:
    [[nodiscard]] bool IsConnected() const override;
    [[nodiscard]] LoginServer ConnectedServer() const override;
    [[nodiscard]] int ConnectionId() const override;
    [[nodiscard]] std::optional<LoginServer> AwaitedServer() const override;
    [[nodiscard]] bool IsServerListShown() const override;
    bool Connect(LoginServer server) override;
    void SendServerListRequest() override;
    void ShowConnecting() override;
    void ShowFailure() override;
    [[nodiscard]] bool IsFailureShown() const override;
    void HideFailure() override;
    [[nodiscard]] double NowMs() const override;
};

/// The game server last reached, where a login-scene reconnect to the game
/// server goes. The connection flow records it when a game server greets.
void CacheGameServer(const std::wstring& address, std::uint16_t port);
void ForgetCachedGameServer();

}  // namespace Network::Login
