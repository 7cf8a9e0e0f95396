#pragma once
// The game side's two ends of the incoming queue, in least form: the packet
// callback that copies each received frame into the queue, and the consumer
// the frame body drains it into. The consumer processes a frame only while
// it belongs to the current game connection, so frames queued before a
// Close are dropped.

#include <cstdint>

#include "Network/PacketInfo.h"

class Connection;

/// The game connection, or null. Owned by the connection flow.
extern Connection* SocketClient;

/// Copied from each frame's backlogged flag before it is dispatched: while
/// true, handlers skip optional presentation.
extern bool SuppressOptionalPresentation;

/// The protocol dispatcher the consumer calls with (handle, bytes, size).
using PacketDispatcher = void (*)(std::int32_t, const std::uint8_t*, std::int32_t);

/// Installs the dispatcher (null: frames are consumed without dispatch);
/// returns the previous one.
PacketDispatcher SetPacketDispatcher(PacketDispatcher dispatcher);

/// The packet callback of the game and connect-server connections: pushes a
/// copy of the frame into the process's incoming queue.
void HandleIncomingPacket(std::int32_t handle, const std::uint8_t* bytes, std::int32_t size);

/// The queue consumer: applies event records, dispatches frames of the game
/// connection's delivery handle and drops every other frame.
void ProcessPacketCallback(const PacketInfo& record);
