#pragma once
// Key sets made up for tests: each direction's multipliers are inverse to
// the other end's modulo the moduli, so a test server built from ServerSide()
// speaks with a client built from ClientSide().

#include "Network/PacketCipherKeys.h"

namespace vaar::test {

/// What the client is configured with.
[[nodiscard]] vaar::net::PacketCipherKeys ClientSideKeys();
/// The server's ends: clientEncryption holds what the server enciphers with,
/// clientDecryption what it deciphers the client's frames with.
[[nodiscard]] vaar::net::PacketCipherKeys ServerSideKeys();

}  // namespace vaar::test
