#include "SampleTerrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Core/Platform/TextConversion.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/RecordKeys.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Terrain/FileFormat.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/GlobalBitmap.h"

namespace Tools::SampleData {
namespace {

// The four files of a world folder ("Data/World41/..."), in writing order.
struct TerrainPaths {
    std::string folder;  // "Data/World41"
    std::string mapping;
    std::string attribute;
    std::string height;
    std::string light;
};

TerrainPaths PathsOf(int folder)
{
    const std::string number = std::to_string(folder);
    const std::string base = "Data/World" + number;
    return {base, base + "/EncTerrain" + number + ".map", base + "/EncTerrain" + number + ".att",
            base + "/TerrainHeight.OZB", base + "/TerrainLight.OZJ"};
}

std::wstring Backslashed(const std::string& path)
{
    std::wstring wide = Core::Platform::Utf8ToWide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

bool Inside(const SampleCells& cells, int x, int y)
{
    return x >= cells.minX && x <= cells.maxX && y >= cells.minY && y <= cells.maxY;
}

float Distance(int x, int y, int cx, int cy)
{
    return std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
}

// Heights in steps of 1.5, the 8-bit file's unit (0 .. 255 steps), so that
// they read back exactly.
float Quantised(float height)
{
    return std::clamp(std::round(height / 1.5f), 0.0f, 255.0f) * 1.5f;
}

// A BMP header for an 8-bit grey 256 x 256 picture whose pixels start at
// byte 1080 of the file: the height file keeps the first 1080 bytes.
void FillHeightHeader()
{
    std::uint8_t file[1084]{};
    const auto put16 = [&](std::size_t at, std::uint32_t v) {
        file[at] = static_cast<std::uint8_t>(v);
        file[at + 1] = static_cast<std::uint8_t>(v >> 8u);
    };
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFFu);
        put16(at + 2, v >> 16u);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, 1080 + 65536);
    put32(10, 1080);
    put32(14, 40);
    put32(18, 256);
    put32(22, 256);
    put16(26, 1);
    put16(28, 8);
    put32(34, 65536);
    put32(46, 256);
    put32(50, 256);
    for (std::uint32_t i = 0; i < 256; ++i) {
        file[54 + 4 * i] = file[55 + 4 * i] = file[56 + 4 * i] = static_cast<std::uint8_t>(i);
    }
    std::memcpy(OZBPrefix, file, 4);
    std::memcpy(BMPHeader, file, sizeof(BMPHeader));
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool UpToDate(const TerrainPaths& paths, std::optional<std::filesystem::file_time_type> since)
{
    if (!since) {
        return false;
    }
    for (const std::string& path : {paths.mapping, paths.attribute, paths.height, paths.light}) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(path, error);
        if (error || written < *since) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FillSampleTerrain()
{
    FillHeightHeader();
    for (int y = 0; y < kTerrainSize; ++y) {
        for (int x = 0; x < kTerrainSize; ++x) {
            const int i = y * kTerrainSize + x;
            float height = kSampleGroundHeight;
            const float hill = Distance(x, y, kSampleHillX, kSampleHillY);
            height += kSampleHillHeight * std::exp(-(hill * hill) / 40.0f);
            const float pond = Distance(x, y, kSamplePondX, kSamplePondY);
            std::uint16_t wall = 0;
            std::uint8_t base = (x * 7 + y * 13) % 11 == 0 ? kTileGrass2 : kTileGrass;
            if (pond <= static_cast<float>(kSamplePondRadius)) {
                base = kTileWater;
                wall |= TW_NOMOVE;
                height -= 60.0f * (1.0f - pond / static_cast<float>(kSamplePondRadius + 1));
            }
            if (Inside(kSamplePath, x, y)) {
                base = kTileGround;
            }
            if (Inside(kSampleHole, x, y)) {
                wall |= TW_NOGROUND;
            }
            if (Distance(x, y, 128, 128) <= 3.0f) {
                wall |= TW_SAFEZONE;
            }
            // The edges of the map are walls.
            if (x < 8 || y < 8 || x > 247 || y > 247) {
                wall |= TW_NOMOVE;
            }
            TerrainWall[static_cast<std::size_t>(i)] = wall;
            BackTerrainHeight[i] = Quantised(height);
            TerrainMappingLayer1[i] = base;
            const bool overlay = Inside(kSampleOverlay, x, y);
            TerrainMappingLayer2[i] = overlay ? static_cast<std::uint8_t>(kTileWood) : 255;
            TerrainMappingAlpha[i] = overlay ? 0.5f : 0.0f;
            // Warm daylight, a little darker on the hill's far side.
            const float shade = std::clamp(1.0f - 0.004f * std::max(0.0f, static_cast<float>(y - kSampleHillY)) *
                                                      std::exp(-(hill * hill) / 200.0f) * 40.0f,
                                           0.5f, 1.0f);
            TerrainLight[i][0] = 0.95f * shade;
            TerrainLight[i][1] = 0.92f * shade;
            TerrainLight[i][2] = 0.85f * shade;
        }
    }
}

WriteSummary WriteSampleTerrain(const std::filesystem::path& dataRoot,
                                std::optional<std::filesystem::file_time_type> upToDateSince, int folder)
{
    WriteSummary summary;
    const TerrainPaths paths = PathsOf(folder);
    const auto fail = [&summary](const std::string& path) { summary.failures.emplace_back(path); };
    std::error_code error;
    std::filesystem::create_directories(dataRoot / paths.folder, error);
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(dataRoot, error);
    if (error) {
        for (const std::string& path : {paths.mapping, paths.attribute, paths.height, paths.light}) {
            fail(path);
        }
        return summary;
    }
    if (UpToDate(paths, upToDateSince)) {
        summary.upToDate += 4;
        std::filesystem::current_path(previous, error);
        return summary;
    }

    std::vector<std::string> problems;
    const auto config = Data::Deployment::LoadDeploymentConfig(dataRoot, problems);
    std::string keyError;
    const auto recordKeys = DataFileIO::ReadRecordKeys(config, keyError);
    const auto modelKeys = Render::Models::ReadModelFileKeys(config);
    Render::Models::SetCurrentModelFileKeys(modelKeys);

    FillSampleTerrain();
    if (SaveTerrainMapping(Backslashed(paths.mapping).c_str(), folder)) {
        ++summary.written;
    } else {
        fail(paths.mapping);
    }
    if (recordKeys && modelKeys.scrambler) {
        const auto plain = Render::Terrain::FileFormat::EncodeAttributes(
            folder, std::span<const std::uint16_t>(TerrainWall.data(), TerrainWall.size()), recordKeys->xorTable);
        if (WriteBytes(paths.attribute, Render::Models::BmdScrambler::Scramble(plain, *modelKeys.scrambler))) {
            ++summary.written;
        } else {
            fail(paths.attribute);
        }
    } else {
        fail(paths.attribute);
    }
    if (SaveTerrainHeight(Backslashed(paths.height).c_str())) {
        ++summary.written;
    } else {
        fail(paths.height);
    }
    const std::string lightJpeg = paths.folder + "/TerrainLight.jpg";
    SaveTerrainLight(Backslashed(lightJpeg).c_str());
    if (CGlobalBitmap::Convert_Format(Backslashed(lightJpeg).c_str())) {
        ++summary.written;
    } else {
        fail(paths.light);
    }
    std::filesystem::remove(lightJpeg, error);
    std::filesystem::current_path(previous, error);
    return summary;
}

}  // namespace Tools::SampleData
