#pragma once
// The login protocol's process-wide state, touched on the main thread only.

#include <array>
#include <cstdint>

/// 1 while the game connection goes to a game server; 0 for the connect
/// server or none. Decides the meaning of head code F4.
extern int g_bGameServerConnected;
/// 0 no login, 1 a login was sent, 2 the login was accepted.
extern int LogIn;
/// Set while the player's log-out request waits for the server's answer;
/// the answer clears it.
extern bool LogOut;
/// The account name of the login under way: 10 characters and the terminator.
extern wchar_t LogInID[11];
/// The login protocol step (0 idle, 2 greeted, 19 login sent, 20 accepted, 51 character list).
extern int CurrentProtocolState;
/// The hero's object key from the join greeting.
extern int HeroKey;
/// The client version: five ASCII digits, compared with the server's and sent with every login.
extern std::array<std::uint8_t, 5> Version;

namespace Network::Protocol {

enum ProtocolStep : int {
    kProtocolIdle = 0,
    kProtocolGreeted = 2,
    kProtocolLoginSent = 19,
    kProtocolLoginAccepted = 20,
    kProtocolCharacterList = 51,
};

}  // namespace Network::Protocol
