#pragma once
// One record of the incoming packet queue: an owned copy of a received
// frame, or a connection event without bytes.

#include <cstdint>
#include <memory>

namespace Network {

enum class ConnectionEvent : std::uint8_t {
    None = 0,          ///< the record carries a frame
    Opened = 1,        ///< the connection opened
    Disconnected = 2,  ///< the connect failed or the connection closed
};

}  // namespace Network

struct PacketInfo {
    std::unique_ptr<std::uint8_t[]> data;  ///< the frame's bytes; null for an event record
    std::int32_t handle = 0;               ///< connection the record came from
    std::int32_t size = 0;                 ///< bytes in data
    Network::ConnectionEvent event = Network::ConnectionEvent::None;
    std::int64_t pushedAt = 0;  ///< steady nanoseconds, set by Push
    bool superseded = false;    ///< a newer frame of the same action is in the batch
    bool backlogged = false;    ///< the batch was late or long: skip optional presentation
};
