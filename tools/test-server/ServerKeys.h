#pragma once
// The server's side of the values a deployment shares with its client:
// the packet cipher seen from the other end (what the client enciphers the
// server deciphers, and the other way round), and what the client must
// present at login.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/PacketCipherKeys.h"

namespace Data::Deployment {
class DeploymentConfig;
}

namespace Tools::TestServer {

struct ServerKeys {
    /// clientEncryption: what the server enciphers (the client deciphers it);
    /// clientDecryption: what the server deciphers. The remaining values are
    /// shared unchanged.
    vaar::net::PacketCipherKeys cipher;
    std::array<std::uint8_t, 5> clientVersion{'2', '0', '4', '0', '4'};
    std::array<std::uint8_t, 16> clientSerial{};
    std::array<std::uint8_t, 3> fieldKey{};  ///< records.xorTable: the server-change fields
};

/// The multiplicative inverse of `value` modulo `modulus`; none when they
/// share a factor (the key set is then unusable).
[[nodiscard]] std::optional<std::uint32_t> InverseModulo(std::uint32_t value, std::uint32_t modulus);

/// Turns the client's key sets around: each multiplier becomes its inverse
/// modulo its modulus; none when one has no inverse, or when a multiplier
/// or its inverse times a value below the modulus would wrap at 32 bits
/// (the two sides would then not undo each other).
[[nodiscard]] std::optional<vaar::net::PacketCipherKeys> ServerSideCipher(const vaar::net::PacketCipherKeys& client);

/// Everything from the client's deployment.cfg; none with one problem per
/// missing or unusable value.
[[nodiscard]] std::optional<ServerKeys> ReadServerKeys(const Data::Deployment::DeploymentConfig& deployment,
                                                       std::vector<std::string>& problems);

}  // namespace Tools::TestServer
