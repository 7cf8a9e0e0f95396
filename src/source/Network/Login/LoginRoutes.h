#pragma once
// Joins the login road to the dispatcher and the connection flow.
//
// BindLoginRoutes binds the greeting and chat codes (00, 01, 02, 0C, 0D),
// the server list and busy answer (F4 06, F4 05), the login result (F1 01),
// the character list, creation and deletion answers (F3 00..02), the
// log-out answer (F1 02), the password question and answers (F1 03..05),
// the class card flags (DE 00) and the map-server change (B1 00, B1 01).
// InstallLoginRoad also fills the connection flow's hooks: an unreachable
// server and a game server's greeting go to the login-scene reconnect, the
// game server reached is cached for it, and a greeting while logged in
// authenticates the map-server change. Main thread, once, during assembly (and in tests).

#include <functional>

namespace Core {
struct FrameSteps;
}
namespace Network::Protocol {
class PacketDispatcher;
}

namespace Network::Login {

/// Where the login road reads state of parts not built yet.
struct LoginRoadHooks {
    /// True when the cached login is a ticket login of the web sign-in.
    std::function<bool()> ticketLogin;
};
[[nodiscard]] LoginRoadHooks& GetLoginRoadHooks();

void BindLoginRoutes(Network::Protocol::PacketDispatcher& dispatcher);
/// Binds the routes and fills the connection flow's hooks.
void InstallLoginRoad(Network::Protocol::PacketDispatcher& dispatcher);
/// Also registers LoginSceneFrameStep as a frame timer of `steps`.
void InstallLoginRoad(Network::Protocol::PacketDispatcher& dispatcher, Core::FrameSteps& steps);

/// Once a frame: in the login scene, a connection that was up (or being
/// made by the reconnect) and is gone goes to OnConnectionLost, then
/// Update; in every other scene Reset.
void LoginSceneFrameStep();

}  // namespace Network::Login
