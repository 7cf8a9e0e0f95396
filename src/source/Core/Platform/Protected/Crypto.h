#pragma once
// Cryptographic building blocks over the system's OpenSSL: secure random
// bytes, SHA-256 and the hexadecimal form of a digest. All functions are safe
// to call from any thread and never throw.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vaar::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

/// Fills `buffer` with `length` bytes from OpenSSL's secure generator.
/// Returns false when `buffer` is null, `length` is 2^31 or more, or the
/// generator fails; the buffer's contents are then unspecified. A zero length
/// with a buffer succeeds and writes nothing.
[[nodiscard]] bool FillRandom(std::uint8_t* buffer, std::size_t length);

/// Writes the SHA-256 digest of `size` bytes at `data` into `out`. An empty
/// input (null or not) is the empty message. Returns false, leaving `out`
/// zeroed, when `data` is null with a non-zero size or the digest could not be
/// computed.
[[nodiscard]] bool Sha256(const void* data, std::size_t size, Sha256Digest& out);

/// The 64 lower-case hexadecimal digits of `digest`, high nibble first.
[[nodiscard]] std::string ToHex(const Sha256Digest& digest);

}  // namespace vaar::crypto
