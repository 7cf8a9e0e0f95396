#pragma once
// The two XOR passes of the game protocol: the chained pass over outgoing
// frames and the three-byte scrambler of single request fields.

#include <array>
#include <cstdint>
#include <span>

namespace vaar::net {

/// Chained XOR over the bytes after the code: each byte is mixed with the key
/// and with the byte before it as already changed. Frames of their header
/// plus code or shorter stay as they are.
void Xor32Encrypt(std::span<std::uint8_t> frame, const std::array<std::uint8_t, 32>& key);

/// The inverse of Xor32Encrypt.
void Xor32Decrypt(std::span<std::uint8_t> frame, const std::array<std::uint8_t, 32>& key);

/// XORs every byte of one field with the three-byte table, from offset 0.
void Xor3Encrypt(std::span<std::uint8_t> field, const std::array<std::uint8_t, 3>& keys);

}  // namespace vaar::net
