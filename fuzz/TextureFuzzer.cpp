// Feeds arbitrary bytes through the texture readers: the two wrapper
// decoders, the OZT header reader and pixel copy, the upscale functions, the
// light-map reader OpenJpegBuffer and the texture pack's path helpers. None
// may crash, read or write out of bounds, or break its own promises (a
// failed decode leaves the image alone; a decoded image has the size it
// says).
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/Internal/TurboJpeg.h"
#include "Render/Textures/OzImage.h"
#include "Render/Textures/OztReader.h"
#include "Render/Textures/TexturePack.h"
#include "Render/Textures/Upscale.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

/// A data root for the light-map reader and a small texture pack.
struct FuzzRoot {
    FuzzRoot()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vaar-fuzz-textures.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
        for (const char* file : {"Data/TexturePacks/P/Player/Skin.OZJ", "Data/TexturePacks/P/Effect/a.ozt"}) {
            std::filesystem::create_directories((path / file).parent_path());
            std::ofstream(path / file) << "x";
        }
        std::filesystem::create_directories(path / "Data");
        // The store reads below its root; the working folder stays where
        // libFuzzer keeps its corpus.
        Content::Mount(path);
        pack = Render::Textures::TexturePackFiles::List("Data/TexturePacks/P");
        vaar::log::Get("render")->set_level(spdlog::level::off);
    }
    std::filesystem::path path;
    Render::Textures::TexturePackFiles pack;
};

FuzzRoot& Root()
{
    static FuzzRoot root;
    return root;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void Decoders(Bytes data)
{
    for (const auto format : {vaar::OzPixelFormat::Rgb, vaar::OzPixelFormat::Rgba}) {
        vaar::OzImage image;
        image.width = -7;
        if (vaar::DecodeOzj(data, image, format)) {
            Check(image.pixels.size() ==
                  static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                      static_cast<std::size_t>(image.components));
            Check(image.sourceWidth <= image.width && image.sourceHeight <= image.height);
        } else {
            Check(image.width == -7 && image.pixels.empty());
        }
    }
    vaar::OzImage image;
    if (vaar::DecodeOzt(data, image))
        Check(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u);
    else
        Check(image.pixels.empty());
}

void OztReader(Bytes data)
{
    const std::int32_t limit = data.empty() ? 1 : 1 + data[0] % 64;
    const auto header = Render::Textures::Ozt::ReadHeader(data, limit, limit);
    const std::int32_t width = header.status == Render::Textures::Ozt::HeaderStatus::Readable ? header.width : 4;
    const std::int32_t height = header.status == Render::Textures::Ozt::HeaderStatus::Readable ? header.height : 4;
    const std::int32_t destinationWidth = width + (data.size() > 1 ? data[1] % 3 : 0) - 1;
    std::vector<std::uint8_t> destination(static_cast<std::size_t>(std::max(destinationWidth, 0)) *
                                          static_cast<std::size_t>(height) * 4u);
    Render::Textures::Ozt::CopyPixels(data, header, destination, destinationWidth);
}

void Upscale(Bytes data)
{
    namespace Up = Render::Textures::Upscale;
    const std::int32_t scale = Up::ReadMarkedScale(data);
    Check(scale == 1 || scale == 2 || scale == 4);
    if (data.size() < 4)
        return;
    const std::int32_t width = data[0] % 16;
    const std::int32_t height = data[1] % 16;
    const std::int32_t components = data[2] % 5;
    (void)Up::ReadScale(data, width, height);
    const auto out = Up::ShrinkToOriginal(data.subspan(4), width, height, components, static_cast<std::int8_t>(data[3]));
    Check(out.size() <= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
}

void LightMap(Bytes data)
{
    {
        std::ofstream out(Root().path / "Data/Fuzz.OZJ", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    std::vector<float> destination(static_cast<std::size_t>(64) * 64 * 3, -1.0f);
    if (!OpenJpegBuffer(L"Fuzz.jpg", destination)) {
        for (const float value : destination)
            Check(value == -1.0f);
    }
}

void PackPaths(Bytes data)
{
    // Raw wide characters, surrogates and values past U+10FFFF included.
    std::wstring path(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(path.data(), data.data(), path.size() * sizeof(wchar_t));
    std::wstring narrow(data.begin(), data.end());
    for (const std::wstring& text : {path, narrow}) {
        std::wstring_view rest = text;
        while (!rest.empty()) {
            const std::size_t before = rest.size();
            (void)Render::Textures::AssetPath::TakeComponent(rest);
            Check(rest.size() < before);
        }
        (void)Render::Textures::AssetPath::InDataFolder(text);
        (void)Render::Textures::IsWorldTexturePath(text);
        (void)Render::Textures::TexturePack::IsValidName(text);
        (void)Render::Textures::TexturePack::SameName(text, narrow);
        (void)Root().pack.Find(text);
    }
    (void)Render::Textures::TexturePackFiles::Key(std::string(data.begin(), data.end()));
}

/// Random bytes seldom make a JPEG or a TGA header: an input that starts with
/// 'W' instead describes a small valid wrapper (kind, size, upscale mark) and
/// where to flip its bytes, so that the decoders' deeper paths are reached.
std::vector<std::uint8_t> MutatedWrapper(Bytes data)
{
    if (data.size() < 5 || data[0] != 'W')
        return {};
    const bool jpeg = (data[1] & 1) != 0;
    const int width = 1 + data[2] % 48;
    const int height = 1 + data[3] % 48;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 37 + data[4]);
    std::vector<std::uint8_t> file(jpeg ? 24 : 4, 0);
    if ((data[1] & 2) != 0)
        file = jpeg ? std::vector<std::uint8_t>{'V', 'A', 'X', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                    : std::vector<std::uint8_t>{'V', 'A', 'X', 4};
    if (jpeg) {
        pixels.resize(pixels.size() / 4 * 3);
        const auto encoded = Render::Textures::Internal::CompressRgb(pixels, width, height, 50 + data[4] % 50, false);
        if (!encoded)
            return {};
        file.insert(file.end(), encoded->begin(), encoded->end());
    } else {
        const std::uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(width), 0,
                                         static_cast<std::uint8_t>(height), 0, 32, 8};
        file.insert(file.end(), std::begin(header), std::end(header));
        file.insert(file.end(), pixels.begin(), pixels.end());
    }
    // The rest of the input: (position, value) pairs written into the file.
    for (std::size_t i = 5; i + 2 < data.size(); i += 3) {
        const std::size_t at = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % file.size();
        file[at] = data[i + 2];
    }
    if ((data[1] & 4) != 0)
        file.resize(file.size() - (data[2] % file.size()));
    return file;
}

void FuzzOne(Bytes bytes)
{
    Decoders(bytes);
    OztReader(bytes);
    Upscale(bytes);
    LightMap(bytes);
    PackPaths(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, size);
    FuzzOne(bytes);
    const std::vector<std::uint8_t> wrapper = MutatedWrapper(bytes);
    if (!wrapper.empty())
        FuzzOne(wrapper);
    return 0;
}
