#include "Render/Renderer/FrameReadbackState.h"

#include <limits>
#include <vector>

#include <SDL3/SDL_gpu.h>
#include <gtest/gtest.h>

namespace {

using vaar::FramePixels;
using vaar::FrameReadbackState;
using vaar::PixelChannelOrder;

FramePixels OnePixel()
{
    FramePixels pixels;
    pixels.width = 1;
    pixels.height = 1;
    pixels.rgb = {1, 2, 3};
    return pixels;
}

TEST(FrameReadbackStateTest, SecondRequestIsRefusedUntilTheFrameIsConsumed)
{
    FrameReadbackState readback;
    EXPECT_TRUE(readback.Request());
    EXPECT_FALSE(readback.Request());
    readback.Complete(OnePixel());
    EXPECT_EQ(readback.state, FrameReadbackState::State::Ready);
    EXPECT_FALSE(readback.Request()) << "an unconsumed frame waits";
    const FramePixels frame = readback.Consume();
    EXPECT_EQ(frame.rgb, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(readback.Request());
}

TEST(FrameReadbackStateTest, ConsumeHandsTheFrameOverOnce)
{
    FrameReadbackState readback;
    EXPECT_TRUE(readback.Consume().rgb.empty()) << "nothing requested";
    ASSERT_TRUE(readback.Request());
    EXPECT_TRUE(readback.Consume().rgb.empty()) << "not delivered yet";
    EXPECT_TRUE(readback.IsPending());
    readback.Complete(OnePixel());
    EXPECT_EQ(readback.Consume().width, 1u);
    EXPECT_TRUE(readback.Consume().rgb.empty());
    EXPECT_EQ(readback.state, FrameReadbackState::State::Idle);
}

TEST(FrameReadbackStateTest, EmptyOrUnrequestedFramesAreNotTaken)
{
    FrameReadbackState readback;
    readback.Complete(OnePixel());
    EXPECT_EQ(readback.state, FrameReadbackState::State::Idle);
    ASSERT_TRUE(readback.Request());
    readback.Complete(FramePixels{});
    EXPECT_TRUE(readback.IsPending()) << "an empty frame leaves the request pending";
}

TEST(FrameReadbackStateTest, FailAndResetDropRequestAndFrame)
{
    FrameReadbackState readback;
    ASSERT_TRUE(readback.Request());
    readback.Fail();
    EXPECT_EQ(readback.state, FrameReadbackState::State::Idle);
    ASSERT_TRUE(readback.Request());
    readback.Complete(OnePixel());
    readback.Reset();
    EXPECT_EQ(readback.state, FrameReadbackState::State::Idle);
    EXPECT_TRUE(readback.pixels.rgb.empty());
}

TEST(FrameReadbackStateTest, ChannelOrderOfSwapchainFormats)
{
    EXPECT_EQ(vaar::GetSdlGpuPixelChannelOrder(SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM), PixelChannelOrder::Rgba);
    EXPECT_EQ(vaar::GetSdlGpuPixelChannelOrder(SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM_SRGB), PixelChannelOrder::Rgba);
    EXPECT_EQ(vaar::GetSdlGpuPixelChannelOrder(SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM), PixelChannelOrder::Bgra);
    EXPECT_EQ(vaar::GetSdlGpuPixelChannelOrder(SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM_SRGB), PixelChannelOrder::Bgra);
    EXPECT_FALSE(vaar::GetSdlGpuPixelChannelOrder(SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT));
    EXPECT_FALSE(vaar::GetSdlGpuPixelChannelOrder(SDL_GPU_TEXTUREFORMAT_R10G10B10A2_UNORM));
}

struct ConvertCase {
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t pitch;
    std::size_t byteCount;
    PixelChannelOrder order;
    bool flip;
    bool ok;
    std::vector<std::uint8_t> expected;
};

// Source texel (x, y) holds the bytes (10y + x, 100 + y, 200 + x, 255) so
// that every output byte tells where it came from; padding bytes are 0xEE.
std::vector<std::uint8_t> SourceBytes(std::uint32_t width, std::uint32_t height, std::uint32_t pitch, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count, 0xEE);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = std::size_t{y} * pitch + x * 4u;
            if (at + 3 < bytes.size()) {
                bytes[at] = static_cast<std::uint8_t>(10 * y + x);
                bytes[at + 1] = static_cast<std::uint8_t>(100 + y);
                bytes[at + 2] = static_cast<std::uint8_t>(200 + x);
                bytes[at + 3] = 255;
            }
        }
    }
    return bytes;
}

class ConvertToTopDownRgbTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertToTopDownRgbTest, ConvertsOrRefuses)
{
    const ConvertCase& c = GetParam();
    const auto bytes = SourceBytes(c.width, c.height, c.pitch, c.byteCount);
    FramePixels out;
    out.width = 77;
    out.rgb = {9};
    const bool ok = vaar::ConvertToTopDownRgb(bytes, c.width, c.height, c.pitch, c.order, c.flip, out);
    ASSERT_EQ(ok, c.ok);
    if (!ok) {
        EXPECT_EQ(out.width, 77u) << "left untouched";
        EXPECT_EQ(out.rgb, std::vector<std::uint8_t>{9});
        return;
    }
    EXPECT_EQ(out.width, c.width);
    EXPECT_EQ(out.height, c.height);
    EXPECT_EQ(out.rgb, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertToTopDownRgbTest,
    ::testing::Values(
        ConvertCase{"RgbaTwoByTwoPaddedRows", 2, 2, 12, 24, PixelChannelOrder::Rgba, false, true,
                    {0, 100, 200, 1, 100, 201, 10, 101, 200, 11, 101, 201}},
        ConvertCase{"BgraSwapsRedAndBlue", 2, 1, 8, 8, PixelChannelOrder::Bgra, false, true, {200, 100, 0, 201, 100, 1}},
        ConvertCase{"FlipReversesRows", 1, 2, 4, 8, PixelChannelOrder::Rgba, true, true, {10, 101, 200, 0, 100, 200}},
        ConvertCase{"OnePixelWithDownloadPitch", 1, 1, 256, 256, PixelChannelOrder::Rgba, false, true, {0, 100, 200}},
        ConvertCase{"ZeroWidth", 0, 1, 4, 4, PixelChannelOrder::Rgba, false, false, {}},
        ConvertCase{"ZeroHeight", 1, 0, 4, 4, PixelChannelOrder::Rgba, false, false, {}},
        ConvertCase{"PitchBelowRow", 2, 1, 7, 8, PixelChannelOrder::Rgba, false, false, {}},
        ConvertCase{"TooFewBytes", 2, 2, 8, 15, PixelChannelOrder::Rgba, false, false, {}},
        ConvertCase{"UnknownOrder", 1, 1, 4, 4, static_cast<PixelChannelOrder>(7), false, false, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FrameReadbackPitchTest, RowsArePaddedTo256AndOversizedDownloadsRefused)
{
    EXPECT_EQ(vaar::FrameReadbackPitch(1, 1), 256u);
    EXPECT_EQ(vaar::FrameReadbackPitch(64, 1), 256u);
    EXPECT_EQ(vaar::FrameReadbackPitch(65, 1), 512u);
    EXPECT_EQ(vaar::FrameReadbackPitch(1280, 720), 5120u);
    EXPECT_FALSE(vaar::FrameReadbackPitch(0, 10));
    EXPECT_FALSE(vaar::FrameReadbackPitch(10, 0));
    EXPECT_FALSE(vaar::FrameReadbackPitch(65536, 65536)) << "4 GiB does not fit 32 bits";
    EXPECT_FALSE(vaar::FrameReadbackPitch(std::numeric_limits<std::uint32_t>::max(), 1));
}

}  // namespace
