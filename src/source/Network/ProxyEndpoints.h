#pragma once
// How a client hosted in a web page reaches the game's TCP servers: one
// WebSocket per TCP connection through a proxy whose address follows from
// the page, and the two values such a page may hand over (an account name
// for automatic sign-in and a port). Pure functions over byte strings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaar::net {

/// "localhost" in any case, "[::1]", or a dotted IPv4 address 127.x.y.z
/// written without leading zeros.
[[nodiscard]] bool IsLoopbackHost(std::string_view host);
/// The page's host (which may carry ":port") names this machine.
[[nodiscard]] bool IsLoopbackPageHost(std::string_view pageHost);
/// A ws:// or wss:// override without user information that names the
/// page's own host, or a local host when the page is local too.
[[nodiscard]] bool IsAllowedProxyOverride(std::string_view pageHost, std::string_view override);
/// The allowed override without trailing slashes, else the page's own
/// "/vaar-tcp" under wss:// for an "https:" page and ws:// otherwise.
[[nodiscard]] std::string ResolveProxyBase(std::string_view pageProtocol, std::string_view pageHost,
                                           std::string_view override);
/// base + "/" + port.
[[nodiscard]] std::string BuildProxySocketUrl(std::string_view proxyBase, std::uint16_t port);
/// 1 to 10 ASCII letters or digits.
[[nodiscard]] std::optional<std::string> ParseAutoLoginAccount(std::string_view text);
/// Decimal digits only, 1 to 65535.
[[nodiscard]] std::optional<std::uint16_t> ParsePagePort(std::string_view text);

}  // namespace vaar::net
