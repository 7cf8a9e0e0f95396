// The renderer on SDL's offscreen video driver: a program of its own, since
// SDL fixes its video driver for the whole process at SDL_Init and the
// other GPU tests need a real (Xvfb) window.
#include <cstdlib>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;

TEST(SdlGpuHeadlessGpuTest, WindowWithoutASwapchainMakesInitFailWithTheReason)
{
    // SDL's offscreen video driver has no surface that Vulkan can present to,
    // so this is a device that cannot serve the window: Init must refuse,
    // leave nothing behind and say why.
    ASSERT_STREQ(std::getenv("SDL_VIDEO_DRIVER"), "offscreen");
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("renderer test", 64, 48, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        vaar::test::RenderLogCapture log;
        EXPECT_FALSE(vaar::InitSDLGpuRenderer(window, "DejaVu Sans", "", 12, 16, 12));
        const bool reasonLogged = log.Count("error", "SDL_gpu -- SDL_ClaimWindowForGPUDevice failed: ") == 1 ||
                                  log.Count("error", "SDL_gpu -- device creation failed: ") == 1;
        EXPECT_TRUE(reasonLogged) << log.Text();
        EXPECT_EQ(GetRenderer().GetWindow(), nullptr);
        EXPECT_STREQ(GetRenderer().GetGPUDriverName(), "unknown");
        GetRenderer().BeginFrame();
        EXPECT_FALSE(GetRenderer().IsFrameActive());
        GetRenderer().EndFrame();
    }
    vaar::ShutdownSDLGpuRenderer();
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
