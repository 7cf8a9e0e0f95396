#pragma once
// The two-stage block decipher of version 14 model files and of the tagged
// terrain attribute and mapping files.
//
// A region of n bytes starts with two cipher selectors (second stage, first
// stage) and a 32-byte second-stage key. The first stage, keyed with the
// deployment's first-stage key, deciphers up to three regions of about
// 1 KiB (the middle, the end, the start, which covers the key); the second
// stage, keyed with the now plain key, deciphers the whole blocks after the
// 34-byte header. Ciphers run one block at a time (no chaining) in the
// decryption direction with the cipher library's default rounds.
// Thread-safe: no shared state but the keys set at start-up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Render::Models::BmdModulusCipher {

/// Key material of the first stage: 32 bytes, of which each cipher takes
/// the first key-length bytes.
using FirstStageKey = std::array<std::uint8_t, 32>;

/// The first-stage key the game's data files were made with; the default
/// when a deployment names none.
inline constexpr std::string_view kDefaultFirstStageKey = "plover$%+27plover$%+27plover$%+2";

/// The default as key bytes.
[[nodiscard]] FirstStageKey DefaultFirstStageKey();

/// Smallest region DecryptInPlace accepts (two selectors, the key, and the
/// 38 bytes the formats require after them).
inline constexpr std::size_t kMinimumRegion = 72;

/// Header bytes before the second stage's data: two selectors and the key.
inline constexpr std::size_t kHeaderSize = 34;

/// Names and sizes of the cipher that a selector byte chooses (only its low
/// three bits count).
struct CipherInfo {
    std::string_view name;
    std::size_t keyLength = 0;
    std::size_t blockSize = 0;
};
[[nodiscard]] CipherInfo CipherFor(std::uint8_t selector);

/// Size of each first-stage region for a cipher of this block size: the
/// largest multiple of the block not above 1024.
[[nodiscard]] constexpr std::size_t FirstStageSpan(std::size_t blockSize)
{
    return 1024 - (1024 % blockSize);
}

/// Deciphers the region in place with this first-stage key. False (region
/// then partly deciphered) when `data` is null, `size` is below
/// kMinimumRegion or the cipher library reports an error.
[[nodiscard]] bool DecryptInPlace(std::uint8_t* data, std::size_t size, const FirstStageKey& firstStageKey);

/// The same with the process's first-stage key (CurrentModelFileKeys() in
/// ModelFileKeys.h); false also when the deployment's key is unusable.
[[nodiscard]] bool DecryptInPlace(std::uint8_t* data, std::size_t size);

}  // namespace Render::Models::BmdModulusCipher
