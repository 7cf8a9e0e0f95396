#pragma once
// Texts that name a server in logs and the error report without giving
// away public addresses: loopback and private addresses stay readable,
// public addresses and host names are only named by kind.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Network {

/// "127.0.0.1:44406", "192.168.1.10:44406 (private network)",
/// "a public IPv4 address:44406", "a host name:44406", "no address:44406"...
[[nodiscard]] std::string DescribeEndpointForLog(std::string_view host, int port);
/// The same for a UTF-16 host; units of 128 or more count as "?".
[[nodiscard]] std::string DescribeEndpointForLog(std::u16string_view host, int port);

}  // namespace Network

namespace vaar::net {

/// The map event a frame turns on (C1, code 0x0B, byte 3 not 0, byte 4 of
/// 1 or 3): byte 4. No value for every other frame.
[[nodiscard]] std::optional<std::uint8_t> MapEventTurnedOnBy(std::span<const std::uint8_t> frame);

}  // namespace vaar::net
