// Bitmaps put on the GPU through the uploader and drawn through the
// registry, checked at chosen pixels of the read-back frame (rows from the
// top).
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "GpuRendererFixture.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/FilteredSamplers.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/TextureRegistry.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::Near;
using vaar::test::PixelAt;
using vaar::test::Rgb;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBitmapSlot = 33002;

class BitmapUploadGpuTest : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vaar::IVaarRenderer& renderer = GetRenderer();
        renderer.DisableBlend();
        renderer.SetDepthTest(false);
        renderer.SetCullFace(false);
    }
    void TearDown() override
    {
        vaar::UnregisterTexture(kBitmapSlot);
        vaar::UnregisterSampler(kBitmapSlot);
        if (m_texture != nullptr)
            vaar::ReleaseBitmapTexture(GetRenderer().GetDevice(), m_texture);
        GpuRendererFixture::TearDown();
    }

    /// Uploads like the bitmap table does and registers the result.
    void UploadAndRegister(const std::vector<std::uint8_t>& pixels, int width, int height, SDL_GPUFilter filter,
                           bool generateMipmaps)
    {
        const auto result = vaar::UploadBitmapPixels(pixels, width, height, filter,
                                                     SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE, {}, generateMipmaps);
        ASSERT_NE(result.texture, nullptr) << result.stage << ": " << result.message;
        ASSERT_NE(result.sampler, nullptr);
        m_texture = result.texture;
        vaar::RegisterTexture(kBitmapSlot, result.texture);
        vaar::RegisterSampler(kBitmapSlot, result.sampler);
    }

    SDL_GPUTexture* m_texture = nullptr;
};

/// Rows [0, split) in `top`, the rest in `bottom`, RGBA.
std::vector<std::uint8_t> TwoBands(int width, int height, int split, Rgb top, Rgb bottom)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Rgb& color = y < split ? top : bottom;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            pixels[at] = static_cast<std::uint8_t>(color[0]);
            pixels[at + 1] = static_cast<std::uint8_t>(color[1]);
            pixels[at + 2] = static_cast<std::uint8_t>(color[2]);
            pixels[at + 3] = 255;
        }
    }
    return pixels;
}

TEST_F(BitmapUploadGpuTest, ABitmapStagedInTwoBatchesArrivesWhole)
{
    // 2048 rows of 2048 bytes fill one staging slot: the upload is cut in two
    // chunks submitted apart, and the colour change sits on the cut.
    const int width = 512;
    const int height = 4096;
    UploadAndRegister(TwoBands(width, height, 2048, {255, 0, 0}, {0, 255, 0}), width, height, SDL_GPU_FILTER_NEAREST,
                      false);
    const auto pixels = Frame([](vaar::IVaarRenderer& r) {
        const std::array<vaar::Vertex2D, 4> quad{{{0, 0, 0, 1, kWhite},
                                                  {64, 0, 1, 1, kWhite},
                                                  {64, 48, 1, 0, kWhite},
                                                  {0, 48, 0, 0, kWhite}}};
        r.RenderQuad2D(quad, kBitmapSlot);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 2), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 22), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 26), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 45), {0, 255, 0}));
}

TEST_F(BitmapUploadGpuTest, WorldDrawsSampleTheGeneratedMipChainThroughTheFilteredSampler)
{
    // A 64-texel checkerboard of black and white texels averages to grey in
    // its small mip levels; drawn over 8 x 6 pixels, only the filtered sampler
    // reads them.
    const int side = 64;
    std::vector<std::uint8_t> checker(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint8_t v = ((x + y) % 2) != 0 ? 255 : 0;
            const std::size_t at = (static_cast<std::size_t>(y) * side + x) * 4;
            checker[at] = checker[at + 1] = checker[at + 2] = v;
            checker[at + 3] = 255;
        }
    UploadAndRegister(checker, side, side, SDL_GPU_FILTER_NEAREST, true);
    vaar::SetTextureFilteringEnabled(true);
    vaar::RegisterFilteredSampler(kBitmapSlot, vaar::FilteredWorldSampler(true));

    const auto drawSmall = [](vaar::IVaarRenderer& r) {
        // Clip space: the quad covers 8 x 6 pixels at the window's centre.
        const float x0 = -0.125f;
        const float x1 = 0.125f;
        const float y0 = -0.125f;
        const float y1 = 0.125f;
        const std::array<vaar::Vertex3D, 4> quad{{{x0, y0, 0, 0, 0, 0, 0, 1, kWhite},
                                                  {x1, y0, 0, 0, 0, 0, 1, 1, kWhite},
                                                  {x1, y1, 0, 0, 0, 0, 1, 0, kWhite},
                                                  {x0, y1, 0, 0, 0, 0, 0, 0, kWhite}}};
        r.RenderQuad3D(quad, kBitmapSlot);
    };
    const auto filtered = Frame(drawSmall);
    const Rgb centre = PixelAt(filtered, 32, 24);
    EXPECT_GT(centre[0], 60) << "mip levels average black and white";
    EXPECT_LT(centre[0], 200);

    vaar::SetTextureFilteringEnabled(false);
    const auto plain = Frame(drawSmall);
    const Rgb texel = PixelAt(plain, 32, 24);
    EXPECT_TRUE(texel[0] < 10 || texel[0] > 245) << "the plain sampler reads single texels: " << texel[0];
}

}  // namespace
