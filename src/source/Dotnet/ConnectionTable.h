#pragma once
// Connections by handle: the table every send and poll goes through, and the
// event path by handle for socket hosts that report from outside.

#include <cstdint>
#include <map>

#include "Network/PacketInfo.h"

class Connection;

/// Handle to connection, ascending. Does not own the connections. Main thread only.
std::map<std::int32_t, Connection*>& BrowserConnections();

/// The next handle: 1, 2, 3, ... never given twice in a process.
[[nodiscard]] std::int32_t TakeNextConnectionHandle();

/// The next value of the process-wide registration serial.
[[nodiscard]] std::uint64_t NextConnectionRegistration();

/// Sends a plain frame on the connection of `handle`; false, nothing sent,
/// for an unknown handle or a closed connection.
bool TrySendOnConnection(std::int32_t handle, const std::uint8_t* bytes, std::int32_t size);
bool SendOnConnection(std::int32_t handle, const std::uint8_t* bytes, std::int32_t size);

/// Polls every registered connection once, in ascending handle order.
/// Connections added during the pass wait for the next one.
void PollBrowserConnections();

/// Pushes an event record for `handle` into the incoming packet queue.
void QueueEvent(std::int32_t handle, Network::ConnectionEvent event);
