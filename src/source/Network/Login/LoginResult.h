#pragma once
// What the login result (F1 01) means: accepted, or the number of the login
// scene's message that gives the reason. Pure; the handler applies it.

#include <cstdint>

namespace Network::Login {

struct LoginResultAction {
    bool accepted = false;
    int message = 0;                 ///< the login message to show; 0 when accepted
    bool reportsVersionMismatch = false;  ///< also write the version line to the error report
};

/// The action for a result byte. `ticketLogin`: the cached login was a
/// ticket login of the web sign-in, which turns result 0 into the
/// expired-sign-in message.
[[nodiscard]] LoginResultAction ActionForLoginResult(std::uint8_t result, bool ticketLogin);

}  // namespace Network::Login
