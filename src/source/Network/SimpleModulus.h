#pragma once
// The block cipher over the bodies of 0xC3 and 0xC4 frames.
//
// The plain stream of an enciphered frame is a one-byte frame counter
// followed by the frame from its code on, cut into 8-byte blocks; each block
// becomes 11 bytes: four 18-bit values packed as a bit stream, a size byte
// and a checksum byte. Each direction keeps its own counter, which advances
// once per enciphered frame.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Network/PacketCipherKeys.h"

namespace vaar::net {

inline constexpr std::size_t kPlainBlockSize = 8;
inline constexpr std::size_t kCipherBlockSize = 11;

using PlainBlock = std::array<std::uint8_t, kPlainBlockSize>;
using CipherBlock = std::array<std::uint8_t, kCipherBlockSize>;

/// Packs the low 18 bits of `value` as value `index` (0 to 3) of a block:
/// ORs into the first byte it touches, stores the following ones.
void WriteBlockValue(CipherBlock& block, std::size_t index, std::uint32_t value);

/// Reads value `index` (0 to 3) of a block: the reverse of WriteBlockValue.
[[nodiscard]] std::uint32_t ReadBlockValue(const CipherBlock& block, std::size_t index);

class SimpleModulusEncryptor {
public:
    SimpleModulusEncryptor(const SimpleModulusKeys& keys, SimpleModulusBlockFormat format);

    /// Enciphers one 0xC3 or 0xC4 frame given in plain layout; other kinds
    /// come back unchanged and an empty span as an empty vector. No value
    /// when the frame is shorter than its header or would not fit its length
    /// field once enciphered; the counter then stays.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> frame);

    /// Enciphers the current plain block holding `count` real bytes into `output`.
    void EncryptBlock(CipherBlock& output, std::size_t count);

    [[nodiscard]] std::uint8_t Counter() const { return m_counter; }
    /// The plain block EncryptBlock reads.
    [[nodiscard]] PlainBlock& Plain() { return m_plain; }

private:
    void EncryptValues();

    SimpleModulusKeys m_keys;
    SimpleModulusBlockFormat m_format;
    PlainBlock m_plain{};
    std::array<std::uint32_t, 4> m_values{};
    std::uint8_t m_counter = 0;
};

class SimpleModulusDecryptor {
public:
    SimpleModulusDecryptor(const SimpleModulusKeys& keys, SimpleModulusBlockFormat format);

    /// Deciphers one received frame into the plain layout (type byte kept,
    /// length rewritten). Other kinds come back unchanged, an empty span as
    /// an empty vector. No value when the body is not whole blocks, a block
    /// fails its size or checksum test, the counter is wrong or nothing was
    /// carried.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> frame);

    /// Deciphers one block into `output` (written even when invalid).
    /// Returns the count of real bytes and whether the block is valid.
    [[nodiscard]] std::pair<std::size_t, bool> DecryptBlock(const CipherBlock& input, std::span<std::uint8_t, 8> output);

    [[nodiscard]] std::uint8_t Counter() const { return m_counter; }

private:
    void ReadValues(const CipherBlock& input);
    void DecryptValues(std::span<std::uint8_t, 8> output);

    SimpleModulusKeys m_keys;
    SimpleModulusBlockFormat m_format;
    std::array<std::uint32_t, 4> m_values{};
    std::uint8_t m_counter = 0;
};

}  // namespace vaar::net
