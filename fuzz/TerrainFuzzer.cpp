// The terrain files' readers on arbitrary bytes: the decipher of both
// enciphered forms, the attribute, mapping, height and light layouts, and
// the mini map's wall reader on a file holding the input. The first byte
// picks the reader; keys are fixed test values.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Terrain/FileFormat.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace {

namespace Format = Render::Terrain::FileFormat;

constexpr std::array<std::uint8_t, 3> kXor{0x31, 0x7a, 0xc4};

const Render::Models::ScramblerKeys& Scrambler()
{
    static const Render::Models::ScramblerKeys keys{
        {0x10, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x01}, 0x5e, 0x27};
    return keys;
}

const std::array<std::uint8_t, 32>& FirstStageKey()
{
    static const std::array<std::uint8_t, 32> key = [] {
        std::array<std::uint8_t, 32> k{};
        for (std::size_t i = 0; i < k.size(); ++i) {
            k[i] = static_cast<std::uint8_t>('a' + i % 26);
        }
        return k;
    }();
    return key;
}

void Walls(std::span<const std::uint8_t> bytes)
{
    static const bool ready = [] {
        Render::Models::ModelFileKeys keys;
        keys.scrambler = Scrambler();
        keys.firstStageKey = FirstStageKey();
        Render::Models::SetCurrentModelFileKeys(keys);
        const auto folder = std::filesystem::temp_directory_path() / "vaar-terrain-fuzz";
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        return true;
    }();
    (void)ready;
    if (std::FILE* file = std::fopen("walls.att", "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::vector<std::uint16_t> walls;
    // Without a deployment's XOR table the reader stops after the length
    // and scrambler checks, which is what is fuzzed here.
    (void)ReadTerrainWalls(L"walls.att", walls);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 8) {
    case 0: {
        const auto decoded = Format::DecryptTerrainFile(bytes, &Scrambler(), &FirstStageKey());
        (void)Format::DecodeAttributes(decoded, kXor);
        (void)Format::DecodeMapping(decoded);
        break;
    }
    case 1:
        (void)Format::DecodeAttributes(bytes, kXor);
        break;
    case 2:
        (void)Format::DecodeMapping(bytes);
        break;
    case 3:
        (void)Format::DecodeHeight8(bytes, 1.5f);
        break;
    case 4:
        (void)Format::DecodeHeight24(bytes);
        break;
    case 5:
        (void)Format::ReadLightBitmap(bytes);
        break;
    case 6:
        Walls(bytes);
        break;
    default:
        (void)Format::DecryptTerrainFile(bytes, nullptr, nullptr);
        (void)Format::ObjectRecordSize(bytes.empty() ? 0 : bytes[0]);
        break;
    }
    return 0;
}
