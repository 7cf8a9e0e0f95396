#pragma once
// The game side of the web sign-in: whether the game can send a ticket login
// now, the submission through the login window, the login screen's
// game-server connection, the system browser, the configuration's
// addresses and path, and the reconnect manager's refusal notice.
// InstallWebSignInHost installs it (from InstallLoginRoad). Main thread.

#include <functional>
#include <string>
#include <string_view>

class GameConfig;

namespace Core::Platform::Protected {
class SettingsStore;
}

namespace vaar {

/// Protocol state 2, the login scene, and no reconnect running or about to
/// begin unless it is one that asked for a ticket while connecting.
[[nodiscard]] bool LoginTicketReadyNow();
/// Hands a valid ticket for a valid ticket login name to the login window;
/// true when the ticket login was sent. Refusals change nothing.
[[nodiscard]] bool SubmitLoginTicketNow(std::string_view loginName, std::string_view ticket);

}  // namespace vaar

namespace Network::Login {

void InstallWebSignInHost();

/// Where the host reads its settings, which store seals device tokens and
/// how it opens the browser: null and empty restore GameConfig::
/// GetInstance(), the shared settings store and SDL's URL opening. For tests.
void SetWebSignInHostSources(const GameConfig* config, const Core::Platform::Protected::SettingsStore* store,
                             std::function<bool(const std::string&)> openUrl);

}  // namespace Network::Login
