#pragma once
// The packet cipher of one game-server connection: outgoing frames get the
// chained XOR pass and, as 0xC3 or 0xC4, the block cipher; received 0xC3 and
// 0xC4 frames are deciphered. A new connection gets a new cipher, so both
// frame counters start at 0.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Network/PacketCipherKeys.h"
#include "Network/SimpleModulus.h"

namespace vaar::net {

class ClientPacketCipher {
public:
    explicit ClientPacketCipher(const PacketCipherKeys& keys);

    /// The frame as it goes on the wire; no value when it is shorter than
    /// its header or too long for its length field once enciphered.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> EncryptOutgoing(std::span<const std::uint8_t> frame);

    /// The received frame in plain layout; no value when it does not decipher.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> DecryptIncoming(std::span<const std::uint8_t> frame);

private:
    SimpleModulusEncryptor m_encryptor;
    SimpleModulusDecryptor m_decryptor;
    std::array<std::uint8_t, 32> m_xor32Key;
};

}  // namespace vaar::net
