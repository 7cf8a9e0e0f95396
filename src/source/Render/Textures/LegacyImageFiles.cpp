// Image files outside the bitmap slots: the light-map reader, the JPEG
// writer, and the wrapper writers.
#include <cstdio>
#include <fstream>
#include <memory>

#include <spdlog/spdlog.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WindowsCompat.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/Internal/TurboJpeg.h"
#include "Render/Textures/PredecodedImages.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::size_t kOzjPrefixBytes = 24;
constexpr std::size_t kMostPartChars = 255;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Refreshes the content store's listings when it leaves scope, so that a
/// file just written is found whatever the way out.
struct RefreshOnExit {
    ~RefreshOnExit() { Content::Refresh(); }
};

/// The name with everything from its last '.' removed.
std::wstring WithoutExtension(std::wstring_view name)
{
    const std::size_t dot = name.rfind(L'.');
    return std::wstring(dot == std::wstring_view::npos ? name : name.substr(0, dot));
}

bool WriteWrapper(const std::string& target, const std::vector<std::uint8_t>& source, std::size_t prefixBytes)
{
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(source.data()), static_cast<std::streamsize>(prefixBytes));
    out.write(reinterpret_cast<const char*>(source.data()), static_cast<std::streamsize>(source.size()));
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

bool OpenJpegBuffer(const wchar_t* name, std::span<float> destination)
{
    if (name == nullptr || destination.data() == nullptr)
        return false;
    const std::wstring path = L"Data\\" + WithoutExtension(name) + L".OZJ";
    const std::string utf8 = Core::Platform::WideToUtf8(path);
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusFile(utf8);
        return false;
    }
    const auto log = vaar::log::Get("render");
    const auto bytes = Content::ReadFile(utf8);
    if (!bytes) {
        SPDLOG_LOGGER_ERROR(log, "{} - File not exist.", utf8);
        const std::wstring text = path.substr(0, kMostPartChars) + L" - File not exist.";
        Core::Platform::ShowFatalError(L"Error", text.c_str());
        return false;
    }
    if (bytes->size() <= kOzjPrefixBytes)
        return false;
    const auto jpeg = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())
                          .subspan(kOzjPrefixBytes);
    Render::Textures::Internal::JpegDecompressor decompressor;
    const auto size = decompressor.ReadHeader(jpeg);
    if (!size || size->width < 1 || size->height < 1)
        return false;
    const std::size_t values = static_cast<std::size_t>(size->width) * static_cast<std::size_t>(size->height) * 3u;
    if (values > destination.size()) {
        SPDLOG_LOGGER_ERROR(log, "{}: the image is {}x{}, more than the {} values its reader has room for; not read",
                            utf8, size->width, size->height, destination.size());
        return false;
    }
    std::vector<std::uint8_t> rgb(values, 0);
    if (!decompressor.DecodeRgb(jpeg, *size, true, 0, rgb))
        return false;
    for (std::size_t i = 0; i < values; ++i)
        destination[i] = static_cast<float>(rgb[i]) / 255.0f;
    return true;
}

bool WriteJpeg(const wchar_t* path, int width, int height, const std::uint8_t* rgb, int quality, bool /*unused*/)
{
    RefreshOnExit refresh;
    if (path == nullptr || rgb == nullptr || width < 1 || height < 1)
        return false;
    File file(_wfopen(path, L"wb"));
    if (!file)
        return false;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3u;
    const auto jpeg = Render::Textures::Internal::CompressRgb({rgb, size}, width, height, quality, true);
    if (!jpeg)
        return false;
    const bool written = std::fwrite(jpeg->data(), 1, jpeg->size(), file.get()) == jpeg->size();
    return std::fclose(file.release()) == 0 && written;
}

bool CGlobalBitmap::Save_Image(const std::wstring& source, const std::wstring& target, int prefixLength)
{
    RefreshOnExit refresh;
    const std::string sourcePath = Render::Sprites::NarrowBitmapPath(source);
    const std::string targetPath = Render::Sprites::NarrowBitmapPath(target);
    if (sourcePath.empty() || targetPath.empty())
        return false;
    const auto bytes = vaar::ReadWholeFile(sourcePath);
    if (!bytes || bytes->empty())
        return false;
    const std::size_t prefix = prefixLength > 0 ? std::min(static_cast<std::size_t>(prefixLength), bytes->size()) : 0;
    return WriteWrapper(targetPath, *bytes, prefix);
}

bool CGlobalBitmap::Convert_Format(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"/\\");
    const std::size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
    const std::wstring folder = path.substr(0, nameStart);
    const std::wstring rest = path.substr(nameStart);
    const std::size_t dot = rest.rfind(L'.');
    const std::wstring name = dot == std::wstring::npos ? rest : rest.substr(0, dot);
    const std::wstring extension = dot == std::wstring::npos ? std::wstring() : rest.substr(dot);
    if (folder.size() > kMostPartChars || name.size() > kMostPartChars || extension.size() > kMostPartChars)
        return false;
    namespace AssetPath = Render::Textures::AssetPath;
    if (AssetPath::EqualsIgnoreCase(extension, L".jpg"))
        return Save_Image(path, folder + name + L".OZJ", 24);
    if (AssetPath::EqualsIgnoreCase(extension, L".tga"))
        return Save_Image(path, folder + name + L".OZT", 4);
    if (AssetPath::EqualsIgnoreCase(extension, L".bmp"))
        return Save_Image(path, folder + name + L".OZB", 4);
    return false;
}

void SaveImage(int prefixLength, const wchar_t* extension, const wchar_t* name, const std::uint8_t* bytes, int count)
{
    RefreshOnExit refresh;
    if (name == nullptr || extension == nullptr)
        return;
    const auto prefix = static_cast<std::size_t>(std::max(prefixLength, 0));
    std::vector<std::uint8_t> source;
    if (bytes != nullptr && count >= 1) {
        if (static_cast<std::size_t>(count) < prefix)
            return;
        source.assign(bytes, bytes + count);
    } else {
        const std::string path = Render::Sprites::NarrowBitmapPath(L"Data2\\" + std::wstring(name));
        auto file = path.empty() ? std::nullopt : vaar::ReadWholeFile(path);
        if (!file || file->empty() || file->size() < prefix)
            return;
        source = std::move(*file);
    }
    const std::wstring_view ext = extension;
    std::wstring target = L"Data\\" + WithoutExtension(name);
    if (!ext.empty()) {
        if (ext.front() != L'.')
            target.push_back(L'.');
        target.append(ext);
    }
    File out(_wfopen(target.c_str(), L"wb"));
    if (!out)
        return;
    std::fwrite(source.data(), 1, std::min(prefix, source.size()), out.get());
    std::fwrite(source.data(), 1, source.size(), out.get());
}
