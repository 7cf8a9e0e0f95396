#pragma once
// Block cipher objects by selector byte, for the model cipher and for the
// tools and tests that write enciphered files. Includes the cipher library:
// keep to .cpp files.

#include <cstdint>
#include <memory>
#include <span>

#include <cryptopp/cryptlib.h>

namespace Render::Models::BmdModulusCipher {

/// Decryptor of the selector's cipher keyed with the first key-length bytes
/// of `key`; null when `key` is shorter. May throw the library's exceptions.
[[nodiscard]] std::unique_ptr<CryptoPP::BlockTransformation> CreateDecryption(std::uint8_t selector,
                                                                               std::span<const std::uint8_t> key);

/// Encryptor of the same cipher and key.
[[nodiscard]] std::unique_ptr<CryptoPP::BlockTransformation> CreateEncryption(std::uint8_t selector,
                                                                               std::span<const std::uint8_t> key);

}  // namespace Render::Models::BmdModulusCipher
