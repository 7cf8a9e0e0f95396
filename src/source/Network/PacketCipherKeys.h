#pragma once
// The values that the packet cipher shares with the servers. They belong to
// the deployment, never to the code: the configuration fills them at start-up
// (SetPacketCipherKeys) and tests build their own.

#include <array>
#include <cstdint>

namespace vaar::net {

/// One direction's block-cipher key set: per 16-bit word a modulus (below
/// 2^18), a multiplier and an XOR key (both below 2^16).
struct SimpleModulusKeys {
    std::array<std::uint32_t, 4> moduli{};
    std::array<std::uint32_t, 4> multipliers{};
    std::array<std::uint32_t, 4> xorKeys{};
};

/// The one-byte constants of the enciphered block, the same in both directions.
struct SimpleModulusBlockFormat {
    std::uint8_t checksumSeed = 0;  ///< S: XORed into the checksum byte
    std::uint8_t sizeMask = 0;      ///< M: XORed into the size byte
};

struct PacketCipherKeys {
    SimpleModulusKeys clientEncryption;  ///< what the client enciphers
    SimpleModulusKeys clientDecryption;  ///< what the client deciphers
    SimpleModulusBlockFormat blockFormat;
    std::array<std::uint8_t, 32> xor32Key{};  ///< the outgoing chained XOR pass
    std::array<std::uint8_t, 3> xor3Keys{};   ///< the single-field scrambler
};

/// Stores the deployment's keys for every connection made afterwards.
/// Main thread only.
void SetPacketCipherKeys(const PacketCipherKeys& keys);

/// Forgets the keys: enciphered connections cannot be made until they are set again.
void ClearPacketCipherKeys();

/// The deployment's keys, or null when the configuration has given none.
/// The pointer stays valid until the next Set or Clear.
[[nodiscard]] const PacketCipherKeys* ConfiguredPacketCipherKeys();

}  // namespace vaar::net
