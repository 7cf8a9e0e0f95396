#include "Render/Renderer/RendererAccess.h"

#include <gtest/gtest.h>

#include "MinimalRenderer.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"
#include "RenderLogCapture.h"

namespace {

class RendererAccessTest : public ::testing::Test {
protected:
    void TearDown() override { vaar::SetRendererOverride(nullptr); }
};

TEST_F(RendererAccessTest, BeforeInitTheGpuRendererIsReachableAndHarmless)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    EXPECT_NE(dynamic_cast<vaar::VaarRendererSDLGpu*>(&renderer), nullptr);
    EXPECT_FALSE(renderer.IsFrameActive());
    renderer.BeginFrame();
    EXPECT_FALSE(renderer.IsFrameActive());
    const vaar::Vertex2D quad[4] = {};
    renderer.RenderQuad2D(quad, 0);
    renderer.EndFrame();
    EXPECT_EQ(renderer.GetWindow(), nullptr);
    EXPECT_STREQ(renderer.GetGPUDriverName(), "unknown");
    EXPECT_FALSE(renderer.SetVSyncEnabled(true));
    EXPECT_FALSE(renderer.CanTurnOffVSync());
    EXPECT_EQ(renderer.GetFrameGpuContext().commandBuffer, nullptr);
    vaar::WaitForSDLGpuIdle();
    vaar::ShutdownSDLGpuRenderer();
}

TEST_F(RendererAccessTest, GetDeviceWithoutADeviceWarnsEachTime)
{
    vaar::test::RenderLogCapture log;
    EXPECT_EQ(vaar::GetRenderer().GetDevice(), nullptr);
    EXPECT_EQ(vaar::GetRenderer().GetDevice(), nullptr);
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- GetDevice() called before Init() or after Shutdown()"), 2u) << log.Text();
}

TEST_F(RendererAccessTest, OverrideReceivesEveryCallUntilCleared)
{
    vaar::IVaarRenderer& gpu = vaar::GetRenderer();
    vaar::test::MinimalRenderer log;
    vaar::SetRendererOverride(&log);
    EXPECT_EQ(&vaar::GetRenderer(), &log);
    const vaar::Vertex2D quad[4] = {};
    vaar::GetRenderer().RenderQuad2D(quad, 5);
    EXPECT_EQ(log.quads2D, 1);
    vaar::SetRendererOverride(nullptr);
    EXPECT_EQ(&vaar::GetRenderer(), &gpu);
    vaar::GetRenderer().RenderQuad2D(quad, 5);
    EXPECT_EQ(log.quads2D, 1);
}

TEST_F(RendererAccessTest, InitWithoutAWindowFailsAndCreatesNothing)
{
    vaar::test::RenderLogCapture log;
    EXPECT_FALSE(vaar::InitSDLGpuRenderer(nullptr, "DejaVu Sans", "", 12.0f, 16.0f, 12.0f));
    EXPECT_EQ(log.Count("error", "SDL_gpu -- Init called with null window pointer"), 1u) << log.Text();
    EXPECT_EQ(vaar::GetRenderer().GetWindow(), nullptr);
    EXPECT_EQ(vaar::GetRenderer().GetDevice(), nullptr);
}

TEST_F(RendererAccessTest, ReadBackRequestsFollowTheStateMachineWithoutADevice)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    EXPECT_TRUE(renderer.RequestFramePixels());
    EXPECT_FALSE(renderer.RequestFramePixels());
    // A frame begin without a device fails the pending request.
    renderer.BeginFrame();
    vaar::FramePixels pixels;
    EXPECT_FALSE(renderer.ConsumeFramePixels(pixels));
    EXPECT_TRUE(renderer.RequestFramePixels());
    renderer.CancelFramePixels();
    EXPECT_TRUE(renderer.RequestFramePixels());
    renderer.CancelFramePixels();
}

TEST_F(RendererAccessTest, ScopesAreNestingCountersThatNeverGoBelowZero)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.EndBloomExclusion();
    EXPECT_FALSE(renderer.IsBloomExcluded());
    renderer.BeginBloomExclusion();
    EXPECT_TRUE(renderer.IsBloomExcluded());
    renderer.BeginBloomExclusion();
    renderer.EndBloomExclusion();
    EXPECT_TRUE(renderer.IsBloomExcluded());
    renderer.EndBloomExclusion();
    EXPECT_FALSE(renderer.IsBloomExcluded());

    renderer.EndScreenSpaceSampling();
    renderer.BeginScreenSpaceSampling();
    EXPECT_TRUE(renderer.InScreenSpaceSampling());
    renderer.EndScreenSpaceSampling();
    EXPECT_FALSE(renderer.InScreenSpaceSampling());
}

TEST_F(RendererAccessTest, ReorderingIsOnUntilSwitchedOff)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    EXPECT_TRUE(renderer.IsDrawReorderingEnabled());
    renderer.SetDrawReorderingEnabled(false);
    EXPECT_FALSE(renderer.IsDrawReorderingEnabled());
    renderer.SetDrawReorderingEnabled(true);
}

}  // namespace
