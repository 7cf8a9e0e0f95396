#include "Gameplay/CharacterStats/GuildMarks.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Gameplay::CharacterStats {

namespace {

constexpr int kMarkSide = 8;
constexpr int kEnlargedSide = 32;

bool Fits(std::span<const std::uint8_t> rgba, int width, int height)
{
    return width > 0 && height > 0 &&
           rgba.size() / 4 / static_cast<std::size_t>(width) >= static_cast<std::size_t>(height);
}

void Put(std::span<std::uint8_t> rgba, std::size_t pixel, const MarkRgba& colour)
{
    for (std::size_t c = 0; c < 4; ++c)
        rgba[pixel * 4 + c] = colour[c];
}

// The frame's colour of row i, worked out as one packed 0xAABBGGRR value so
// that a red above 255 (rows past 80 of a tall plate) carries into green as
// it always did.
MarkRgba FrameColour(int row)
{
    const auto red = static_cast<std::int32_t>(static_cast<float>(row) / 100.0f * 255.0f + 50.0f);
    const auto green = static_cast<std::int32_t>(static_cast<float>(row) / 100.0f * 160.0f + 50.0f);
    const std::uint32_t packed = static_cast<std::uint32_t>(green) * 256U + static_cast<std::uint32_t>(red) +
                                 0xFF000000U;
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24)};
}

MarkTextureServices LeastForms()
{
    MarkTextureServices s;
    s.findTexture = [](int bitmap) { return MarkTexture{static_cast<std::uint32_t>(bitmap), 0, 0, nullptr}; };
    s.commit = [](const MarkTexture&) {};
    s.guildMark = [](int) { return static_cast<const MarkIndices*>(nullptr); };
    return s;
}

}  // namespace

std::array<MarkRgba, 16> MarkPalette(bool transparentZero)
{
    return {{
        {0, 0, 0, static_cast<std::uint8_t>(transparentZero ? 0 : 128)},
        {0, 0, 0, 255},
        {128, 128, 128, 255},
        {255, 255, 255, 255},
        {255, 0, 0, 255},
        {255, 128, 0, 255},
        {255, 255, 0, 255},
        {128, 255, 0, 255},
        {0, 255, 0, 255},
        {0, 255, 128, 255},
        {0, 255, 255, 255},
        {0, 128, 255, 255},
        {0, 0, 255, 255},
        {128, 0, 255, 255},
        {255, 0, 255, 255},
        {255, 0, 128, 255},
    }};
}

bool PaintGuildMark(const MarkIndices& mark, bool transparentZero, std::span<std::uint8_t> rgba, int width,
                    int height)
{
    if (!Fits(rgba, width, height))
        return false;
    const std::array<MarkRgba, 16> palette = MarkPalette(transparentZero);
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const std::size_t at = static_cast<std::size_t>(i) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(j);
            if (at >= mark.size())
                return true;
            Put(rgba, at, palette[mark[at] & 0x0F]);
        }
    }
    return true;
}

bool PaintCastleMark(const MarkIndices& mark, bool transparentZero, std::span<std::uint8_t> rgba, int width,
                     int height)
{
    if (!Fits(rgba, width, height))
        return false;
    const std::array<MarkRgba, 16> palette = MarkPalette(transparentZero);
    const int top = height / 2 - kEnlargedSide / 2;
    const int left = width / 2 - kEnlargedSide / 2;
    for (int i = 0; i < height; ++i) {
        const MarkRgba frame = FrameColour(i);
        const auto grey = static_cast<std::uint8_t>(i);
        for (int k = 0; k < width; ++k) {
            const std::size_t at = static_cast<std::size_t>(i) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(k);
            const int markRow = i - top;
            const int markColumn = k - left;
            if (markRow >= 0 && markRow < kEnlargedSide && markColumn >= 0 && markColumn < kEnlargedSide) {
                const std::size_t cell = static_cast<std::size_t>(markRow / 4 * kMarkSide + markColumn / 4);
                Put(rgba, at, palette[mark[cell] & 0x0F]);
            } else if (k <= 2 || k >= width - 3 || i <= 9 || i >= height - 9) {
                Put(rgba, at, frame);
            } else {
                Put(rgba, at, {grey, grey, grey, 255});
            }
        }
    }
    return true;
}

MarkTextureServices& GetMarkTextureServices()
{
    static MarkTextureServices services = LeastForms();
    return services;
}

void ResetMarkTextureServices()
{
    GetMarkTextureServices() = LeastForms();
}

void CreateGuildMark(int index, bool transparentZero)
{
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kGuildMarkCount))
        return;
    MarkTextureServices& services = GetMarkTextureServices();
    const MarkTexture texture = services.findTexture(kGuildMarkTexture);
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("gameplay"), "[CreateGuildMark] BITMAP_GUILD not loaded (BitmapIndex={})",
                            texture.index);
        return;
    }
    const MarkIndices* mark = services.guildMark(index);
    if (mark == nullptr)
        return;
    const std::size_t bytes = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    if (PaintGuildMark(*mark, transparentZero, std::span(texture.pixels, bytes), texture.width, texture.height))
        services.commit(texture);
}

}  // namespace Gameplay::CharacterStats
