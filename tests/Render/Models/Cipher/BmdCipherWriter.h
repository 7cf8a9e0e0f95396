#pragma once
// Enciphers a region so that BmdModulusCipher::DecryptInPlace restores it:
// the test side of version 14 model files and tagged terrain files.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Render/Models/Cipher/BmdModulusCipher.h"

namespace vaar::test {

/// A region of `size` bytes: selectors, a plain 32-byte second-stage key,
/// then `plain` (size - 34 bytes; shorter input is zero-padded).
[[nodiscard]] std::vector<std::uint8_t> MakeCipherRegion(std::uint8_t secondSelector, std::uint8_t firstSelector,
                                                         const std::vector<std::uint8_t>& plain, std::size_t size);

/// Enciphers a region made by MakeCipherRegion in place (the exact inverse
/// of DecryptInPlace with this first-stage key). False when the region is
/// shorter than the decipher accepts.
[[nodiscard]] bool EncryptInPlace(std::uint8_t* data, std::size_t size,
                                  const Render::Models::BmdModulusCipher::FirstStageKey& firstStageKey);

}  // namespace vaar::test
