#include "Engine/Object/WorldObjects/ObjectFile.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WindowsCompat.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectFileFormat.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr int kMaxRecords = 0x7FFF;

std::string Utf8(const wchar_t* path)
{
    return Core::Platform::WideToUtf8(path);
}

bool WriteAll(const wchar_t* path, const std::vector<std::uint8_t>& bytes)
{
    const File file(_wfopen(path, L"wb"));
    if (!file)
        return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

int Direction8(float heading)
{
    return static_cast<int>((heading + 22.5f) / 360.0f * 8.0f + 1.0f) & 7;
}

int TrapKind(int world, int type)
{
    if (world == 1) {
        if (type == 39)
            return 100;
        if (type == 40)
            return 101;
        if (type == 51)
            return 102;
    }
    if (world == 4 && type == 25)
        return 103;
    return -1;
}

}  // namespace

int OpenObjectsEnc(const wchar_t* path)
{
    if (path == nullptr)
        return -1;
    const std::string utf8 = Utf8(path);
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusFile(utf8);
        return -1;
    }
    if (Content::Probe(utf8) == 0) {
        const std::wstring message = std::wstring(path) + L" file not found.";
        Core::Platform::ShowFatalError(L"Error", message.c_str());
        return -1;
    }
    const std::optional<std::string> stored = Content::ReadFile(utf8);
    if (!stored || stored->empty()) {
        DataFileIO::ReportUnusableFile(path, L"File corrupted.");
        return -1;
    }
    const Render::Models::ModelFileKeys& keys = Render::Models::CurrentModelFileKeys();
    if (!keys.scrambler) {
        const std::wstring reason = Core::Platform::Utf8ToWide(
            keys.scramblerError.empty() ? Data::Deployment::DeploymentConfig::MissingValueText(Render::Models::kScramblerTableKey)
                                        : keys.scramblerError);
        DataFileIO::ReportUnusableFile(path, reason.c_str());
        return -1;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(stored->data()), stored->size());
    const std::vector<std::uint8_t> plain = Render::Models::BmdScrambler::Unscramble(bytes, *keys.scrambler);

    WO::ObjectFileProblem problem{};
    const std::optional<WO::ObjectFileContents> contents = WO::ParseObjectFile(plain, problem);
    if (!contents) {
        DataFileIO::ReportUnusableFile(path, WO::ObjectFileProblemText(problem));
        return -1;
    }
    for (const WO::ObjectFileRecord& record : contents->records)
        CreateObject(record.type, record.position, record.angle, record.scale);
    return contents->map;
}

int SaveObjects(const wchar_t* path, int map)
{
    if (path == nullptr)
        return 0;
    std::vector<WO::ObjectFileRecord> records;
    for (const _OBJECT_BLOCK& block : ObjectBlock) {
        for (const OBJECT* o = block.Head; o != nullptr; o = o->Next) {
            if (!o->Live)
                continue;
            WO::ObjectFileRecord& record = records.emplace_back();
            record.type = static_cast<std::int16_t>(o->Type);
            for (int i = 0; i < 3; ++i) {
                record.position[i] = o->Position[i];
                record.angle[i] = o->Angle[i];
            }
            record.scale = o->Scale;
        }
    }

    int result = 0;
    const Render::Models::ModelFileKeys& keys = Render::Models::CurrentModelFileKeys();
    if (!keys.scrambler) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "{}: {}; not written", Utf8(path), keys.scramblerError);
    } else if (records.size() > static_cast<std::size_t>(kMaxRecords)) {
        // The count's top bit would make the file unreadable.
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "{}: {} objects, more than an object file holds; not written",
                            Utf8(path), records.size());
    } else {
        const std::vector<std::uint8_t> plain = WO::EncodeObjectFile(static_cast<std::uint8_t>(map), records);
        if (WriteAll(path, Render::Models::BmdScrambler::Scramble(plain, *keys.scrambler)))
            result = 1;
        else
            SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "{}: could not be written", Utf8(path));
    }
    Content::Refresh();
    return result;
}

bool SaveTrapObjects(const wchar_t* path)
{
    if (path == nullptr)
        return false;
    const File file(_wfopen(path, L"wt"));
    if (!file)
        return false;
    const int world = gMapManager.WorldActive;
    std::fputs("0\n", file.get());
    for (const _OBJECT_BLOCK& block : ObjectBlock) {
        for (const OBJECT* o = block.Head; o != nullptr; o = o->Next) {
            const int kind = TrapKind(world, o->Type);
            if (kind < 0)
                continue;
            const int tileX = static_cast<int>(o->Position[0] / 100.0f) & 0xFF;
            const int tileY = static_cast<int>(o->Position[1] / 100.0f) & 0xFF;
            std::fprintf(file.get(), "%4d %4d 0 %4d %4d %4d\n", kind, world, tileX, tileY, Direction8(o->Angle[2]));
        }
    }
    std::fputs("end\n", file.get());
    const bool written = std::ferror(file.get()) == 0;
    Content::Refresh();
    return written;
}
