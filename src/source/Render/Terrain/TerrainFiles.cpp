// The legacy readers and writers of a world's terrain files over the grid's
// globals. The layouts are FileFormat's; this file opens, reports and
// copies into the grid.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/PathResolve.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WindowsCompat.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Data/RecordFiles/RecordKeys.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Lighting/LightMood.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Terrain/TerrainSun.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Terrain/FileFormat.h"
#include "Render/Terrain/TerrainHeightVersion.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/ZzzTexture.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace Format = Render::Terrain::FileFormat;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kPathChars = 256;
constexpr std::size_t kMessageChars = 255;

std::string Utf8(const std::wstring& path)
{
    return Core::Platform::WideToUtf8(path);
}

void ReportFatal(std::wstring message)
{
    if (message.size() > kMessageChars) {
        message.resize(kMessageChars);
    }
    g_ErrorReport.Write(L"%ls\r\n", message.c_str());
    Core::Platform::ShowFatalError(L"Error", message.c_str());
}

bool CensusRecords(const std::wstring& path)
{
    if (!vaar::assets::IsAssetCensusActive()) {
        return false;
    }
    vaar::assets::RecordAssetCensusFile(Utf8(path));
    return true;
}

enum class ReadResult : std::uint8_t { Read, Missing, Unreadable };

// The whole file through the content store (which serves it from memory).
ReadResult ReadWhole(const std::wstring& path, Bytes& out)
{
    const std::string utf8 = Utf8(path);
    if (Content::Probe(utf8) == 0) {
        return ReadResult::Missing;
    }
    auto text = Content::ReadFile(utf8);
    if (!text) {
        return ReadResult::Unreadable;
    }
    out.assign(text->begin(), text->end());
    return ReadResult::Read;
}

// "Data\" + the name up to and including its first '.' + "OZB".
std::wstring HeightPath(const wchar_t* name)
{
    std::wstring stem = name != nullptr ? name : L"";
    const std::size_t dot = stem.find(L'.');
    if (dot != std::wstring::npos) {
        stem.resize(dot + 1);
    }
    std::wstring path = L"Data\\" + stem + L"OZB";
    if (path.size() >= kPathChars) {
        return {};  // does not fit the legacy buffer: not found
    }
    return path;
}

std::optional<std::array<std::uint8_t, 3>> XorTable(const std::wstring& path)
{
    std::string error;
    const auto keys = DataFileIO::ReadRecordKeys(Data::Deployment::Current(), error);
    if (!keys) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "{}: {}; not read", Utf8(path), error);
        return std::nullopt;
    }
    return keys->xorTable;
}

// Deciphers a file; empty (with a line naming the missing key) when the
// deployment lacks the key that the file's form needs.
Bytes Decrypt(const std::wstring& path, const Bytes& bytes)
{
    const Render::Models::ModelFileKeys& keys = Render::Models::CurrentModelFileKeys();
    const bool tagged = Format::IsTaggedTerrainFile(bytes);
    if (tagged && !keys.firstStageKey) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "{}: {}; not read", Utf8(path), keys.firstStageKeyError);
    } else if (!tagged && !keys.scrambler) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "{}: {}; not read", Utf8(path), keys.scramblerError);
    }
    return Format::DecryptTerrainFile(bytes);
}

float HeightScale()
{
    return gMapManager.WorldActive == 55 ? 3.0f : 1.5f;
}

// Every writer refreshes the content store's listings when it ends.
struct RefreshOnExit {
    RefreshOnExit() = default;
    RefreshOnExit(const RefreshOnExit&) = delete;
    RefreshOnExit& operator=(const RefreshOnExit&) = delete;
    ~RefreshOnExit() { Content::Refresh(); }
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAll(std::FILE* file, const Bytes& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

int OpenTerrainAttribute(const wchar_t* path)
{
    const std::wstring name = path != nullptr ? path : L"";
    if (CensusRecords(name)) {
        return -1;
    }
    Bytes bytes;
    switch (ReadWhole(name, bytes)) {
    case ReadResult::Missing:
        ReportFatal(name + L" file not found.");
        return -1;
    case ReadResult::Unreadable:
        DataFileIO::ReportUnusableFile(name.c_str(), L"File corrupted.");
        return -1;
    case ReadResult::Read:
        break;
    }
    const Bytes decoded = Decrypt(name, bytes);
    if (decoded.size() != Format::kAttributeBytes1 && decoded.size() != Format::kAttributeBytes2) {
        return -1;
    }
    const auto table = XorTable(name);
    if (!table) {
        return -1;
    }
    const auto map = Format::DecodeAttributes(decoded, *table);
    if (!map) {
        return -1;
    }
    std::copy(map->cells.begin(), map->cells.end(), TerrainWall.begin());
    Render::Terrain::BumpHeightVersion();
    return map->world;
}

int OpenTerrainMapping(const wchar_t* path)
{
    const std::wstring name = path != nullptr ? path : L"";
    if (CensusRecords(name)) {
        return -1;
    }
    InitTerrainMappingLayer();
    Bytes bytes;
    if (ReadWhole(name, bytes) != ReadResult::Read || bytes.empty()) {
        return -1;
    }
    const auto layers = Format::DecodeMapping(Decrypt(name, bytes));
    if (!layers) {
        DataFileIO::ReportUnusableFile(name.c_str(), L"File corrupted.");
        return -1;
    }
    std::copy(layers->layer1.begin(), layers->layer1.end(), TerrainMappingLayer1);
    std::copy(layers->layer2.begin(), layers->layer2.end(), TerrainMappingLayer2);
    std::copy(layers->alpha.begin(), layers->alpha.end(), TerrainMappingAlpha);
    TerrainGrassEnable = !(gMapManager.InVuzavUduroz() || gMapManager.InBattleCastle());
    return layers->world;
}

void CreateTerrain(const wchar_t* name, bool is24Bit)
{
    if (vaar::assets::IsAssetCensusActive()) {
        (void)(is24Bit ? OpenTerrainHeightNew(name) : OpenTerrainHeight(name));
        return;
    }
    ActiveTerrain = true;
    (void)(is24Bit ? OpenTerrainHeightNew(name) : OpenTerrainHeight(name));
    CreateSun();
}

bool OpenTerrainHeight(const wchar_t* name)
{
    const std::wstring path = HeightPath(name);
    if (CensusRecords(path)) {
        return false;
    }
    Bytes bytes;
    switch (ReadWhole(path, bytes)) {
    case ReadResult::Missing:
        ReportFatal(path + L" file not found.");
        return false;
    case ReadResult::Unreadable:
        ReportFatal(L"Failed to seek in " + path + L".");
        return false;
    case ReadResult::Read:
        break;
    }
    if (bytes.size() < Format::kHeight8Bytes) {
        ReportFatal(path + L" is too small (" + std::to_wstring(bytes.size()) + L" bytes, needs " +
                    std::to_wstring(Format::kHeight8Bytes) + L").");
        return false;
    }
    const auto heights = Format::DecodeHeight8(bytes, HeightScale());
    if (!heights) {
        return false;
    }
    std::memcpy(OZBPrefix, bytes.data(), sizeof(OZBPrefix));
    std::memcpy(BMPHeader, bytes.data() + 4, sizeof(BMPHeader));
    std::copy(heights->begin(), heights->end(), BackTerrainHeight);
    Render::Terrain::BumpHeightVersion();
    return true;
}

bool OpenTerrainHeightNew(const wchar_t* name)
{
    const std::wstring path = HeightPath(name);
    if (CensusRecords(path)) {
        return false;
    }
    Bytes bytes;
    const ReadResult read = ReadWhole(path, bytes);
    if (read == ReadResult::Missing) {
        ReportFatal(path + L" file not found.");
        return false;
    }
    const auto heights = read == ReadResult::Read ? Format::DecodeHeight24(bytes) : std::nullopt;
    if (!heights) {
        DataFileIO::ReportUnusableFile(path.c_str(), L"File corrupted.");
        return false;
    }
    std::copy(heights->begin(), heights->end(), BackTerrainHeight);
    Render::Terrain::BumpHeightVersion();
    return true;
}

bool IsTerrainHeightExtFile(const wchar_t* name)
{
    const std::wstring path = Render::Terrain::DataFileWithExtension(name, L"OZB");
    const auto text = Content::ReadFile(Utf8(path));
    return text && Format::IsHeightMap24Bit(text->size());
}

void OpenTerrainLight(const wchar_t* name)
{
    const std::span<float> light(&TerrainLight[0][0], static_cast<std::size_t>(kTerrainCells) * 3);
    if (vaar::assets::IsAssetCensusActive()) {
        (void)OpenJpegBuffer(name, light);
        return;
    }
    const std::wstring ozj = Render::Terrain::DataFileWithExtension(name, L"OZJ");
    bool read = false;
    if (Content::Probe(Utf8(ozj)) == 1) {
        (void)OpenJpegBuffer(name, light);
        read = true;
    }
    if (!read) {
        Bytes bytes;
        const std::wstring ozb = Render::Terrain::DataFileWithExtension(name, L"OZB");
        if (ReadWhole(ozb, bytes) == ReadResult::Read) {
            const auto colours = Format::ReadLightBitmap(bytes);
            if (!colours.empty()) {
                for (std::size_t i = 0; i < colours.size(); ++i) {
                    std::copy(colours[i].begin(), colours[i].end(), TerrainLight[i]);
                }
                read = true;
            }
        }
    }
    if (!read) {
        (void)OpenJpegBuffer(name, light);  // reports the missing OZJ file
    }
    for (float& v : light) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);  // NaN stays: no such byte value
    }
    CreateTerrainNormal();
    CreateTerrainLight();
    Render::Lighting::LightMood::LogMapLight();
}

bool ReadTerrainWalls(const wchar_t* path, std::vector<std::uint16_t>& walls)
{
    const File file(_wfopen(path, L"rb"));
    if (!file) {
        return false;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        return false;
    }
    const long size = std::ftell(file.get());
    if (size <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return false;
    }
    const auto length = static_cast<std::size_t>(size);
    if (length != Format::kAttributeBytes1 && length != Format::kAttributeBytes2) {
        return false;  // the tagged form has another length
    }
    Bytes bytes(length);
    if (std::fread(bytes.data(), 1, length, file.get()) != length) {
        return false;
    }
    const Render::Models::ModelFileKeys& keys = Render::Models::CurrentModelFileKeys();
    const auto table = XorTable(path != nullptr ? path : L"");
    if (!keys.scrambler || !table) {
        return false;
    }
    const auto map = Format::DecodeAttributes(Render::Models::BmdScrambler::Unscramble(bytes, *keys.scrambler), *table);
    if (!map) {
        return false;
    }
    walls = map->cells;
    return true;
}

bool SaveTerrainAttribute(const wchar_t* path, int world)
{
    RefreshOnExit refresh;
    const std::wstring name = path != nullptr ? path : L"";
    std::string utf8 = Utf8(name);
    File file;
    if (!utf8.empty() && utf8.size() <= 4095) {
        const std::string resolved = VaarResolvePath(utf8.c_str());
        if (!resolved.empty()) {
            file.reset(std::fopen(resolved.c_str(), "wb"));
        }
    }
    if (!file) {
        ReportFatal(name + L" file not found.");
        return false;
    }
    const Bytes bytes = Format::EncodeSavedAttributes(
        world, std::span<const std::uint16_t>(TerrainWall.data(), TerrainWall.size()));
    return WriteAll(file.get(), bytes);
}

bool SaveTerrainMapping(const wchar_t* path, int world)
{
    RefreshOnExit refresh;
    const Render::Models::ModelFileKeys& keys = Render::Models::CurrentModelFileKeys();
    if (!keys.scrambler) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "{}: {}; not written", Utf8(path != nullptr ? path : L""),
                            keys.scramblerError);
        return false;
    }
    const Bytes plain = Format::EncodeMapping(world, TerrainMappingLayer1, TerrainMappingLayer2, TerrainMappingAlpha);
    const File file(_wfopen(path, L"wb"));
    if (!file) {
        return false;
    }
    return WriteAll(file.get(), Render::Models::BmdScrambler::Scramble(plain, *keys.scrambler));
}

bool SaveTerrainHeight(const wchar_t* path)
{
    RefreshOnExit refresh;
    std::uint8_t prefix[4];
    std::memcpy(prefix, OZBPrefix, sizeof(prefix));
    if (const File existing{_wfopen(path, L"rb")}) {
        std::uint8_t read[4];
        if (std::fread(read, 1, sizeof(read), existing.get()) == sizeof(read)) {
            std::memcpy(prefix, read, sizeof(prefix));
        }
    }
    const File file(_wfopen(path, L"wb"));
    if (!file) {
        return false;
    }
    Bytes bytes(prefix, prefix + 4);
    bytes.insert(bytes.end(), BMPHeader, BMPHeader + sizeof(BMPHeader));
    const float scale = HeightScale();
    for (const float height : BackTerrainHeight) {
        bytes.push_back(Format::EncodeHeightByte(height, scale));
    }
    return WriteAll(file.get(), bytes);
}

void SaveTerrainLight(const wchar_t* path)
{
    Bytes rgb(static_cast<std::size_t>(kTerrainCells) * 3);
    for (int i = 0; i < kTerrainCells; ++i) {
        for (int c = 0; c < 3; ++c) {
            const float v = TerrainLight[i][c] * 255.0f;
            rgb[static_cast<std::size_t>(i) * 3 + static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(v > 0.0f ? (v > 255.0f ? 255.0f : v) : 0.0f);
        }
    }
    // Grid row 0 becomes the image's bottom row; WriteJpeg refreshes the
    // listings itself.
    (void)WriteJpeg(path, kTerrainSize, kTerrainSize, rgb.data(), 100);
}

namespace Render::Terrain {

std::wstring DataFileWithExtension(const wchar_t* name, const wchar_t* extension)
{
    std::wstring stem = name != nullptr ? name : L"";
    const std::size_t dot = stem.rfind(L'.');
    if (dot != std::wstring::npos) {
        stem.resize(dot);
    }
    return L"Data\\" + stem + L"." + (extension != nullptr ? extension : L"");
}

}  // namespace Render::Terrain
