// Where a texture's bytes come from: the texture pack's copy, an image
// decoded ahead, or the game data file, in that order.
#include <cerrno>
#include <chrono>
#include <system_error>

#include <spdlog/spdlog.h>

#include "Core/Platform/PathResolve.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WideFormat.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Textures/Internal/TextureDecodeSteps.h"
#include "Render/Textures/Internal/TextureFileRead.h"
#include "Render/Textures/PredecodedImages.h"
#include "Render/Textures/TexturePack.h"
#include "Text/Utf8.h"

namespace Render::Sprites {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::string NarrowBitmapPath(const std::wstring& name)
{
    const std::string utf8 = StringUtils::WideToNarrow(name.c_str());
    if (utf8.empty())
        return {};
    return VaarResolvePath(utf8.c_str());
}

TextureDecodeResult DecodeTextureFile(const Render::Textures::TexturePackFiles& pack,
                                      const TextureDecodeRequest& request)
{
    namespace Internal = Render::Textures::Internal;
    const char* label = request.isJpeg ? "OpenJpegTurbo" : "OpenTga";
    TextureDecodeResult result;
    const auto log = vaar::log::Get("render");

    auto start = std::chrono::steady_clock::now();
    auto copy = Internal::ReadPackCopy(pack, request.fileName);
    result.readSeconds += SecondsSince(start);
    if (copy) {
        vaar::OzImage image;
        std::int32_t scale = 1;
        const std::string copyName = Core::Platform::WideToUtf8(copy->name);
        if (Internal::DecodeOzFile(request, copy->bytes, copy->name, image, scale, result)) {
            result.texture = Internal::BuildDecodedTexture(request, std::move(image), scale, true, result);
            result.failure.clear();
            SPDLOG_LOGGER_DEBUG(log, "{} -- read from the texture pack: {}", label, copyName);
            return result;
        }
        SPDLOG_LOGGER_WARN(log, "{} -- the texture pack's copy did not load, using the original: {}", label, copyName);
        result.failure.clear();
    }

    const std::string path = NarrowBitmapPath(request.fileName);
    if (auto ahead = vaar::TakePredecodedImage(path)) {
        result.texture = Internal::BuildDecodedTexture(request, std::move(*ahead), 1, false, result);
        return result;
    }

    errno = 0;
    start = std::chrono::steady_clock::now();
    const auto bytes = path.empty() ? std::nullopt : vaar::ReadWholeFile(path);
    const int error = path.empty() ? ENOENT : errno;
    result.readSeconds += SecondsSince(start);
    const std::string fileName = Core::Platform::WideToUtf8(request.fileName);
    if (bytes) {
        vaar::OzImage image;
        std::int32_t scale = 1;
        if (Internal::DecodeOzFile(request, *bytes, request.fileName, image, scale, result)) {
            result.texture = Internal::BuildDecodedTexture(request, std::move(image), scale, false, result);
            result.failure.clear();
        }
        return result;
    }
    if (error == ENOENT || error == ENOTDIR) {
        SPDLOG_LOGGER_DEBUG(log, "{} -- file not found: {}", label, fileName);
        if (result.failure.empty())
            result.failure = "file not found: " + fileName;
        return result;
    }
    const std::string reason =
        error == 0 ? std::string("no reason given") : std::error_code(error, std::generic_category()).message();
    result.errors.push_back(Core::Platform::FormatWide(1023, L"%hs: cannot read %ls: %hs (errno %d)\r\n", label,
                                                       request.fileName.c_str(), reason.c_str(), error));
    if (result.failure.empty())
        result.failure = "cannot read " + fileName + ": " + reason;
    return result;
}

std::size_t DecodedBytes(const TextureDecodeResult& result)
{
    if (!result.texture)
        return 0;
    std::size_t bytes = result.texture->pixels.size();
    if (result.texture->bitmap)
        bytes += result.texture->bitmap->PixelData.size();
    for (const auto& level : result.texture->mips.levels)
        bytes += level.pixels.size();
    return bytes;
}

}  // namespace Render::Sprites
