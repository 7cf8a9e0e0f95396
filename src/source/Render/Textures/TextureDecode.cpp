// Wrapper bytes to a record ready to commit: upscaled files, the crop, the
// record's fields and the mip plan.
#include <algorithm>
#include <chrono>

#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WideFormat.h"
#include "Render/RmlUi/PremultiplyAlpha.h"
#include "Render/Textures/Internal/TextureDecodeSteps.h"
#include "Render/Textures/Internal/TurboJpeg.h"
#include "Render/Textures/MipChain.h"
#include "Render/Textures/OztReader.h"
#include "Render/Textures/Upscale.h"

namespace Render::Textures::Internal {
namespace {

using Sprites::DecodedTexture;
using Sprites::MipLevels;
using Sprites::TextureDecodeRequest;
using Sprites::TextureDecodeResult;

constexpr std::size_t kErrorChars = 1023;
constexpr std::size_t kOzjPrefixBytes = 24;

/// Adds one error line; the first one also becomes the failure reason.
template <typename... Args>
void AddError(TextureDecodeResult& result, const wchar_t* format, Args... args)
{
    std::wstring line = Core::Platform::FormatWide(kErrorChars, format, args...);
    if (result.failure.empty()) {
        std::wstring reason = line;
        while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n'))
            reason.pop_back();
        result.failure = Core::Platform::WideToUtf8(reason);
    }
    result.errors.push_back(std::move(line));
}

void AddTurboJpegError(TextureDecodeResult& result, const char* step, const std::wstring& displayName,
                       const JpegDecompressor& decompressor)
{
    const std::string text = decompressor.ErrorText();
    AddError(result, L"[TurboJPEG] %hs %ls: %hs", step, displayName.c_str(), text.c_str());
}

std::size_t Bytes(std::int32_t width, std::int32_t height, std::int32_t components)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(components);
}

/// A JPEG-kind file marked as upscaled: decoded with the larger limit.
bool DecodeUpscaledJpeg(std::span<const std::uint8_t> bytes, const std::wstring& displayName, std::int32_t maxSide,
                        vaar::OzImage& image, TextureDecodeResult& result)
{
    if (bytes.size() <= kOzjPrefixBytes) {
        AddError(result, L"OpenJpegTurbo: file too small %ls (%zu bytes)\r\n", displayName.c_str(), bytes.size());
        return false;
    }
    JpegDecompressor decompressor;
    if (!decompressor.Valid()) {
        AddTurboJpegError(result, "tjInitDecompress", displayName, decompressor);
        return false;
    }
    const auto jpeg = bytes.subspan(kOzjPrefixBytes);
    const auto size = decompressor.ReadHeader(jpeg);
    if (!size || size->width <= 0 || size->height <= 0) {
        AddTurboJpegError(result, "tjDecompressHeader3", displayName, decompressor);
        return false;
    }
    if (std::max(size->width, size->height) > maxSide) {
        AddError(result, L"OpenJpegTurbo: image too large %ls (%dx%d, at most %dx%d)\r\n", displayName.c_str(),
                 size->width, size->height, maxSide, maxSide);
        return false;
    }
    std::vector<std::uint8_t> decoded(Bytes(size->width, size->height, 3));
    if (!decompressor.DecodeRgb(jpeg, *size, false, 0, decoded)) {
        AddTurboJpegError(result, "tjDecompress2", displayName, decompressor);
        return false;
    }
    image.width = vaar::OzImageNextPowerOfTwo(size->width, maxSide);
    image.height = vaar::OzImageNextPowerOfTwo(size->height, maxSide);
    image.sourceWidth = size->width;
    image.sourceHeight = size->height;
    image.components = 3;
    image.pixels.assign(Bytes(image.width, image.height, 3), 0);
    const auto rowBytes = static_cast<std::size_t>(size->width) * 3u;
    const std::int32_t rows = std::min(size->height, image.height);
    for (std::int32_t y = 0; y < rows; ++y)
        std::copy_n(decoded.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes,
                    image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 3u);
    return true;
}

/// A TGA-kind file marked as upscaled.
bool DecodeUpscaledTga(std::span<const std::uint8_t> bytes, const std::wstring& displayName, std::int32_t maxSide,
                       vaar::OzImage& image, TextureDecodeResult& result)
{
    const Ozt::Header header = Ozt::ReadHeader(bytes, maxSide, maxSide);
    if (header.status == Ozt::HeaderStatus::TooSmall) {
        AddError(result, L"OpenTga: file too small %ls (%zu bytes)\r\n", displayName.c_str(), bytes.size());
        return false;
    }
    if (header.status != Ozt::HeaderStatus::Readable) {
        AddError(result, L"OpenTga: invalid format %ls (bit=%d, %dx%d, at most %dx%d)\r\n", displayName.c_str(),
                 header.bits, header.width, header.height, maxSide, maxSide);
        return false;
    }
    image.width = vaar::OzImageNextPowerOfTwo(header.width, maxSide);
    image.height = vaar::OzImageNextPowerOfTwo(header.height, maxSide);
    image.sourceWidth = header.width;
    image.sourceHeight = header.height;
    image.components = 4;
    image.pixels.assign(Bytes(image.width, image.height, 4), 0);
    Ozt::CopyPixels(bytes, header, image.pixels, image.width);
    return true;
}

std::vector<std::uint8_t> PadRGBToRGBA(std::span<const std::uint8_t> rgb, std::int32_t width, std::int32_t height)
{
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> rgba(texels * 4u);
    for (std::size_t i = 0; i < texels && i * 3u + 2 < rgb.size(); ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

MipLevels PlanMipLevels(bool wanted, std::span<const std::uint8_t> rgba, std::int32_t width, std::int32_t height,
                        bool coveragePreserving, double& seconds)
{
    MipLevels plan;
    if (!wanted)
        return plan;
    if (!coveragePreserving) {
        plan.generateOnGpu = true;
        return plan;
    }
    const auto start = std::chrono::steady_clock::now();
    plan.levels = BuildCoveragePreservingMipChain(rgba, static_cast<std::uint32_t>(width),
                                                  static_cast<std::uint32_t>(height), AlphaTest::FromReference(0.25f));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return plan;
}

}  // namespace

bool DecodeOzFile(const TextureDecodeRequest& request, std::span<const std::uint8_t> bytes,
                  const std::wstring& displayName, vaar::OzImage& image, std::int32_t& scale,
                  TextureDecodeResult& result)
{
    const std::int32_t marked = Upscale::ReadMarkedScale(bytes);
    const std::int32_t maxSide = marked * vaar::kOzMaxSide;
    bool decoded = false;
    if (request.isJpeg && marked > 1) {
        decoded = DecodeUpscaledJpeg(bytes, displayName, maxSide, image, result);
    } else if (request.isJpeg) {
        decoded = vaar::DecodeOzj(bytes, image, vaar::OzPixelFormat::Rgb);
        if (!decoded)
            AddError(result, L"OpenJpegTurbo: cannot decode %ls (%zu bytes)\r\n", displayName.c_str(), bytes.size());
    } else if (marked > 1) {
        decoded = DecodeUpscaledTga(bytes, displayName, maxSide, image, result);
    } else {
        decoded = vaar::DecodeOzt(bytes, image);
        if (!decoded) {
            const Ozt::Header header = Ozt::ReadHeader(bytes, maxSide, maxSide);
            if (header.status == Ozt::HeaderStatus::TooSmall)
                AddError(result, L"OpenTga: file too small %ls (%zu bytes)\r\n", displayName.c_str(), bytes.size());
            else
                AddError(result, L"OpenTga: cannot decode %ls (%zu bytes)\r\n", displayName.c_str(), bytes.size());
        }
    }
    if (decoded)
        scale = Upscale::ReadScale(bytes, image.width, image.height);
    return decoded;
}

DecodedTexture BuildDecodedTexture(const TextureDecodeRequest& request, vaar::OzImage&& image, std::int32_t scale,
                                   bool fromPack, TextureDecodeResult& result)
{
    const auto components = static_cast<std::size_t>(image.components);
    if (!request.keepPadding && image.sourceWidth >= 1 && image.sourceHeight >= 1 &&
        (image.sourceWidth != image.width || image.sourceHeight != image.height)) {
        const std::size_t rowBytes = static_cast<std::size_t>(image.sourceWidth) * components;
        const std::size_t stride = static_cast<std::size_t>(image.width) * components;
        std::vector<std::uint8_t> cropped(rowBytes * static_cast<std::size_t>(image.sourceHeight));
        for (std::int32_t y = 0; y < image.sourceHeight; ++y)
            std::copy_n(image.pixels.data() + static_cast<std::size_t>(y) * stride, rowBytes,
                        cropped.data() + static_cast<std::size_t>(y) * rowBytes);
        image.pixels = std::move(cropped);
        image.width = image.sourceWidth;
        image.height = image.sourceHeight;
    }

    DecodedTexture texture;
    texture.bitmap = std::make_unique<BITMAP_t>();
    BITMAP_t& bitmap = *texture.bitmap;
    bitmap.Index = request.index;
    bitmap.SetFileName(request.name);
    bitmap.Components = request.isJpeg ? 3 : 4;
    bitmap.RefCount = 1;
    bitmap.Width = static_cast<float>(image.width / scale);
    bitmap.Height = static_cast<float>(image.height / scale);
    bitmap.PixelData = std::move(image.pixels);
    bitmap.Pixels = bitmap.PixelData.data();

    if (!request.isJpeg) {
        bitmap.HasAlphaTestHoles = HasAlphaTestHoles(bitmap.PixelData, image.width, image.height, image.width);
        if (request.premultiplyAlpha)
            Render::RmlUi::PremultiplyAlpha(bitmap.PixelData.data(), bitmap.PixelData.size() / 4u);
    }

    std::int32_t uploadWidth = image.width;
    std::int32_t uploadHeight = image.height;
    if (request.keepPixels && scale > 1) {
        bitmap.PixelData = Upscale::ShrinkToOriginal(bitmap.PixelData, image.width, image.height, image.components, scale);
        bitmap.Pixels = bitmap.PixelData.data();
        uploadWidth /= scale;
        uploadHeight /= scale;
    }

    bitmap.TextureId = request.index;
    bitmap.IsWorldTexture = request.isWorldTexture;
    bitmap.RepeatWrap = request.wrap == Sprites::kWrapRepeat;
    bitmap.FromTexturePack = fromPack;

    bool wantMips = false;
    if (scale >= 2 && !request.keepPixels) {
        wantMips = true;
        bitmap.UpscaleFactor = static_cast<std::uint8_t>(scale);
    } else {
        bitmap.UpscaleFactor = 1;
        wantMips = request.isWorldTexture && request.wantMips;
    }

    if (request.isJpeg) {
        texture.pixels = PadRGBToRGBA(bitmap.PixelData, uploadWidth, uploadHeight);
        texture.mips = PlanMipLevels(wantMips, texture.pixels, uploadWidth, uploadHeight, false, result.mipSeconds);
    } else {
        texture.mips = PlanMipLevels(wantMips, bitmap.PixelData, uploadWidth, uploadHeight, true, result.mipSeconds);
    }
    texture.width = uploadWidth;
    texture.height = uploadHeight;
    return texture;
}

}  // namespace Render::Textures::Internal
