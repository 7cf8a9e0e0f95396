#include "Render/Terrain/FileFormat.h"

#include <algorithm>
#include <cmath>

#include "Render/Models/Cipher/BmdModulusCipher.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"

namespace Render::Terrain::FileFormat {
namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8u) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16u) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24u);
}

std::uint8_t ByteOfWeight(float weight)
{
    const float scaled = 255.0f * weight;
    if (!(scaled > -2147483648.0f && scaled < 2147483647.0f)) {
        return 0;
    }
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(scaled) & 0xFF);
}

}  // namespace

bool IsTaggedTerrainFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 5 || bytes[3] != 1) {
        return false;
    }
    // Either tag is accepted whatever the file's kind.
    const bool map = bytes[0] == 'M' && bytes[1] == 'A' && bytes[2] == 'P';
    const bool att = bytes[0] == 'A' && bytes[1] == 'T' && bytes[2] == 'T';
    return map || att;
}

std::vector<std::uint8_t> DecryptTerrainFile(std::span<const std::uint8_t> bytes, const Models::ScramblerKeys* scrambler,
                                             const std::array<std::uint8_t, 32>* firstStageKey)
{
    if (IsTaggedTerrainFile(bytes)) {
        if (firstStageKey == nullptr) {
            return {};
        }
        std::vector<std::uint8_t> region(bytes.begin() + 4, bytes.end());
        if (!Models::BmdModulusCipher::DecryptInPlace(region.data(), region.size(), *firstStageKey)) {
            return {};
        }
        return {region.begin() + static_cast<std::ptrdiff_t>(Models::BmdModulusCipher::kHeaderSize), region.end()};
    }
    if (scrambler == nullptr) {
        return {};
    }
    return Models::BmdScrambler::Unscramble(bytes, *scrambler);
}

std::vector<std::uint8_t> DecryptTerrainFile(std::span<const std::uint8_t> bytes)
{
    const Models::ModelFileKeys& keys = Models::CurrentModelFileKeys();
    return DecryptTerrainFile(bytes, keys.scrambler ? &*keys.scrambler : nullptr,
                              keys.firstStageKey ? &*keys.firstStageKey : nullptr);
}

std::size_t ObjectRecordSize(std::uint8_t version)
{
    constexpr std::array<std::size_t, 6> kSizes{30, 32, 33, 45, 46, 54};
    return version < kSizes.size() ? kSizes[version] : 0;
}

bool IsHeightMap24Bit(std::uint64_t fileSize)
{
    return fileSize > kHeight8Bytes;
}

void ApplyXorTable(std::span<std::uint8_t> bytes, const std::array<std::uint8_t, 3>& table)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= table[i % 3];
    }
}

std::optional<AttributeMap> DecodeAttributes(std::span<const std::uint8_t> decoded,
                                             const std::array<std::uint8_t, 3>& xorTable)
{
    if (decoded.size() != kAttributeBytes1 && decoded.size() != kAttributeBytes2) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> plain(decoded.begin(), decoded.end());
    ApplyXorTable(plain, xorTable);
    AttributeMap map;
    map.world = plain[1];
    map.cells.resize(kCells);
    const bool wide = plain.size() == kAttributeBytes2;
    for (std::size_t i = 0; i < kCells; ++i) {
        // Only the low byte of a two-byte cell carries attributes.
        map.cells[i] = wide ? plain[4 + 2 * i] : plain[4 + i];
    }
    return map;
}

std::optional<MappingLayers> DecodeMapping(std::span<const std::uint8_t> decoded)
{
    if (decoded.size() < kMappingBytes) {
        return std::nullopt;
    }
    MappingLayers layers;
    layers.world = decoded[1];
    layers.layer1.assign(decoded.begin() + 2, decoded.begin() + 2 + kCells);
    layers.layer2.assign(decoded.begin() + 2 + kCells, decoded.begin() + 2 + 2 * kCells);
    layers.alpha.resize(kCells);
    for (std::size_t i = 0; i < kCells; ++i) {
        layers.alpha[i] = static_cast<float>(decoded[2 + 2 * kCells + i]) / 255.0f;
    }
    return layers;
}

std::vector<std::uint8_t> EncodeMapping(int world, std::span<const std::uint8_t> layer1,
                                        std::span<const std::uint8_t> layer2, std::span<const float> alpha)
{
    std::vector<std::uint8_t> out(kMappingBytes, 0);
    out[1] = static_cast<std::uint8_t>(world & 0xFF);
    for (std::size_t i = 0; i < kCells; ++i) {
        out[2 + i] = i < layer1.size() ? layer1[i] : 0;
        out[2 + kCells + i] = i < layer2.size() ? layer2[i] : 255;
        out[2 + 2 * kCells + i] = i < alpha.size() ? ByteOfWeight(alpha[i]) : 0;
    }
    return out;
}

std::vector<std::uint8_t> EncodeSavedAttributes(int world, std::span<const std::uint16_t> cells)
{
    std::vector<std::uint8_t> out;
    out.reserve(7 + 2 * kCells);
    out.push_back(0);
    const auto w = static_cast<std::uint32_t>(world);
    for (unsigned shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((w >> shift) & 0xFFu));
    }
    out.push_back(255);
    out.push_back(255);
    for (std::size_t i = 0; i < kCells; ++i) {
        const std::uint16_t v = i < cells.size() ? cells[i] : 0;
        out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
        out.push_back(static_cast<std::uint8_t>(v >> 8u));
    }
    return out;
}

std::vector<std::uint8_t> EncodeAttributes(int world, std::span<const std::uint16_t> cells,
                                           const std::array<std::uint8_t, 3>& xorTable)
{
    std::vector<std::uint8_t> out(kAttributeBytes1, 0);
    out[1] = static_cast<std::uint8_t>(world & 0xFF);
    out[2] = 255;
    out[3] = 255;
    for (std::size_t i = 0; i < kCells && i < cells.size(); ++i) {
        out[4 + i] = static_cast<std::uint8_t>(cells[i] & 0xFFu);
    }
    ApplyXorTable(out, xorTable);
    return out;
}

std::optional<std::vector<float>> DecodeHeight8(std::span<const std::uint8_t> file, float scale)
{
    if (file.size() < kHeight8Bytes) {
        return std::nullopt;
    }
    std::vector<float> heights(kCells);
    const std::size_t first = 4 + kHeightHeaderBytes;
    for (std::size_t i = 0; i < kCells; ++i) {
        heights[i] = static_cast<float>(file[first + i]) * scale;
    }
    return heights;
}

std::optional<std::vector<float>> DecodeHeight24(std::span<const std::uint8_t> file)
{
    if (file.size() < kHeight24Bytes) {
        return std::nullopt;
    }
    std::vector<float> heights(kCells);
    for (std::size_t i = 0; i < kCells; ++i) {
        const std::size_t at = 58 + 3 * i;
        const std::uint32_t value = (static_cast<std::uint32_t>(file[at]) << 16u) |
                                    (static_cast<std::uint32_t>(file[at + 1]) << 8u) | file[at + 2];
        heights[i] = static_cast<float>(value) - 500.0f;
    }
    return heights;
}

std::uint8_t EncodeHeightByte(float height, float scale)
{
    const float value = height / scale;
    if (!(value > 0.0f)) {
        return 0;  // negative heights and NaN
    }
    if (value > 255.0f) {
        return 255;
    }
    return static_cast<std::uint8_t>(value);
}

std::vector<std::array<float, 3>> ReadLightBitmap(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() <= 57) {
        return {};
    }
    const std::uint32_t pixelOffset = ReadU32(bytes, 14);
    const auto width = static_cast<std::int32_t>(ReadU32(bytes, 22));
    const auto height = static_cast<std::int32_t>(ReadU32(bytes, 26));
    const auto bits = static_cast<std::uint16_t>(bytes[32] | (bytes[33] << 8));
    if (width != 256 || height != 256 || bits != 24) {
        return {};
    }
    const std::uint64_t needed = static_cast<std::uint64_t>(pixelOffset) + 196612u;
    if (bytes.size() < needed) {
        return {};
    }
    std::vector<std::array<float, 3>> colours(kCells);
    const std::size_t first = 4 + static_cast<std::size_t>(pixelOffset);
    for (std::size_t i = 0; i < kCells; ++i) {
        const std::size_t at = first + 3 * i;
        colours[i] = {static_cast<float>(bytes[at + 2]) / 255.0f, static_cast<float>(bytes[at + 1]) / 255.0f,
                      static_cast<float>(bytes[at]) / 255.0f};
    }
    return colours;
}

}  // namespace Render::Terrain::FileFormat
