#include <cstdint>
#include <vector>

#include <SDL3/SDL_gpu.h>
#include <gtest/gtest.h>

#include "Render/RmlUi/Backend/Gpu/PipelineCache.h"

namespace {

using RmlGpu::Blending;
using RmlGpu::PipelineCache;
using RmlGpu::PipelineKey;
using RmlGpu::ProgramId;
using RmlGpu::StencilMode;

constexpr std::uint32_t kOne = SDL_GPU_SAMPLECOUNT_1;

class PipelineCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_cache.SetBuilder([this](const PipelineKey& key) {
            m_built.push_back(key);
            if (m_missingShaders)
                return PipelineCache::BuildResult{nullptr, true};
            if (m_fail)
                return PipelineCache::BuildResult{nullptr, false};
            return PipelineCache::BuildResult{reinterpret_cast<SDL_GPUGraphicsPipeline*>(m_built.size()), false};
        });
    }

    PipelineCache m_cache;
    std::vector<PipelineKey> m_built;
    bool m_fail = false;
    bool m_missingShaders = false;
};

TEST_F(PipelineCacheTest, WritingModesShareTheBlendingOfTheirKey)
{
    SDL_GPUGraphicsPipeline* constant =
        m_cache.GetPipeline(ProgramId::Color, Blending::BlendConstant, StencilMode::Intersect, kOne, true);
    SDL_GPUGraphicsPipeline* blend =
        m_cache.GetPipeline(ProgramId::Color, Blending::Blend, StencilMode::Intersect, kOne, true);
    EXPECT_EQ(constant, blend);
    EXPECT_EQ(m_built.size(), 1U);
    EXPECT_EQ(m_built[0].blending, Blending::Blend);
}

TEST_F(PipelineCacheTest, EachKeyIsBuiltOnceFailuresIncluded)
{
    SDL_GPUGraphicsPipeline* a = m_cache.GetPipeline(ProgramId::Texture, Blending::Blend, StencilMode::None, kOne, false);
    SDL_GPUGraphicsPipeline* b = m_cache.GetPipeline(ProgramId::Color, Blending::Blend, StencilMode::None, kOne, false);
    EXPECT_EQ(m_cache.GetPipeline(ProgramId::Texture, Blending::Blend, StencilMode::None, kOne, false), a);
    EXPECT_EQ(m_cache.GetPipeline(ProgramId::Color, Blending::Blend, StencilMode::None, kOne, false), b);
    EXPECT_NE(a, b);
    m_fail = true;
    EXPECT_EQ(m_cache.GetPipeline(ProgramId::Blur, Blending::Blend, StencilMode::None, kOne, false), nullptr);
    EXPECT_EQ(m_cache.GetPipeline(ProgramId::Blur, Blending::Blend, StencilMode::None, kOne, false), nullptr);
    EXPECT_EQ(m_built.size(), 3U);
    EXPECT_FALSE(m_cache.StencilUnusable());
}

TEST_F(PipelineCacheTest, AFailedStencilPipelineTurnsClipMasksOff)
{
    m_fail = true;
    (void)m_cache.GetPipeline(ProgramId::Color, Blending::Blend, StencilMode::Test, kOne, true);
    EXPECT_TRUE(m_cache.StencilUnusable());
    std::vector<SDL_GPUGraphicsPipeline*> released;
    m_cache.Release([&](SDL_GPUGraphicsPipeline* p) { released.push_back(p); });
    EXPECT_FALSE(m_cache.StencilUnusable());
    EXPECT_TRUE(m_cache.Empty());
    EXPECT_TRUE(released.empty());  // failures have nothing to release

    // Missing stages mark it only for pipelines that write stencil.
    m_missingShaders = true;
    (void)m_cache.GetPipeline(ProgramId::Color, Blending::Blend, StencilMode::Test, kOne, true);
    EXPECT_FALSE(m_cache.StencilUnusable());
    (void)m_cache.GetPipeline(ProgramId::Color, Blending::Blend, StencilMode::Replace, kOne, true);
    EXPECT_TRUE(m_cache.StencilUnusable());
}

TEST_F(PipelineCacheTest, WarmingBuildsTheCommonSetInOrder)
{
    m_cache.Warm(kOne, true);
    ASSERT_EQ(m_built.size(), 10U);  // the two one-sample repeats are already there
    EXPECT_EQ(m_built[0], (PipelineKey{ProgramId::Color, Blending::Blend, StencilMode::None, kOne, false}));
    EXPECT_EQ(m_built[1], (PipelineKey{ProgramId::Color, Blending::Blend, StencilMode::Test, kOne, true}));
    EXPECT_EQ(m_built[4], (PipelineKey{ProgramId::Color, Blending::Blend, StencilMode::Intersect, kOne, true}));
    EXPECT_EQ(m_built[9], (PipelineKey{ProgramId::Passthrough, Blending::Replace, StencilMode::None, kOne, false}));
    std::vector<SDL_GPUGraphicsPipeline*> released;
    m_cache.Release([&](SDL_GPUGraphicsPipeline* p) { released.push_back(p); });
    EXPECT_EQ(released.size(), 10U);

    m_built.clear();
    m_cache.Warm(SDL_GPU_SAMPLECOUNT_4, false);
    ASSERT_EQ(m_built.size(), 7U);
    EXPECT_EQ(m_built[1], (PipelineKey{ProgramId::Color, Blending::Replace, StencilMode::None,
                                       SDL_GPU_SAMPLECOUNT_4, false}));
    EXPECT_EQ(m_built[5], (PipelineKey{ProgramId::Passthrough, Blending::Replace, StencilMode::None, kOne, false}));
    EXPECT_EQ(m_built[6], (PipelineKey{ProgramId::Color, Blending::Replace, StencilMode::None, kOne, false}));
}

struct StateCase {
    const char* name;
    StencilMode mode;
    bool testEnabled;
    SDL_GPUCompareOp compare;
    SDL_GPUStencilOp pass;
    std::uint8_t writeMask;
};

class DepthStencilStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(DepthStencilStateTest, FollowsTheMode)
{
    const StateCase& c = GetParam();
    SDL_GPUDepthStencilState state{};
    RmlGpu::FillDepthStencilState(c.mode, RmlGpu::WritesStencil(c.mode), state);
    EXPECT_FALSE(state.enable_depth_test);
    EXPECT_FALSE(state.enable_depth_write);
    EXPECT_EQ(state.enable_stencil_test, c.testEnabled);
    EXPECT_EQ(state.compare_mask, 0xFF);
    EXPECT_EQ(state.write_mask, c.writeMask);
    if (c.testEnabled) {
        EXPECT_EQ(state.front_stencil_state.compare_op, c.compare);
        EXPECT_EQ(state.front_stencil_state.pass_op, c.pass);
        EXPECT_EQ(state.back_stencil_state.pass_op, c.pass);
        EXPECT_EQ(state.front_stencil_state.fail_op, SDL_GPU_STENCILOP_KEEP);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthStencilStateTest,
    ::testing::Values(StateCase{"None", StencilMode::None, false, SDL_GPU_COMPAREOP_ALWAYS, SDL_GPU_STENCILOP_KEEP, 0},
                      StateCase{"Test", StencilMode::Test, true, SDL_GPU_COMPAREOP_EQUAL, SDL_GPU_STENCILOP_KEEP, 0},
                      StateCase{"Replace", StencilMode::Replace, true, SDL_GPU_COMPAREOP_ALWAYS,
                                SDL_GPU_STENCILOP_REPLACE, 0xFF},
                      StateCase{"Intersect", StencilMode::Intersect, true, SDL_GPU_COMPAREOP_EQUAL,
                                SDL_GPU_STENCILOP_INCREMENT_AND_CLAMP, 0xFF}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(BlendStateTest, ModesAndMaskPasses)
{
    SDL_GPUColorTargetBlendState state{};
    RmlGpu::FillBlendState(Blending::Blend, false, state);
    EXPECT_TRUE(state.enable_blend);
    EXPECT_EQ(state.src_color_blendfactor, SDL_GPU_BLENDFACTOR_ONE);
    EXPECT_EQ(state.dst_alpha_blendfactor, SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    EXPECT_FALSE(state.enable_color_write_mask);
    RmlGpu::FillBlendState(Blending::Replace, false, state);
    EXPECT_FALSE(state.enable_blend);
    RmlGpu::FillBlendState(Blending::BlendConstant, false, state);
    EXPECT_EQ(state.src_color_blendfactor, SDL_GPU_BLENDFACTOR_CONSTANT_COLOR);
    EXPECT_EQ(state.dst_color_blendfactor, SDL_GPU_BLENDFACTOR_ZERO);
    RmlGpu::FillBlendState(Blending::Blend, true, state);
    EXPECT_TRUE(state.enable_color_write_mask);
    EXPECT_EQ(state.color_write_mask, 0);
}

TEST(ProgramsTest, PacksVertexLowFragmentHigh)
{
    EXPECT_EQ(RmlGpu::GetProgramShaders(ProgramId::Color), 0x0300);
    EXPECT_EQ(RmlGpu::GetProgramShaders(ProgramId::Blur), 0x0A02);
    EXPECT_EQ(RmlGpu::VertexStage(ProgramId::DropShadow), RmlGpu::ShaderId::VertexPassthrough);
    EXPECT_EQ(RmlGpu::FragmentStage(ProgramId::BlendMask), RmlGpu::ShaderId::FragmentBlendMask);
}

}  // namespace
