#pragma once
// The packet cipher keys of this deployment, from deployment.cfg:
//
//   network.cipher.encrypt.moduli      = four numbers
//   network.cipher.encrypt.multipliers = four numbers
//   network.cipher.encrypt.xorKeys     = four numbers
//   network.cipher.decrypt.moduli / .multipliers / .xorKeys   (the same)
//   network.cipher.checksumSeed        = one byte
//   network.cipher.sizeMask            = one byte
//   network.xor32                      = 32 bytes
//   network.xor3                       = 3 bytes
//
// Numbers are decimal or 0x hexadecimal, separated by blanks or commas.

#include <optional>
#include <string>
#include <vector>

namespace Data::Deployment {
class DeploymentConfig;
}
namespace vaar::net {
struct PacketCipherKeys;
}

namespace vaar::client {

/// The keys, or none with one problem per missing or unusable value.
[[nodiscard]] std::optional<vaar::net::PacketCipherKeys> ReadPacketCipherKeys(
    const Data::Deployment::DeploymentConfig& deployment, std::vector<std::string>& problems);

}  // namespace vaar::client
