#pragma once
// The connect server the client talks to first: from the command line
// (/u, /p) when given, else from the configuration. Never written back to
// config.ini: a command-line address is for this run only.

#include <cstdint>
#include <string>

namespace Core {

struct ConnectServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

/// Set once at start-up, after the configuration is read. Main thread.
void SetConnectServer(ConnectServerAddress address);
[[nodiscard]] const ConnectServerAddress& GetConnectServer();

}  // namespace Core
