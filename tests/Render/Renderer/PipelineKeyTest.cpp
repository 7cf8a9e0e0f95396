// What each pipeline key is built from (nothing here touches a GPU).
#include <string>

#include <gtest/gtest.h>

#include "Render/Renderer/Internal/SdlGpuPipelines.h"

namespace {

using namespace Render::SdlGpu;

struct DescriptionCase {
    const char* name;
    PipelineKey key;
    const char* pipeline;
    PipelineLayout layout;
    PipelineFragment fragment;
    bool depthTest;
    bool depthWrite;
    bool cull;
    bool blend;
    bool ownTarget;  // depth map or mask: one sample, no colour format of the scene
};

class DescribePipelineTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescribePipelineTest, KeyGivesFamilyStateBlendAndTarget)
{
    const DescriptionCase& c = GetParam();
    const PipelineTarget target{4, SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT, false};
    const PipelineBuildDescription description = DescribePipeline(c.key, target);
    EXPECT_EQ(description.name, c.pipeline);
    EXPECT_EQ(description.layout, c.layout);
    EXPECT_EQ(description.fragment, c.fragment);
    EXPECT_EQ(description.depthTest, c.depthTest);
    EXPECT_EQ(description.depthWrite, c.depthWrite);
    EXPECT_EQ(description.cull, c.cull);
    EXPECT_EQ(description.blend.enable_blend, c.blend);
    EXPECT_EQ(description.samples, c.ownTarget ? 1 : 4);
    EXPECT_EQ(description.colorFormat,
              c.ownTarget ? SDL_GPU_TEXTUREFORMAT_INVALID : SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DescribePipelineTest,
    ::testing::Values(
        DescriptionCase{"WorldCulledAlpha", WorldPipelineKey(kSet3D, true, true, true, 0), "3d-culled/alpha",
                        PipelineLayout::Layout3D, PipelineFragment::Textured, true, true, true, true, false},
        DescriptionCase{"WorldLitReadOnlyGlow", WorldPipelineKey(kSetWorldLit, true, false, true, 6),
                        "world-lit-depth-read-only/glow", PipelineLayout::LayoutWorldLit, PipelineFragment::WorldLit,
                        true, false, false, true, false},
        DescriptionCase{"WeightedLitDepthOffOpaque", WorldPipelineKey(kSetSkinnedWeightedLit, false, true, true, 8),
                        "skinned-weighted-lit-depth-off/disabled", PipelineLayout::LayoutSkinnedWeighted,
                        PipelineFragment::SkinnedLit, false, false, false, false, false},
        DescriptionCase{"UnknownSlotIsAlpha", WorldPipelineKey(kSet3DEnhancedFog, true, true, false, 12),
                        "3d-enhanced-fog-no-cull/alpha", PipelineLayout::Layout3D, PipelineFragment::TexturedFog, true,
                        true, false, true, false},
        DescriptionCase{"Screen2D", Screen2DPipelineKey(4), "2d/mixed", PipelineLayout::Layout2D,
                        PipelineFragment::Textured, false, false, false, true, false},
        DescriptionCase{"ProjectedShadow", ProjectedShadowPipelineKey(false, true, 0), "skinned-shadow/alpha",
                        PipelineLayout::LayoutSkinnedShadow, PipelineFragment::Textured, true, false, false, true,
                        false},
        DescriptionCase{"ProjectedShadowDepthOff", ProjectedShadowPipelineKey(true, false, 1),
                        "skinned-weighted-shadow-depth-off/additive", PipelineLayout::LayoutSkinnedWeightedShadow,
                        PipelineFragment::Textured, false, false, false, true, false},
        DescriptionCase{"SunShadowSkinned", SunShadowPipelineKey(kShadowVertexSkinned), "sun-shadow-skinned",
                        PipelineLayout::LayoutSkinned, PipelineFragment::SunDepth, true, true, false, false, true},
        DescriptionCase{"SceneDepthWeighted", SceneDepthPipelineKey(kShadowVertexWeighted), "scene-depth-weighted",
                        PipelineLayout::LayoutSkinnedWeighted, PipelineFragment::SunDepth, true, true, false, false,
                        true},
        DescriptionCase{"GroundMask3D", GroundMaskPipelineKey(false, kShadowVertex3D), "ground-shadow-mask-3d",
                        PipelineLayout::Layout3D, PipelineFragment::ShadowMask, false, false, false, true, true},
        DescriptionCase{"LightMaskWeighted", GroundMaskPipelineKey(true, kShadowVertexWeighted),
                        "ground-light-shadow-mask-weighted", PipelineLayout::LayoutSkinnedWeightedShadow,
                        PipelineFragment::ShadowMask, false, false, false, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PipelineKeyTest, PacksIntoSixteenBitsAndBack)
{
    for (int family = 0; family < kPipelineFamilyCount; ++family) {
        const PipelineKey key{static_cast<std::uint8_t>(family), static_cast<std::uint8_t>(family * 2 + 1)};
        EXPECT_EQ(PipelineKey::FromPacked(key.Packed()), key);
        EXPECT_NE(key.Packed(), 0xFFFF) << "never the command's no-pipeline value";
    }
}

TEST(PipelineKeyTest, DepthStatesMapOntoTheFourWorldGroups)
{
    EXPECT_EQ(WorldPipelineKey(kSet3D, true, true, true, 3).variant, kCulled * kBlendSlotCount + 3);
    EXPECT_EQ(WorldPipelineKey(kSet3D, true, true, false, 3).variant, kNoCull * kBlendSlotCount + 3);
    EXPECT_EQ(WorldPipelineKey(kSet3D, false, true, true, 3).variant, kDepthOff * kBlendSlotCount + 3);
    EXPECT_EQ(WorldPipelineKey(kSet3D, true, false, true, 3).variant, kDepthReadOnly * kBlendSlotCount + 3);
}

TEST(PipelineKeyTest, MaskKeepsTheDarkestValueInItsOwnChannel)
{
    const PipelineTarget target;
    const SDL_GPUColorTargetBlendState ground = DescribePipeline(GroundMaskPipelineKey(false, kShadowVertex3D), target).blend;
    const SDL_GPUColorTargetBlendState light = DescribePipeline(GroundMaskPipelineKey(true, kShadowVertex3D), target).blend;
    EXPECT_EQ(ground.color_blend_op, SDL_GPU_BLENDOP_MIN);
    EXPECT_EQ(ground.color_write_mask, SDL_GPU_COLORCOMPONENT_R);
    EXPECT_EQ(light.color_write_mask, SDL_GPU_COLORCOMPONENT_G);
    EXPECT_TRUE(DescribePipeline(GroundMaskPipelineKey(true, kShadowVertex3D), target).maskTarget);
}

}  // namespace
