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
        std::filesystem::current_path(path);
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
    Root();
    {
        std::ofstream out("Data/Fuzz.OZJ", std::ios::binary | std::ios::trunc);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, size);
    Decoders(bytes);
    OztReader(bytes);
    Upscale(bytes);
    LightMap(bytes);
    PackPaths(bytes);
    return 0;
}
