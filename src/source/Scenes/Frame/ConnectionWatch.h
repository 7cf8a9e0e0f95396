#pragma once
// The connection watch: once per drawn frame of the login, character and
// world scenes it looks at the game connection and, when it has closed,
// decides what the loss means: an expected close ("/offlevel", or the account
// taken over elsewhere) ends the session without a reconnect and leaves a
// notice for the login screen; an unexpected loss in the world starts the
// automatic reconnect; a loss on the login screen goes to its reconnect; any
// other loss shows the "connection closed" message box once per process.
//
// The watch does not poll the socket: the network layer did that earlier in
// the frame. Everything it reads and starts goes through the services below,
// which the client wires to the game connection, the reconnects and the scene
// windows. Main thread only.

#include <cstdint>
#include <functional>

namespace Scenes::Frame {

/// What the watch needs to know about the game connection.
struct ConnectionView {
    bool exists = false;
    std::uint8_t state = 0;  // 0 connecting, 1 open, 2 closed
    bool everOpened = false;
    bool opening = false;
};

struct ConnectionWatchServices {
    std::function<ConnectionView()> connection;
    /// Reports a failed connect and drops the connection; true when handled.
    std::function<bool()> finishFailedConnect;
    /// The in-game reconnect runs or is about to begin.
    std::function<bool()> reconnectBusy;
    /// The in-game reconnect holds a cached login.
    std::function<bool()> reconnectHasLogin;
    std::function<void()> clearReconnectLogin;
    std::function<void()> requestReconnect;
    /// Keeps the current screen as the reconnect dialog's background.
    std::function<void()> captureReconnectBackground;
    /// The login screen's own reconnect.
    std::function<void()> loginSceneConnectionLost;
    std::function<void(int)> queueLoginNotice;
    std::function<void(int)> popUpMessage;
    /// Milliseconds on the tick epoch.
    std::function<std::uint64_t()> now;
};

/// The services in use; the client's wiring until a test replaces them.
[[nodiscard]] ConnectionWatchServices& GetConnectionWatchServices();
/// The wiring to the client's connection, reconnects and windows.
[[nodiscard]] ConnectionWatchServices ClientConnectionWatchServices();

inline constexpr int kNoticeTakenOver = 170;
inline constexpr int kNoticeOffLevel = 171;
inline constexpr int kMessageConnectionClosed = 112;

/// Forgets that the "connection closed" box was shown (tests).
void ResetConnectionWatchForTests();

}  // namespace Scenes::Frame

/// The per-frame check of the game connection.
void CheckServerConnection();
/// The same check for callers outside the frame.
void CheckServerConnectionNow();
