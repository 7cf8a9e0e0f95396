#pragma once
// What the login-scene reconnect uses of the account sign-in, in least form
// until the web sign-in exists: the choice of login kind for a reconnect
// and the request for a reconnect ticket, which no account web service
// answers in this client.

#include <string>

namespace vaar::net::loginticket {

/// 1 when the cached login is a ticket login, else 2 when no password is
/// present, else 0.
[[nodiscard]] int ChooseReconnectLogin(bool ticketLogin, bool passwordPresent);

}  // namespace vaar::net::loginticket

namespace vaar {

/// Asks the account web service for a reconnect ticket; false when no
/// request could be started, which is always the case while the client has
/// no web sign-in.
[[nodiscard]] bool RequestReconnectTicket(const std::wstring& accountName);

}  // namespace vaar
