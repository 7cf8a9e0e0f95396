#pragma once
// The one game connection: first to the connect server, then to the game
// server it names. Only these operations create, replace and drop
// `SocketClient`; the reconnects and the map-server change go through them.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Connection;

/// The last connect attempt: the address, the port, and whether it is the
/// game server that the connect server announced.
struct ConnectAttempt {
    std::wstring address;
    std::uint16_t port = 0;
    bool announcedGameServer = false;
};

/// Whether the connect-failure dialog was shown; it is shown once per run.
extern bool connectErrorDisplayed;

[[nodiscard]] const ConnectAttempt& LastConnectAttempt();

/// False exactly for the connect server's ports 44288 to 44543.
[[nodiscard]] bool IsGameServerPort(std::uint16_t port);

/// Records the attempt and connects `SocketClient`, receiving at once.
/// False, with the failure reported and no connection left, when the
/// connect failed at once. The caller drops any previous connection first.
[[nodiscard]] bool CreateSocket(const std::wstring& address, std::uint16_t port);
/// Drops the connection, resets the login state and adopts `standby` (its
/// held frames are delivered first) or connects anew.
[[nodiscard]] bool ConnectForLogin(const std::wstring& address, std::uint16_t port, std::unique_ptr<Connection> standby);
/// A connection whose frames are held until StartReceiving; touches
/// neither `SocketClient` nor the attempt record.
[[nodiscard]] std::unique_ptr<Connection> OpenConnectionForLater(const std::wstring& address, std::uint16_t port);
/// Destroys `SocketClient`, if any.
void DeleteSocket();
/// Closes `SocketClient` (it stays allocated, closed) and leaves the game server.
void CloseGameServerConnection();
/// Reports a connect that failed after CreateSocket returned and drops the
/// connection; true when the failure went to the login-scene reconnect.
[[nodiscard]] bool FinishFailedConnect();
/// Leaves the world's session: resets the Dizovez state, stops music and
/// sounds, puts a held item back, ends the hunting helper's session and
/// releases the world's data. The connection and the scene stay.
void ReleaseWorldSession();
/// Empties the guild mark cache, frees the guild-mark edit slot and resets
/// the mark editor's colour.
void ResetGuildMarks();
/// Tears the session down and puts the client in the login scene.
void ResetClientToLoginScene();
/// Resets the per-session game state.
void InitGame();

/// The connect server's answer with the chosen game server's address (F4 03).
/// A frame shorter than its 22 bytes is reported and dropped.
void ReceiveServerConnect(std::span<const std::uint8_t> frame);
/// A game server's greeting (F1 00). A frame shorter than its 12 bytes is
/// reported and dropped.
void ReceiveJoinServer(std::span<const std::uint8_t> frame);

namespace Network::Protocol {

/// Where the connection flow reaches the parts of the client built around
/// it: the login-scene reconnect, the in-game reconnect, the map-server
/// change and the session state that a return to the login scene resets.
/// An empty hook is skipped.
struct ConnectionFlowHooks {
    /// The login-scene reconnect: the peer (0 connect server, 1 game server) cannot be reached.
    std::function<void(int loginServer)> onServerUnreachable;
    /// The login-scene reconnect: a game server greeted, accepted or not.
    std::function<void(int loginServer, bool accepted)> onGreeting;
    /// The in-game reconnect: remembers the game server reached.
    std::function<void(const std::wstring& address, std::uint16_t port)> cacheServer;
    /// True while the in-game reconnect runs or is requested.
    std::function<bool()> inGameReconnectActive;
    /// The map-server change: authenticate on the new server.
    std::function<void()> sendChangeMapServer;
    /// The map-server change: forget a change under way.
    std::function<void()> resetMapServerChange;
    /// Per-session resets of libraries that the connection flow does not
    /// link; InitGame runs them first, in order.
    std::vector<std::function<void()>> initGame;
};

[[nodiscard]] ConnectionFlowHooks& GetConnectionFlowHooks();

}  // namespace Network::Protocol
