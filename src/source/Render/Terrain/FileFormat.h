#pragma once
// The terrain files' layouts as pure functions over bytes: what the legacy
// readers of ZzzLodTerrain.h do after they have read a file whole, and what
// the writers produce. Nothing here touches the grid, the disk or a log, so
// each function can be tested and fuzzed on bytes alone.
//
// Attribute file (after deciphering and the 3-byte XOR pass): version,
// world number, 255, 255, then 65,536 cells of one byte or of two bytes
// (little-endian, low byte used): exactly 65,540 or 131,076 bytes.
// Mapping file (after deciphering): version, world number, layer 1, layer 2,
// overlay weights (byte / 255): at least 196,610 bytes.
// Height file 8-bit: 4-byte prefix, 1,080-byte header block, 65,536 bytes of
// height / 1.5 (/ 3.0 in world 55). 24-bit (any file over 66,620 bytes):
// 58 bytes of headers, then 3 bytes per cell, big-endian value - 500.
// Light bitmap (OZB): 4-byte prefix, then a 24-bit 256 x 256 BMP whose
// first stored row is grid row 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Render::Models {
struct ScramblerKeys;
}

namespace Render::Terrain::FileFormat {

inline constexpr std::size_t kCells = 65536;
inline constexpr std::size_t kAttributeBytes1 = 65540;
inline constexpr std::size_t kAttributeBytes2 = 131076;
inline constexpr std::size_t kMappingBytes = 196610;
inline constexpr std::size_t kHeight8Bytes = 66620;
inline constexpr std::size_t kHeight24Bytes = 196666;
inline constexpr std::size_t kHeightHeaderBytes = 1080;

/// Undoes either enciphered form of an attribute, mapping or object file:
/// a file that starts with "MAP" or "ATT" and the byte 1 is deciphered
/// with the two-stage cipher and loses the tag and the cipher's 34-byte
/// header (empty when the region is too short to decipher); any other file
/// is unscrambled byte for byte. Empty also when the needed key is missing
/// (null).
[[nodiscard]] std::vector<std::uint8_t> DecryptTerrainFile(std::span<const std::uint8_t> bytes,
                                                           const Models::ScramblerKeys* scrambler,
                                                           const std::array<std::uint8_t, 32>* firstStageKey);
/// The same with the process's keys (Render/Models/Cipher/ModelFileKeys.h).
[[nodiscard]] std::vector<std::uint8_t> DecryptTerrainFile(std::span<const std::uint8_t> bytes);
/// Whether the bytes carry the tag of the enciphered form.
[[nodiscard]] bool IsTaggedTerrainFile(std::span<const std::uint8_t> bytes);

/// The record size of an object file of the given version; 0 for versions
/// it does not know.
[[nodiscard]] std::size_t ObjectRecordSize(std::uint8_t version);

/// Whether a height file of this size holds the 24-bit form.
[[nodiscard]] bool IsHeightMap24Bit(std::uint64_t fileSize);

/// Byte i XOR table[i mod 3], in place.
void ApplyXorTable(std::span<std::uint8_t> bytes, const std::array<std::uint8_t, 3>& table);

struct AttributeMap {
    std::uint8_t world = 0;
    std::vector<std::uint16_t> cells;  // 65,536 words, low byte only
};

/// Cells of a deciphered attribute file (the XOR pass not yet undone); none
/// for any other length.
[[nodiscard]] std::optional<AttributeMap> DecodeAttributes(std::span<const std::uint8_t> decoded,
                                                           const std::array<std::uint8_t, 3>& xorTable);

struct MappingLayers {
    std::uint8_t world = 0;
    std::vector<std::uint8_t> layer1;
    std::vector<std::uint8_t> layer2;
    std::vector<float> alpha;
};

/// Layers of a deciphered mapping file; none when it is shorter than
/// 196,610 bytes.
[[nodiscard]] std::optional<MappingLayers> DecodeMapping(std::span<const std::uint8_t> decoded);

/// The plain mapping file the world save writes (before scrambling): alpha
/// bytes are the integer part of 255 x weight.
[[nodiscard]] std::vector<std::uint8_t> EncodeMapping(int world, std::span<const std::uint8_t> layer1,
                                                      std::span<const std::uint8_t> layer2,
                                                      std::span<const float> alpha);

/// The world save's attribute file: 0, the world as 4 bytes little-endian,
/// 255, 255 and every word little-endian (131,079 bytes). The attribute
/// reader refuses this form on purpose: it is the editor's own.
[[nodiscard]] std::vector<std::uint8_t> EncodeSavedAttributes(int world, std::span<const std::uint16_t> cells);

/// The attribute file in the readers' form before ciphering: 0, world, 255,
/// 255, one byte per cell, with the XOR pass applied.
[[nodiscard]] std::vector<std::uint8_t> EncodeAttributes(int world, std::span<const std::uint16_t> cells,
                                                         const std::array<std::uint8_t, 3>& xorTable);

/// Heights of the 8-bit form (at least 66,620 bytes; none when shorter).
[[nodiscard]] std::optional<std::vector<float>> DecodeHeight8(std::span<const std::uint8_t> file, float scale);
/// Heights of the 24-bit form (at least 196,666 bytes; none when shorter).
[[nodiscard]] std::optional<std::vector<float>> DecodeHeight24(std::span<const std::uint8_t> file);
/// The byte of one height in the 8-bit form: height / scale, clamped 0..255.
[[nodiscard]] std::uint8_t EncodeHeightByte(float height, float scale);

/// Colours of an OZB light bitmap (65,536 RGB triples 0..1), or an empty
/// list when the size, width, height, bit count or pixel offset is wrong.
[[nodiscard]] std::vector<std::array<float, 3>> ReadLightBitmap(std::span<const std::uint8_t> bytes);

}  // namespace Render::Terrain::FileFormat
