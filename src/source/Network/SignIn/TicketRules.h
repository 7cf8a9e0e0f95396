#pragma once
// The pure rules around a login ticket: whether the game can send a ticket
// login now, which route a reconnect takes to log in again, and whether a
// remembered device logs its last account in at once or shows the picker.
// Pure functions over values; safe from any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "Network/SignIn/AuthMessages.h"

namespace vaar::net::loginticket {

struct ReadinessInput {
    bool connectionReady = false;          // protocol state 2: joined, waiting for a login
    bool loginScene = false;               // the login scene is current
    bool reconnectBusy = false;            // a reconnect runs or is about to begin
    bool reconnectWaitsForTicket = false;  // a running reconnect asked for a ticket (connecting phase)
};

enum class ReconnectLoginRoute : std::uint8_t { ResendPassword = 0, RequestTicket = 1, GiveUp = 2 };

enum class ResumeAction : std::uint8_t { PlayLast = 0, ShowPicker = 1 };

struct ResumeDecision {
    ResumeAction action = ResumeAction::ShowPicker;
    std::string loginName;  // empty with ShowPicker
};

[[nodiscard]] bool IsLoginTicketReady(const ReadinessInput& input);
[[nodiscard]] ReconnectLoginRoute ChooseReconnectLogin(bool ticketLogin, bool passwordPresent);
[[nodiscard]] ResumeDecision DecideResume(const IdentityAccounts& identity, std::string_view lastLoginName);

}  // namespace vaar::net::loginticket
