#pragma once
// What the login-scene reconnect needs of the rest of the client: the game
// connection, the login scene's windows and the frame clock. The client's
// implementation is GameLoginSceneLink; tests give a fake.

#include <cstdint>
#include <optional>

namespace Network::Login {

/// The kind of login-scene peer.
enum class LoginServer : std::uint8_t { ConnectServer = 0, GameServer = 1 };

class LoginSceneReconnectLink {
public:
    virtual ~LoginSceneReconnectLink() = default;

    /// A game connection exists and is not closed.
    [[nodiscard]] virtual bool IsConnected() const = 0;
    [[nodiscard]] virtual LoginServer ConnectedServer() const = 0;
    /// The handle of the current connection, 0 when none.
    [[nodiscard]] virtual int ConnectionId() const = 0;
    /// The server the login scene waits for, when it waits for one.
    [[nodiscard]] virtual std::optional<LoginServer> AwaitedServer() const = 0;
    /// The server selection shows the list and no game server is connected.
    [[nodiscard]] virtual bool IsServerListShown() const = 0;
    /// Starts a connection to that kind of server; false when it failed at once.
    virtual bool Connect(LoginServer server) = 0;
    virtual void SendServerListRequest() = 0;
    virtual void ShowConnecting() = 0;
    /// Shows message 172, whose OK retries.
    virtual void ShowFailure() = 0;
    [[nodiscard]] virtual bool IsFailureShown() const = 0;
    virtual void HideFailure() = 0;
    /// The frame clock, in milliseconds.
    [[nodiscard]] virtual double NowMs() const = 0;
};

}  // namespace Network::Login
