#include "Render/Renderer/ReplayBindCache.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using Render::SdlGpuReplayState;

template <typename T>
T* Handle(std::uintptr_t value)
{
    return reinterpret_cast<T*>(value);
}

std::array<std::byte, 48> Block(std::uint8_t fill)
{
    std::array<std::byte, 48> bytes{};
    bytes.fill(std::byte{fill});
    return bytes;
}

TEST(ReplayBindCacheTest, VertexBufferAtAWholeVertexFurtherIsReachedWithoutRebinding)
{
    SdlGpuReplayState cache;
    auto* buffer = Handle<SDL_GPUBuffer>(0x100);
    EXPECT_TRUE(cache.SelectVertexBuffer(buffer, 36, 0));
    EXPECT_FALSE(cache.SelectVertexBuffer(buffer, 36, 720));
    EXPECT_EQ((720u - cache.BoundVertexOffset()) / 36u, 20u);
    EXPECT_TRUE(cache.SelectVertexBuffer(buffer, 36, 730));
    EXPECT_EQ(cache.BoundVertexOffset(), 730u);
    EXPECT_TRUE(cache.SelectVertexBuffer(buffer, 36, 0)) << "below the bound offset";
    EXPECT_TRUE(cache.SelectVertexBuffer(buffer, 20, 40)) << "another pitch";
    EXPECT_TRUE(cache.SelectVertexBuffer(Handle<SDL_GPUBuffer>(0x200), 20, 40)) << "another buffer";
}

TEST(ReplayBindCacheTest, NewPipelineForgetsSamplersAndUniformsButNotBuffers)
{
    SdlGpuReplayState cache;
    const auto block = Block(1);
    auto* texture = Handle<SDL_GPUTexture>(0x10);
    auto* sampler = Handle<SDL_GPUSampler>(0x20);
    ASSERT_TRUE(cache.SelectPipeline(Handle<SDL_GPUGraphicsPipeline>(1)));
    ASSERT_TRUE(cache.SelectFragmentUniforms(block));
    ASSERT_TRUE(cache.SelectFragmentSampler(0, texture, sampler));
    ASSERT_TRUE(cache.SelectVertexUniforms(0, block));
    ASSERT_TRUE(cache.SelectIndexBuffer(Handle<SDL_GPUBuffer>(0x30), 0, 2));
    EXPECT_FALSE(cache.SelectFragmentUniforms(block));
    EXPECT_FALSE(cache.SelectFragmentSampler(0, texture, sampler));
    EXPECT_FALSE(cache.SelectPipeline(Handle<SDL_GPUGraphicsPipeline>(1)));

    EXPECT_TRUE(cache.SelectPipeline(Handle<SDL_GPUGraphicsPipeline>(2)));
    EXPECT_TRUE(cache.SelectFragmentUniforms(block));
    EXPECT_TRUE(cache.SelectFragmentSampler(0, texture, sampler));
    EXPECT_TRUE(cache.SelectVertexUniforms(0, block));
    EXPECT_FALSE(cache.SelectIndexBuffer(Handle<SDL_GPUBuffer>(0x30), 0, 2));
}

TEST(ReplayBindCacheTest, ComparesUniformBytesAndNeverCachesOversizedBlocks)
{
    SdlGpuReplayState cache;
    const auto a = Block(1);
    const auto b = Block(2);
    EXPECT_TRUE(cache.SelectFragmentUniforms(a));
    EXPECT_TRUE(cache.SelectFragmentUniforms(b));
    EXPECT_FALSE(cache.SelectFragmentUniforms(b));
    std::array<std::byte, 64> large{};
    EXPECT_TRUE(cache.SelectFragmentUniforms(large));
    EXPECT_TRUE(cache.SelectFragmentUniforms(large));
    std::array<std::byte, 256> skinning{};
    EXPECT_TRUE(cache.SelectVertexUniforms(0, skinning));
    EXPECT_TRUE(cache.SelectVertexUniforms(0, skinning));
    EXPECT_TRUE(cache.SelectVertexUniforms(2, a)) << "slots past 1 are never cached";
    EXPECT_TRUE(cache.SelectVertexUniforms(2, a));
}

TEST(ReplayBindCacheTest, ViewportWithNaNAlwaysCountsAsChanged)
{
    SdlGpuReplayState cache;
    const float viewport[6] = {0, 0, 64, 48, 0, 1};
    EXPECT_TRUE(cache.SelectViewport(viewport));
    EXPECT_FALSE(cache.SelectViewport(viewport));
    const float broken[6] = {0, 0, std::numeric_limits<float>::quiet_NaN(), 48, 0, 1};
    EXPECT_TRUE(cache.SelectViewport(broken));
    EXPECT_TRUE(cache.SelectViewport(broken));
    const std::int32_t scissor[4] = {1, 2, 3, 4};
    EXPECT_TRUE(cache.SelectScissor(scissor));
    EXPECT_FALSE(cache.SelectScissor(scissor));
    cache.Invalidate();
    EXPECT_TRUE(cache.SelectScissor(scissor));
}

}  // namespace
