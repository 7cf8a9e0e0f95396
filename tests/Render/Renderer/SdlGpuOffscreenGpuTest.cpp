// Offscreen captures, render targets and the frame capture, drawn on the GPU
// and checked at chosen pixels of the read-back frame (rows from the top).
#include <array>

#include <gtest/gtest.h>

#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/TextureRegistry.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::Near;
using vaar::test::PixelAt;
using vaar::test::Quad2D;

constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

class SdlGpuOffscreenGpuTest : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vaar::IVaarRenderer& renderer = GetRenderer();
        renderer.SetBlendMode(vaar::BlendMode::Alpha);
        renderer.SetDepthTest(false);
        renderer.SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    }
};

TEST_F(SdlGpuOffscreenGpuTest, CapturedDrawsLandInTheCaptureAndNotInTheFrame)
{
    vaar::test::RenderLogCapture log;
    std::uint32_t capture = 0;
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        capture = r.BeginOffscreenCapture(0, 16, 12);
        ASSERT_GE(capture, vaar::kFirstOwnedTextureId);
        // The window's top-left quarter (32 x 24, y from the top) maps onto the
        // whole capture: its left half red, right half green.
        r.SetOffscreen2DRect(0, 0, 32, 24);
        r.RenderQuad2D(Quad2D(0, 24, 16, 48, kRed), 0);
        r.RenderQuad2D(Quad2D(16, 24, 32, 48, kGreen), 0);
        r.EndOffscreenCapture();
        // The capture drawn over the window's bottom-right quarter.
        r.RenderQuad2D(Quad2D(32, 0, 64, 24, kWhite), capture);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 8, 6), {0, 0, 255})) << "captured draws stay out of the frame";
    EXPECT_TRUE(Near(PixelAt(pixels, 36, 36), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 60, 36), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 8, 36), {0, 0, 255}));
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();

    // Same id and size in a later frame: the texture is kept.
    SDL_GPUTexture* texture = vaar::LookupTexture(capture);
    (void)Frame([&](vaar::IVaarRenderer& r) {
        EXPECT_EQ(r.BeginOffscreenCapture(capture, 16, 12), capture);
        r.EndOffscreenCapture();
    });
    EXPECT_EQ(vaar::LookupTexture(capture), texture);
    GetRenderer().ReleaseTexture(capture);
}

TEST_F(SdlGpuOffscreenGpuTest, RenderTargetsStartTransparentAndOtherCapturesDarkGrey)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    const std::uint32_t target = renderer.CreateRenderTarget(8, 8);
    ASSERT_NE(target, 0u);
    std::uint32_t plain = 0;
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        EXPECT_EQ(r.BeginOffscreenCapture(target, 8, 8), target);
        r.EndOffscreenCapture();
        plain = r.BeginOffscreenCapture(0, 8, 8);
        r.EndOffscreenCapture();
        r.RenderQuad2D(Quad2D(0, 0, 32, 48, kWhite), target);
        r.RenderQuad2D(Quad2D(32, 0, 64, 48, kWhite), plain);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 16, 24), {0, 0, 255})) << "transparent over the clear colour";
    EXPECT_TRUE(Near(PixelAt(pixels, 48, 24), {26, 26, 31}));

    // A released target stays for its frame and is gone after the next begin.
    renderer.ReleaseRenderTarget(0);
    renderer.ReleaseRenderTarget(target);
    EXPECT_TRUE(renderer.IsTextureRegistered(target));
    (void)Frame([](vaar::IVaarRenderer&) {});
    EXPECT_FALSE(renderer.IsTextureRegistered(target));
    renderer.ReleaseTexture(plain);
}

TEST_F(SdlGpuOffscreenGpuTest, CapturesDoNotNestAndNeedAFrame)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    vaar::test::RenderLogCapture log;
    EXPECT_EQ(renderer.BeginOffscreenCapture(0, 8, 8), 0u);
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- BeginOffscreenCapture precondition failed: device=true "
                                   "frameActive=false w=8 h=8"),
              1u)
        << log.Text();
    std::uint32_t first = 0;
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        EXPECT_EQ(r.BeginOffscreenCapture(0, 0, 8), 0u);
        first = r.BeginOffscreenCapture(0, 8, 8);
        ASSERT_NE(first, 0u);
        EXPECT_EQ(r.BeginOffscreenCapture(0, 8, 8), 0u);
        r.RenderQuad2D(Quad2D(0, 0, 64, 48, kRed), 0);
        r.EndOffscreenCapture();
        r.EndOffscreenCapture();  // nothing open: nothing happens
    });
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- BeginOffscreenCapture called while another is still open"), 1u);
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 24), {0, 0, 255})) << "the red quad went to the first capture";
    renderer.ReleaseTexture(first);
}

TEST_F(SdlGpuOffscreenGpuTest, AFrameCapturedIntoATextureCanBeDrawnLater)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_EQ(renderer.CaptureFrameTexture(0), 0u) << "outside a frame nothing is captured";
    std::uint32_t captured = 0;
    (void)Frame([&](vaar::IVaarRenderer& r) {
        captured = r.CaptureFrameTexture(0);
        r.RenderQuad2D(Quad2D(0, 24, 64, 48, kRed), 0);
    });
    ASSERT_NE(captured, 0u);
    const auto pixels = Frame([&](vaar::IVaarRenderer& r) {
        EXPECT_EQ(r.CaptureFrameTexture(captured), captured) << "the same size keeps the texture";
        r.RenderQuad2D(Quad2D(0, 0, 64, 48, kWhite), captured);
    });
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 6), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, 32, 40), {0, 0, 255}));
    renderer.ReleaseTexture(captured);
}

TEST(Offscreen2DRectProjectionTest, MapsTheWindowRectangleOntoClipSpace)
{
    // Window 100 high; the rectangle x 10..50, y 20..40 from the top is
    // y 60..80 from the bottom.
    const vaar::Matrix4 m = Render::SdlGpu::Offscreen2DRectProjection(10, 20, 40, 20, 100);
    const auto clip = [&m](float x, float y) {
        return std::array<float, 2>{m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]};
    };
    EXPECT_FLOAT_EQ(clip(10, 60)[0], -1.0f);
    EXPECT_FLOAT_EQ(clip(10, 60)[1], -1.0f);
    EXPECT_FLOAT_EQ(clip(50, 80)[0], 1.0f);
    EXPECT_FLOAT_EQ(clip(50, 80)[1], 1.0f);
    EXPECT_FLOAT_EQ(m[10], -0.5f);
    EXPECT_FLOAT_EQ(m[14], 0.5f);
}

}  // namespace
