#pragma once
// The server's answer to the player's log-out request (F1 02): back to the
// character selection (the connection stays and the list is asked for
// again), back to the login scene (the connection closes and the login
// ends), or out of the program.
//
// The frame is parsed first; a frame too short for its five bytes (or a
// C2/C4 frame) is reported with the size-mismatch line and changes nothing.
// Main thread; bound by LoginRoutes.

#include <cstdint>
#include <span>

namespace Network::Login {

/// The kinds of log-out the server answers.
enum class LogOutKind : std::uint8_t {
    LeaveProgram = 0,
    CharacterSelection = 1,
    LoginScene = 2,
};

void ReceiveLogOut(std::span<const std::uint8_t> frame);

}  // namespace Network::Login
