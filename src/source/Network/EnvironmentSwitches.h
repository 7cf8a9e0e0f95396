#pragma once
// The transport's two environment switches, each read once per process and
// on only when its value is exactly "1".

namespace vaar::net {

/// True for exactly "1"; false for null, "10", "1 ", "true" and the rest.
[[nodiscard]] bool IsSwitchValueOn(const char* value);

/// VAAR_PACKET_LOG: trace received frames and log each sent request.
[[nodiscard]] bool PacketLogEnabled();

/// VAAR_NETWORK_DIAGNOSTICS: the incoming queue's statistics line.
[[nodiscard]] bool NetworkDiagnosticsEnabled();

}  // namespace vaar::net
