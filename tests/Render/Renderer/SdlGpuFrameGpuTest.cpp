#include <cstdlib>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Core/Platform/Quit.h"
#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::GpuRendererFixture;

class SdlGpuFrameGpuTest : public GpuRendererFixture {
protected:
    /// Draws one frame cleared to (r, g, b) and reads it back.
    vaar::FramePixels ClearedFrame(float r, float g, float b)
    {
        GetRenderer().SetClearColor(r, g, b, 1.0f);
        const vaar::FramePixels pixels = Frame([](vaar::IVaarRenderer& renderer) { renderer.ClearScreen(); });
        EXPECT_FALSE(GetRenderer().IsFrameActive());
        return pixels;
    }
};

void ExpectEveryPixel(const vaar::FramePixels& pixels, int r, int g, int b)
{
    ASSERT_EQ(pixels.rgb.size(), std::size_t{pixels.width} * pixels.height * 3u);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < pixels.rgb.size(); i += 3) {
        if (std::abs(pixels.rgb[i] - r) > 1 || std::abs(pixels.rgb[i + 1] - g) > 1 || std::abs(pixels.rgb[i + 2] - b) > 1)
            ++wrong;
    }
    EXPECT_EQ(wrong, 0u) << "expected (" << r << ", " << g << ", " << b << "), first pixel ("
                         << int{pixels.rgb[0]} << ", " << int{pixels.rgb[1]} << ", " << int{pixels.rgb[2]} << ")";
}

bool AcquireNoImage(SDL_GPUCommandBuffer*, SDL_Window*, SDL_GPUTexture** texture, Uint32* width, Uint32* height)
{
    // What SDL answers for a minimised window: success, but no image.
    *texture = nullptr;
    *width = 0;
    *height = 0;
    return true;
}

bool AcquireFails(SDL_GPUCommandBuffer*, SDL_Window*, SDL_GPUTexture** texture, Uint32*, Uint32*)
{
    *texture = nullptr;
    return SDL_SetError("swapchain out of date");
}

TEST_F(SdlGpuFrameGpuTest, ClearsTheFrameToTheClearColourAndReadsItBack)
{
    vaar::test::RenderLogCapture log;
    const vaar::FramePixels orange = ClearedFrame(1.0f, 0.2f, 0.0f);
    EXPECT_EQ(orange.width, static_cast<std::uint32_t>(kWidth));
    EXPECT_EQ(orange.height, static_cast<std::uint32_t>(kHeight));
    ExpectEveryPixel(orange, 255, 51, 0);

    // A second frame shows its own colour, not a stale picture.
    const vaar::FramePixels blue = ClearedFrame(0.0f, 0.0f, 1.0f);
    ExpectEveryPixel(blue, 0, 0, 255);
    vaar::FramePixels again;
    EXPECT_FALSE(GetRenderer().ConsumeFramePixels(again)) << "a frame is handed over once";
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();
}

TEST_F(SdlGpuFrameGpuTest, FramesWithoutASwapchainImageAreSkippedQuietly)
{
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    renderer.SetClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(renderer.RequestFramePixels());
    vaar::test::SetAcquireForTests(AcquireNoImage);
    for (int frame = 0; frame < 3; ++frame) {
        renderer.BeginFrame();
        EXPECT_FALSE(renderer.IsFrameActive());
        EXPECT_EQ(renderer.GetFrameGpuContext().commandBuffer, nullptr) << "the command buffer was cancelled";
        renderer.EndFrame();
    }
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();
    EXPECT_EQ(log.Count("warning", ""), 0u) << log.Text();

    // The read-back waited for a frame that really draws.
    vaar::test::RestoreAcquire();
    renderer.BeginFrame();
    ASSERT_TRUE(renderer.IsFrameActive());
    renderer.EndFrame();
    vaar::FramePixels pixels;
    ASSERT_TRUE(renderer.ConsumeFramePixels(pixels));
    ExpectEveryPixel(pixels, 0, 255, 0);
}

TEST_F(SdlGpuFrameGpuTest, FailedAcquisitionRebuildsTheSwapchainAtTheNextFrame)
{
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    ASSERT_TRUE(renderer.RequestFramePixels());
    vaar::test::SetAcquireForTests(AcquireFails);
    renderer.BeginFrame();
    EXPECT_FALSE(renderer.IsFrameActive());
    renderer.EndFrame();
    EXPECT_EQ(log.Count("error", "SDL_gpu -- SDL_WaitAndAcquireGPUSwapchainTexture failed: swapchain out of date"), 1u)
        << log.Text();
    vaar::FramePixels pixels;
    EXPECT_FALSE(renderer.ConsumeFramePixels(pixels)) << "the pending read-back failed";
    EXPECT_TRUE(renderer.RequestFramePixels()) << "and left the state idle";

    vaar::test::RestoreAcquire();
    renderer.SetClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    renderer.BeginFrame();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- swapchain recovered (window released and claimed again)"), 1u)
        << log.Text();
    ASSERT_TRUE(renderer.IsFrameActive());
    renderer.EndFrame();
    ASSERT_TRUE(renderer.ConsumeFramePixels(pixels));
    ExpectEveryPixel(pixels, 255, 255, 255);
}

TEST_F(SdlGpuFrameGpuTest, SwapchainThatNeverRecoversEndsTheGameThroughAQuitEvent)
{
    Core::Platform::ResetQuitRequestForTests();
    SDL_FlushEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST);
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    vaar::test::SetAcquireForTests(AcquireFails);
    // One failed acquisition, then five rebuilds that each fail to acquire.
    for (int frame = 0; frame < 6; ++frame) {
        renderer.BeginFrame();
        renderer.EndFrame();
    }
    EXPECT_EQ(log.Count("info", "swapchain recovered"), 5u) << log.Text();
    EXPECT_FALSE(Core::Platform::QuitRequested());

    renderer.BeginFrame();
    renderer.EndFrame();
    EXPECT_EQ(log.Count("error", "SDL_gpu -- the GPU device was lost: the swapchain was rebuilt 5 times without a "
                                 "frame; closing the game"),
              1u)
        << log.Text();
    EXPECT_TRUE(Core::Platform::QuitRequested());
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_EVENT_QUIT, SDL_EVENT_QUIT), 1);

    // The loss is for good: even a working swapchain opens no more frames.
    vaar::test::RestoreAcquire();
    renderer.BeginFrame();
    EXPECT_FALSE(renderer.IsFrameActive());
    renderer.EndFrame();
    Core::Platform::ResetQuitRequestForTests();
}

TEST_F(SdlGpuFrameGpuTest, BeginFrameInsideAnOpenFrameKeepsTheOpenOne)
{
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(renderer.RequestFramePixels());
    renderer.BeginFrame();
    renderer.BeginFrame();
    EXPECT_TRUE(renderer.IsFrameActive());
    EXPECT_EQ(log.Count("error", "SDL_gpu -- BeginFrame inside an open frame; keeping the open one (frame protocol "
                                 "violation #1)"),
              1u)
        << log.Text();
    renderer.EndFrame();
    vaar::FramePixels pixels;
    ASSERT_TRUE(renderer.ConsumeFramePixels(pixels));
    ExpectEveryPixel(pixels, 0, 0, 255);
}

TEST_F(SdlGpuFrameGpuTest, EndFrameWithoutBeginFrameIsAProtocolViolation)
{
    vaar::test::RenderLogCapture log;
    GetRenderer().EndFrame();
    EXPECT_EQ(log.Count("error", "SDL_gpu -- EndFrame with no BeginFrame before it (frame protocol violation #1)"), 1u)
        << log.Text();
}

TEST_F(SdlGpuFrameGpuTest, NextFrameFollowsAResizedWindow)
{
    ASSERT_TRUE(SDL_SetWindowSize(Window(), 96, 80));
    SDL_SyncWindow(Window());
    SDL_PumpEvents();
    const vaar::FramePixels pixels = ClearedFrame(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(pixels.width, 96u);
    EXPECT_EQ(pixels.height, 80u);
    ExpectEveryPixel(pixels, 0, 255, 255);
    EXPECT_EQ(GetRenderer().GetCachedWindowHeight(), 80);
}

TEST_F(SdlGpuFrameGpuTest, FrameCallbacksRunInsideEndFrameWithTheFrameContext)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    std::vector<std::string> calls;
    vaar::FrameGpuContext seen;
    renderer.SetOffscreenRenderCallback([&] {
        calls.push_back("offscreen");
        EXPECT_TRUE(GetRenderer().IsFrameActive()) << "offscreen work still records";
    });
    renderer.SetPreSubmitCallback([&] {
        calls.push_back("pre-submit");
        seen = GetRenderer().GetFrameGpuContext();
        EXPECT_FALSE(GetRenderer().IsFrameActive());
    });
    renderer.SetPostRmlUiCallback([&] {
        calls.push_back("post-ui");
        EXPECT_TRUE(GetRenderer().IsFrameActive()) << "late 2D drawing records";
    });
    renderer.BeginFrame();
    renderer.EndFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"offscreen", "pre-submit", "post-ui"}));
    EXPECT_NE(seen.commandBuffer, nullptr);
    EXPECT_NE(seen.target, nullptr);
    EXPECT_EQ(seen.width, static_cast<std::uint32_t>(kWidth));
    EXPECT_EQ(seen.height, static_cast<std::uint32_t>(kHeight));
    EXPECT_EQ(GetRenderer().GetFrameGpuContext().commandBuffer, nullptr) << "outside a frame";

    // Empty functions remove the callbacks.
    renderer.SetOffscreenRenderCallback({});
    renderer.SetPreSubmitCallback({});
    renderer.SetPostRmlUiCallback({});
    calls.clear();
    renderer.BeginFrame();
    renderer.EndFrame();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
