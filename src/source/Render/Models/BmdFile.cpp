// BMD::Open2 and BMD::Save2: the model file format on the content store and
// the disk.

#include <cstdio>
#include <string>

#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WindowsCompat.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Models/BmdFileFormat.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ZzzBMD.h"

namespace {

// The legacy path buffer held 260 wide characters.
constexpr std::size_t kMaxOpenPathChars = 259;

}  // namespace

bool BMD::Open2(const wchar_t* folder, const wchar_t* fileName, bool reload)
{
    if (Loaded) {
        if (!reload)
            return true;
        Release();
    }
    if (folder == nullptr || fileName == nullptr)
        return false;
    std::wstring joined = std::wstring(folder) + fileName;
    if (joined.size() > kMaxOpenPathChars)
        joined.resize(kMaxOpenPathChars);
    const std::string path = Core::Platform::WideToUtf8(joined);
    // The content store takes either separator; the disk without a store
    // only '/'.
    std::string readPath = path;
    for (char& c : readPath)
        if (c == '\\')
            c = '/';
    auto bytes = Content::ReadFile(readPath);
    if (!bytes) {
        Loaded = false;
        return false;
    }
    std::span<std::uint8_t> file(reinterpret_cast<std::uint8_t*>(bytes->data()), bytes->size());
    if (auto error = Render::Models::ReadModelFile(file, path, Render::Models::CurrentModelFileKeys(), *this)) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "{}", *error);
        return false;
    }
    return true;
}

bool BMD::Save2(const wchar_t* folder, const wchar_t* fileName)
{
    const auto log = vaar::log::Get("render");
    if (folder == nullptr || fileName == nullptr)
        return false;
    const std::wstring joined = std::wstring(folder) + fileName;
    const std::string path = Core::Platform::WideToUtf8(joined);
    if (joined.size() > Render::Models::kMaxSavedPathChars) {
        SPDLOG_LOGGER_ERROR(log, "[Save2] ERROR: the path {} is longer than {} characters; not written", path,
                            Render::Models::kMaxSavedPathChars);
        return false;
    }
    std::string error;
    const auto body = Render::Models::WriteModelBody(*this, error);
    const auto file = body ? Render::Models::WriteVersion12File(*body, Render::Models::CurrentModelFileKeys(), error)
                           : std::nullopt;
    if (!file) {
        SPDLOG_LOGGER_ERROR(log, "[Save2] ERROR: {}; {} not written", error, path);
        return false;
    }
    std::FILE* out = _wfopen(joined.c_str(), L"wb");
    bool written = false;
    if (out != nullptr) {
        written = std::fwrite(file->data(), 1, file->size(), out) == file->size();
        written = (std::fclose(out) == 0) && written;
    }
    Content::Refresh();
    if (!written) {
        SPDLOG_LOGGER_ERROR(log, "[Save2] ERROR: cannot write {}", path);
        return false;
    }
    Version = 12;
    return true;
}
