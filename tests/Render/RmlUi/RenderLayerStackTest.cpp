#include <cstdint>

#include <SDL3/SDL_gpu.h>
#include <gtest/gtest.h>

#include "FakeUiGpuDevice.h"
#include "Render/RmlUi/Backend/Gpu/RenderLayerStack.h"

namespace {

using RmlGpu::RenderLayerStack;

SDL_GPUTexture* External()
{
    return reinterpret_cast<SDL_GPUTexture*>(std::uintptr_t{0x77});
}

class RenderLayerStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_device.supportedFormats = {SDL_GPU_TEXTUREFORMAT_D24_UNORM_S8_UINT};
        m_stack.Initialize(&m_device, SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM);
    }
    void TearDown() override { m_stack.ReleaseAll(); }

    vaar::test::FakeUiGpuDevice m_device;
    RenderLayerStack m_stack;
};

TEST_F(RenderLayerStackTest, FormatsFallBackWhenUnsupported)
{
    EXPECT_EQ(m_stack.ColorFormat(), std::uint32_t{SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM});
    EXPECT_EQ(m_stack.DepthStencilFormat(), std::uint32_t{SDL_GPU_TEXTUREFORMAT_D24_UNORM_S8_UINT});
    vaar::test::FakeUiGpuDevice other;
    other.supportedFormats = {SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM};
    RenderLayerStack stack;
    stack.Initialize(&other, SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM);
    EXPECT_EQ(stack.ColorFormat(), std::uint32_t{SDL_GPU_TEXTUREFORMAT_B8G8R8A8_UNORM});
    EXPECT_EQ(stack.DepthStencilFormat(), RenderLayerStack::kFormatInvalid);
    stack.BeginFrame(10, 10, nullptr);
    EXPECT_EQ(stack.EnsureDepthStencil(), nullptr);
    stack.ReleaseAll();
}

TEST_F(RenderLayerStackTest, AnExternalBaseIsUsedButNeverReleased)
{
    m_stack.BeginFrame(800, 600, External());
    EXPECT_EQ(m_stack.GetTopLayerHandle(), 0);
    EXPECT_EQ(m_stack.GetTopLayer().texture, External());
    EXPECT_TRUE(m_device.textures.empty());
    m_stack.EndFrame();
    m_stack.BeginFrame(800, 600, nullptr);
    ASSERT_EQ(m_device.textures.size(), 1U);
    EXPECT_EQ(m_device.textures[0].name, "RmlUi layer");
    EXPECT_NE(m_stack.GetTopLayer().texture, External());
    m_stack.EndFrame();
    // Back to the external base: the owned one goes.
    m_stack.BeginFrame(800, 600, External());
    ASSERT_EQ(m_device.released.size(), 1U);
    EXPECT_EQ(m_device.released[0], m_device.textures[0].handle);
    m_stack.EndFrame();
    m_stack.ReleaseAll();
    for (const std::uintptr_t handle : m_device.released)
        EXPECT_NE(handle, std::uintptr_t{0x77});
}

TEST_F(RenderLayerStackTest, ResizingRemakesEveryTarget)
{
    m_stack.BeginFrame(800, 600, nullptr);
    (void)m_stack.PushLayer();
    (void)m_stack.EnsurePostprocess(0);
    ASSERT_NE(m_stack.EnsureDepthStencil(), nullptr);
    m_stack.PopLayer();
    m_stack.EndFrame();
    const std::size_t made = m_device.textures.size();
    EXPECT_EQ(made, 4U);
    m_stack.BeginFrame(1024, 768, nullptr);
    EXPECT_EQ(m_device.released.size(), 4U);
    EXPECT_EQ(m_device.textures.back().bytesOrWidth, 1024U);
    m_stack.EndFrame();
}

TEST_F(RenderLayerStackTest, AFailedDepthStencilComesBackAfterAResize)
{
    m_device.failDepthStencil = true;
    m_stack.BeginFrame(800, 600, nullptr);
    EXPECT_EQ(m_stack.EnsureDepthStencil(), nullptr);
    EXPECT_EQ(m_stack.DepthStencilFormat(), RenderLayerStack::kFormatInvalid);
    m_stack.EndFrame();
    m_device.failDepthStencil = false;
    m_stack.BeginFrame(1024, 768, nullptr);
    EXPECT_NE(m_stack.EnsureDepthStencil(), nullptr);
    m_stack.EndFrame();
}

TEST_F(RenderLayerStackTest, LayersAreReusedAndCountedEvenWhenFailed)
{
    m_stack.PopLayer();
    EXPECT_EQ(m_stack.ActiveCount(), 0);
    m_stack.BeginFrame(100, 100, nullptr);
    EXPECT_EQ(m_stack.PushLayer(), 1);
    m_stack.PopLayer();
    EXPECT_EQ(m_stack.PushLayer(), 1);
    EXPECT_EQ(m_device.textures.size(), 2U);  // the second push reused the first's texture
    m_device.failTextures = true;
    EXPECT_EQ(m_stack.PushLayer(), 2);
    EXPECT_EQ(m_stack.GetTopLayer().texture, nullptr);
    m_stack.PopLayer();
    m_stack.PopLayer();
    m_stack.EndFrame();
    EXPECT_EQ(m_stack.ActiveCount(), 0);
}

TEST_F(RenderLayerStackTest, PostprocessPrimaryAndSecondarySwap)
{
    m_stack.BeginFrame(64, 64, nullptr);
    SDL_GPUTexture* first = m_stack.EnsurePostprocess(0).texture;
    m_stack.SwapPostprocessPrimarySecondary();
    SDL_GPUTexture* second = m_stack.EnsurePostprocess(0).texture;
    EXPECT_NE(first, second);
    EXPECT_EQ(m_stack.EnsurePostprocess(1).texture, first);
    EXPECT_FALSE(m_stack.EnsurePostprocess(1).layer);
    m_stack.EndFrame();
}

}  // namespace
