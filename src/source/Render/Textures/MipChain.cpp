#include "Render/Textures/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Render::Textures {
namespace {

// Which texels of the pivot level pass first: the 4 x 4 Bayer matrix,
// indexed by (row mod 4) x 4 + (column mod 4).
constexpr std::array<std::uint8_t, 16> kDitherRank = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

std::size_t TexelCount(std::uint32_t width, std::uint32_t height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

/// The source span [first, last] of output index i along one side.
void SourceRange(std::uint32_t i, std::uint32_t outSize, std::uint32_t inSize, std::uint32_t& first,
                 std::uint32_t& last)
{
    if (inSize == 1) {
        first = last = 0;
        return;
    }
    first = 2 * i;
    last = i + 1 == outSize ? inSize - 1 : 2 * i + 1;
}

std::uint8_t Rescaled(std::uint8_t alpha, double scale, bool passes, std::uint8_t test)
{
    const long scaled = std::clamp(std::lround(static_cast<double>(alpha) * scale), 0L, 255L);
    if (passes)
        return static_cast<std::uint8_t>(std::max<long>(scaled, test));
    return static_cast<std::uint8_t>(std::min<long>(scaled, static_cast<long>(test) - 1));
}

}  // namespace

AlphaTest AlphaTest::FromReference(float reference)
{
    const float v = std::floor(reference * 255.0f);
    if (!(v >= 0.0f))
        return {0};
    return {static_cast<std::uint8_t>(v + 1.0f > 255.0f ? 255.0f : v + 1.0f)};
}

std::uint32_t CountMipLevels(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0)
        return 0;
    std::uint32_t levels = 1;
    for (std::uint32_t side = std::max(width, height); side > 1; side >>= 1)
        ++levels;
    return levels;
}

MipLevel DownsampleBox(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || pixels.size() < TexelCount(width, height) * 4u)
        return {};
    MipLevel level;
    level.width = width >= 4 ? width / 2 : 1;
    level.height = height >= 4 ? height / 2 : 1;
    level.pixels.resize(TexelCount(level.width, level.height) * 4u);
    for (std::uint32_t y = 0; y < level.height; ++y) {
        std::uint32_t firstRow = 0;
        std::uint32_t lastRow = 0;
        SourceRange(y, level.height, height, firstRow, lastRow);
        for (std::uint32_t x = 0; x < level.width; ++x) {
            std::uint32_t firstColumn = 0;
            std::uint32_t lastColumn = 0;
            SourceRange(x, level.width, width, firstColumn, lastColumn);
            std::array<std::uint32_t, 4> sum{};
            for (std::uint32_t row = firstRow; row <= lastRow; ++row)
                for (std::uint32_t column = firstColumn; column <= lastColumn; ++column)
                    for (std::size_t c = 0; c < 4; ++c)
                        sum[c] += pixels[(static_cast<std::size_t>(row) * width + column) * 4u + c];
            const std::uint32_t n = (lastRow - firstRow + 1) * (lastColumn - firstColumn + 1);
            std::uint8_t* out = level.pixels.data() + (static_cast<std::size_t>(y) * level.width + x) * 4u;
            for (std::size_t c = 0; c < 4; ++c)
                out[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return level;
}

std::vector<MipLevel> BuildMipChain(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height)
{
    const std::uint32_t levels = CountMipLevels(width, height);
    std::vector<MipLevel> chain;
    if (levels <= 1 || pixels.size() < TexelCount(width, height) * 4u)
        return chain;
    chain.reserve(levels - 1);
    chain.push_back(DownsampleBox(pixels, width, height));
    while (chain.size() < levels - 1) {
        const MipLevel& previous = chain.back();
        MipLevel next = DownsampleBox(previous.pixels, previous.width, previous.height);
        chain.push_back(std::move(next));
    }
    return chain;
}

float AlphaCoverage(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height, AlphaTest test)
{
    const std::size_t texels = TexelCount(width, height);
    if (texels == 0 || pixels.size() < texels * 4u)
        return 0.0f;
    std::size_t passing = 0;
    for (std::size_t i = 0; i < texels; ++i)
        passing += pixels[i * 4u + 3] >= test.value ? 1 : 0;
    return static_cast<float>(passing) / static_cast<float>(texels);
}

void PreserveAlphaCoverage(MipLevel& level, float targetCoverage, AlphaTest test)
{
    const std::size_t texels = TexelCount(level.width, level.height);
    if (texels == 0 || test.value == 0 || level.pixels.size() < texels * 4u)
        return;
    std::array<std::size_t, 256> histogram{};
    for (std::size_t i = 0; i < texels; ++i)
        ++histogram[level.pixels[i * 4u + 3]];
    std::size_t covered = 0;
    for (std::size_t a = test.value; a < 256; ++a)
        covered += histogram[a];
    const double target = std::clamp(static_cast<double>(targetCoverage), 0.0, 1.0);
    const std::size_t wanted =
        std::min(static_cast<std::size_t>(std::llround(static_cast<double>(texels) * target)), texels);
    if (covered == wanted)
        return;

    // The pivot level p: texels above it pass, below it fail, and r of those
    // at it pass; x is the alpha that the rescale maps onto the test.
    int pivot = -1;
    double x = 0.5;
    std::size_t remaining = 0;
    const auto nextLowerMidpoint = [&histogram](int value) {
        for (int lower = value - 1; lower >= 0; --lower) {
            if (histogram[static_cast<std::size_t>(lower)] != 0)
                return (static_cast<double>(value) + lower) / 2.0;
        }
        return static_cast<double>(value);
    };
    if (wanted == 0) {
        for (int a = 255; a >= 1; --a) {
            if (histogram[static_cast<std::size_t>(a)] != 0) {
                x = a + 0.5;
                break;
            }
        }
    } else if (histogram[255] > wanted) {
        pivot = 255;
        x = 255.0;
        remaining = wanted;
    } else if (histogram[255] == wanted) {
        pivot = 255;
        remaining = wanted;
        x = nextLowerMidpoint(255);
    } else {
        std::size_t above = histogram[255];
        for (int a = 254; a >= 0; --a) {
            const std::size_t count = histogram[static_cast<std::size_t>(a)];
            if (above + count >= wanted) {
                pivot = a;
                remaining = wanted - above;
                x = remaining < count ? static_cast<double>(a) : nextLowerMidpoint(a);
                break;
            }
            above += count;
        }
    }
    const double scale = x > 0.0 ? (static_cast<double>(test.value) - 0.5) / x : 1.0;

    int cut = 16;
    if (pivot >= 0 && remaining > 0) {
        std::array<std::size_t, 16> rankCounts{};
        for (std::uint32_t y = 0; y < level.height; ++y)
            for (std::uint32_t column = 0; column < level.width; ++column)
                if (level.pixels[(static_cast<std::size_t>(y) * level.width + column) * 4u + 3] == pivot)
                    ++rankCounts[kDitherRank[(y % 4) * 4 + column % 4]];
        cut = 0;
        while (cut < 16 && rankCounts[static_cast<std::size_t>(cut)] < remaining) {
            remaining -= rankCounts[static_cast<std::size_t>(cut)];
            ++cut;
        }
        if (cut == 16)
            remaining = 0;
    }

    for (std::uint32_t y = 0; y < level.height; ++y) {
        for (std::uint32_t column = 0; column < level.width; ++column) {
            std::uint8_t& alpha = level.pixels[(static_cast<std::size_t>(y) * level.width + column) * 4u + 3];
            bool passes = false;
            if (pivot >= 0 && alpha > pivot) {
                passes = true;
            } else if (pivot >= 0 && alpha == pivot) {
                const int rank = kDitherRank[(y % 4) * 4 + column % 4];
                if (rank < cut) {
                    passes = true;
                } else if (rank == cut && remaining > 0) {
                    passes = true;
                    --remaining;
                }
            }
            alpha = Rescaled(alpha, scale, passes, test.value);
        }
    }
}

std::vector<MipLevel> BuildCoveragePreservingMipChain(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                                      std::uint32_t height, AlphaTest test)
{
    std::vector<MipLevel> chain = BuildMipChain(pixels, width, height);
    if (chain.empty())
        return chain;
    const float coverage = AlphaCoverage(pixels, width, height, test);
    for (MipLevel& level : chain)
        PreserveAlphaCoverage(level, coverage, test);
    return chain;
}

bool HasAlphaTestHoles(std::span<const std::uint8_t> pixels, std::int32_t width, std::int32_t height,
                       std::int32_t rowLength)
{
    if (rowLength < width || width <= 0 || height <= 0)
        return false;
    const auto row = static_cast<std::size_t>(rowLength) * 4u;
    const std::size_t needed = static_cast<std::size_t>(height - 1) * row + static_cast<std::size_t>(width) * 4u;
    if (pixels.size() < needed)
        return false;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* line = pixels.data() + static_cast<std::size_t>(y) * row;
        for (std::int32_t x = 0; x < width; ++x)
            if (line[static_cast<std::size_t>(x) * 4u + 3] <= 63)
                return true;
    }
    return false;
}

}  // namespace Render::Textures
