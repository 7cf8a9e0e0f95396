// Texture decoding: the wrapper decoders against the library call and the
// plain copy they wrap, and a load batch of generated textures on one
// decode thread against the default pool.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <turbojpeg.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/OzImage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSide = 256;
constexpr int kBatchTextures = 256;

/// A picture with detail in it, so that the JPEG is not trivial.
Bytes PictureRgb(int seed)
{
    Bytes rgb;
    rgb.reserve(static_cast<std::size_t>(kSide) * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double wave = std::sin((x + seed) * 0.11) * std::cos((y - seed) * 0.07);
            const auto noise = static_cast<std::uint8_t>((x * 31 + y * 17 + seed * 7) & 0x1F);
            rgb.push_back(static_cast<std::uint8_t>(128 + 100 * wave) ^ noise);
            rgb.push_back(static_cast<std::uint8_t>(x + seed));
            rgb.push_back(static_cast<std::uint8_t>(y * 2 - seed));
        }
    return rgb;
}

Bytes Ozj(int seed)
{
    const Bytes rgb = PictureRgb(seed);
    tjhandle handle = tjInitCompress();
    unsigned long size = tjBufSize(kSide, kSide, TJSAMP_420);
    Bytes jpeg(size);
    unsigned char* buffer = jpeg.data();
    tjCompress2(handle, rgb.data(), kSide, 0, kSide, TJPF_RGB, &buffer, &size, TJSAMP_420, 90, TJFLAG_NOREALLOC);
    tjDestroy(handle);
    jpeg.resize(size);
    Bytes file(24, 0);
    file.insert(file.end(), jpeg.begin(), jpeg.end());
    return file;
}

Bytes Ozt()
{
    Bytes file(22, 0);
    file[16] = kSide & 0xFF;
    file[17] = kSide >> 8;
    file[18] = kSide & 0xFF;
    file[19] = kSide >> 8;
    file[20] = 32;
    const Bytes rgb = PictureRgb(3);
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        file.insert(file.end(), {rgb[i + 2], rgb[i + 1], rgb[i], 200});
    return file;
}

const std::int64_t kDecodedRgbBytes = static_cast<std::int64_t>(kSide) * kSide * 3;

void BM_DecodeOzj(benchmark::State& state)
{
    const Bytes file = Ozj(1);
    for (auto _ : state) {
        vaar::OzImage image;
        benchmark::DoNotOptimize(vaar::DecodeOzj(file, image, vaar::OzPixelFormat::Rgb));
    }
    state.SetBytesProcessed(state.iterations() * kDecodedRgbBytes);
}
BENCHMARK(BM_DecodeOzj);

/// The library's decode of the same JPEG bytes alone: one handle, no
/// header read, no copy into a padded image.
void BM_TjDecompress2Alone(benchmark::State& state)
{
    const Bytes file = Ozj(1);
    tjhandle handle = tjInitDecompress();
    Bytes out(static_cast<std::size_t>(kDecodedRgbBytes));
    for (auto _ : state)
        benchmark::DoNotOptimize(tjDecompress2(handle, file.data() + 24, file.size() - 24, out.data(), kSide, 0, kSide,
                                               TJPF_RGB, TJFLAG_FASTDCT));
    tjDestroy(handle);
    state.SetBytesProcessed(state.iterations() * kDecodedRgbBytes);
}
BENCHMARK(BM_TjDecompress2Alone);

void BM_DecodeOzt(benchmark::State& state)
{
    const Bytes file = Ozt();
    for (auto _ : state) {
        vaar::OzImage image;
        benchmark::DoNotOptimize(vaar::DecodeOzt(file, image));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_DecodeOzt);

/// A copy of the same bytes into a fresh buffer: the floor for DecodeOzt.
void BM_CopyOztBytes(benchmark::State& state)
{
    const Bytes file = Ozt();
    for (auto _ : state) {
        Bytes copy(file.size());
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_CopyOztBytes);

/// A data root of generated wrapper files, the working folder and the
/// mounted content store while the batch benchmark runs.
class BatchRoot {
public:
    BatchRoot()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vaar-bench-textures.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_root = pattern;
        std::filesystem::create_directories(m_root / "Data/World41");
        for (int i = 0; i < kBatchTextures; ++i) {
            const Bytes file = Ozj(i);
            std::ofstream(m_root / ("Data/World41/Tile" + std::to_string(i) + ".OZJ"), std::ios::binary)
                .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
    }
    ~BatchRoot()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return m_root; }

private:
    std::filesystem::path m_root;
};

/// 256 textures of 256 x 256 through one load batch (no GPU: uploads are
/// skipped). Argument: decode threads, 0 for the default pool.
void BM_TextureBatch(benchmark::State& state)
{
    static BatchRoot root;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(root.Path());
    Content::Mount(root.Path());
    Render::Sprites::SetGpuUploadsSkipped(true);
    vaar::log::Get("render")->set_level(spdlog::level::warn);
    const auto threads = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        CGlobalBitmap table;
        table.BeginLoadBatch(threads);
        for (int i = 0; i < kBatchTextures; ++i)
            table.LoadImage(static_cast<std::uint32_t>(40000 + i), L"Data\\World41\\Tile" + std::to_wstring(i) + L".jpg",
                            9729, 10497);
        table.EndLoadBatch();
        if (table.GetNumberOfTexture() != kBatchTextures)
            state.SkipWithError("a texture did not load");
    }
    state.SetItemsProcessed(state.iterations() * kBatchTextures);
    vaar::log::Get("render")->set_level(spdlog::level::info);
    Render::Sprites::SetGpuUploadsSkipped(false);
    Content::Unmount();
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_TextureBatch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
