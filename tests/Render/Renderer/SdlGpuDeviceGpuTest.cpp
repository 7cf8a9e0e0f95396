#include <string>

#include <gtest/gtest.h>

#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;
using vaar::test::GpuRendererFixture;

class SdlGpuDeviceGpuTest : public GpuRendererFixture {};

TEST_F(SdlGpuDeviceGpuTest, StartsOnVulkanAndAnswersTheDeviceQueries)
{
    StopRenderer();
    vaar::test::RenderLogCapture log;
    if (!StartRenderer())
        return;
    vaar::IVaarRenderer& renderer = GetRenderer();
    EXPECT_NE(renderer.GetDevice(), nullptr);
    EXPECT_EQ(renderer.GetWindow(), Window());
    EXPECT_STREQ(renderer.GetGPUDriverName(), "vulkan");
    EXPECT_NE(renderer.GetTextEngine(), nullptr);
    EXPECT_EQ(log.Count("info", "SDL_gpu -- validation: disabled, requested backend: (SDL auto-pick)"), 1u)
        << log.Text();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- device driver: vulkan, shader format: spv"), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Enhanced lighting available for driver vulkan"), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Init complete"), 1u) << log.Text();
    // Every embedded module, the optional ones too, is accepted by the driver.
    EXPECT_EQ(log.Count("warning", "shader"), 0u) << log.Text();
    EXPECT_EQ(log.Count("error", "shader"), 0u) << log.Text();
    // Start-up builds no pipeline: frames build those they draw with.
    EXPECT_EQ(Render::SdlGpu::CountCachedPipelines().built, 0u);
    EXPECT_EQ(Render::SdlGpu::CountCachedPipelines().failed, 0u);

    EXPECT_FALSE(vaar::InitSDLGpuRenderer(Window(), "DejaVu Sans", "", 12, 16, 12)) << "already up";

    vaar::WaitForSDLGpuIdle();
    vaar::ShutdownSDLGpuRenderer();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Shutdown complete (0 frames presented)"), 1u) << log.Text();
    EXPECT_EQ(renderer.GetDevice(), nullptr);
    EXPECT_EQ(renderer.GetWindow(), nullptr);
    EXPECT_STREQ(renderer.GetGPUDriverName(), "unknown");
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- GetDevice() called before Init() or after Shutdown()"), 1u);

    // The window can be claimed again after a shutdown.
    ASSERT_TRUE(StartRenderer());
}

TEST_F(SdlGpuDeviceGpuTest, TheFirstPresentedFrameIsLoggedOnceWithItsDelay)
{
    StopRenderer();
    vaar::test::RenderLogCapture log;
    ASSERT_TRUE(StartRenderer());
    vaar::IVaarRenderer& renderer = GetRenderer();
    for (int frame = 0; frame < 3; ++frame) {
        renderer.BeginFrame();
        renderer.EndFrame();
    }
    EXPECT_EQ(log.Count("info", "SDL_gpu -- first frame presented "), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", " s after process start ("), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", " s after the GPU device was created"), 1u) << log.Text();
    EXPECT_EQ(log.Count("info", "pipeline(s) built on demand"), 0u) << "a cleared frame needs no pipeline";
    vaar::ShutdownSDLGpuRenderer();
    EXPECT_EQ(log.Count("info", "SDL_gpu -- Shutdown complete (3 frames presented)"), 1u) << log.Text();
}

struct BackendCase {
    const char* name;
    const char* backend;
    const char* requested;
    std::size_t fallbackWarnings;
};

class SdlGpuBackendGpuTest : public GpuRendererFixture, public ::testing::WithParamInterface<BackendCase> {};

TEST_P(SdlGpuBackendGpuTest, ConfiguredBackendOrSdlsOwnChoiceStartsTheRenderer)
{
    const BackendCase& c = GetParam();
    StopRenderer();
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

}  // namespace
