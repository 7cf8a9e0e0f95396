#include <cstring>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "GpuWindowFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::GpuWindowFixture;

class SdlGpuDeviceGpuTest : public GpuWindowFixture {};

TEST_F(SdlGpuDeviceGpuTest, StartsOnVulkanAndAnswersTheDeviceQueries)
{
    vaar::test::RenderLogCapture log;
    if (!StartRenderer())
        return;
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_NE(renderer.GetDevice(), nullptr);
    EXPECT_EQ(renderer.GetWindow(), m_window);
    EXPECT_STREQ(renderer.GetGPUDriverName(), "vulkan");
    EXPECT_NE(renderer.GetTextEngine(), nullptr);
    EXPECT_EQ(log.Count("info", "SDL_gpu -- validation: disabled, requested backend: (SDL auto-pick)"), 1u)
        << log.Text();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- device driver: vulkan, shader format: spv"), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Init complete"), 1u) << log.Text();
    // Every embedded module, the optional ones too, is accepted by the driver.
    EXPECT_EQ(log.Count("warning", "shader"), 0u) << log.Text();
    EXPECT_EQ(log.Count("error", "shader"), 0u) << log.Text();

    EXPECT_FALSE(vaar::InitSDLGpuRenderer(m_window, "DejaVu Sans", "", 12, 16, 12)) << "already up";

    vaar::WaitForSDLGpuIdle();
    vaar::ShutdownSDLGpuRenderer();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Shutdown complete"), 1u);
    EXPECT_EQ(renderer.GetDevice(), nullptr);
    EXPECT_EQ(renderer.GetWindow(), nullptr);
    EXPECT_STREQ(renderer.GetGPUDriverName(), "unknown");
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- GetDevice() called before Init() or after Shutdown()"), 1u);

    // The window can be claimed again after a shutdown.
    ASSERT_TRUE(StartRenderer());
}

struct BackendCase {
    const char* name;
    const char* backend;
    const char* requested;
    std::size_t fallbackWarnings;
};

class SdlGpuBackendGpuTest : public GpuWindowFixture, public ::testing::WithParamInterface<BackendCase> {};

TEST_P(SdlGpuBackendGpuTest, ConfiguredBackendOrSdlsOwnChoiceStartsTheRenderer)
{
    const BackendCase& c = GetParam();
    vaar::test::RenderLogCapture log;
    if (!StartRenderer(c.backend))
        return;
    EXPECT_EQ(log.Count("info", std::string("requested backend: ") + c.requested), 1u) << log.Text();
    EXPECT_EQ(log.Count("warning", "device creation failed"), c.fallbackWarnings) << log.Text();
    EXPECT_STREQ(GetRenderer().GetGPUDriverName(), "vulkan");
}

INSTANTIATE_TEST_SUITE_P(Backends, SdlGpuBackendGpuTest,
                         ::testing::Values(BackendCase{"Empty", "", "(SDL auto-pick)", 0},
                                           BackendCase{"Default", "default", "(SDL auto-pick)", 0},
                                           BackendCase{"Vulkan", "vulkan", "vulkan", 0},
                                           BackendCase{"Unknown", "nosuchdriver", "nosuchdriver", 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlGpuDeviceGpuTest, VSyncCanBeTurnedOffAndOnAgain)
{
    if (!StartRenderer())
        return;
    vaar::IVaarRenderer& renderer = GetRenderer();
    ASSERT_TRUE(renderer.CanTurnOffVSync()) << "lavapipe offers immediate presentation";
    EXPECT_TRUE(renderer.SetVSyncEnabled(false));
    renderer.BeginFrame();
    EXPECT_TRUE(renderer.IsFrameActive());
    renderer.EndFrame();
    EXPECT_TRUE(renderer.SetVSyncEnabled(true));
    renderer.BeginFrame();
    EXPECT_TRUE(renderer.IsFrameActive());
    renderer.EndFrame();
}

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
