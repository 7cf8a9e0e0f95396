#pragma once
// The connect server's server list (C2 F4 06) filed into the manager.
//
// Layout: C2, length (2 bytes, high byte first), F4, 06, the number of
// servers (2 bytes, high byte first), then 4 bytes per server from byte 7:
// the server number (2 bytes, low byte first), the load in percent and one
// unused byte. The packet handler calls this and then tells the login
// scene; this part touches only the manager. Main thread.

#include <cstdint>
#include <span>

class CServerListManager;

namespace Network::ServerList {

/// Empties `manager`, sets its total to the announced count and files each
/// announced server whose 4 bytes lie inside the frame (the received bytes
/// and the length field, whichever is shorter). Returns the servers read;
/// -1, with the manager untouched, for a frame too short to hold the count.
int FileServerListFrame(CServerListManager& manager, std::span<const std::uint8_t> frame);

}  // namespace Network::ServerList
