#include "Render/Renderer/SceneLightingUniform.h"

#include <cmath>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "Render/Renderer/Internal/SdlGpuLighting.h"

namespace {

TEST(SceneLightingUniformTest, MembersSitAtTheirShaderOffsets)
{
    EXPECT_EQ(offsetof(vaar::SceneLightingBlock, sceneFogColor), 80u);
    EXPECT_EQ(offsetof(vaar::SceneLightingBlock, sunViewProjection), 128u);
    EXPECT_EQ(offsetof(vaar::SceneLightingBlock, sunShadowParameters), 192u);
    EXPECT_EQ(offsetof(vaar::SceneLightingBlock, skyFill), 256u);
    EXPECT_EQ(offsetof(vaar::SceneLightingBlock, sunColor), 288u);
}

TEST(SceneLightingUniformTest, PacksLightFogCloudsAndSunLeavingTheShadowMembersZero)
{
    vaar::SceneLighting lighting;
    lighting.lightDirection[0] = 3.0f;
    lighting.lightDirection[1] = 0.0f;
    lighting.lightDirection[2] = 4.0f;
    lighting.sunTowards[0] = 0.0f;
    lighting.sunTowards[2] = 2.0f;
    lighting.rimSunFollow = 0.25f;
    lighting.skyFill = 0.6f;
    lighting.cloudScale = 3000.0f;
    lighting.sunShadowStrength = 1.0f;
    vaar::SceneFog fog;
    fog.enabled = true;
    fog.start = 0.0f;
    fog.end = 1000.0f;
    fog.color[1] = 0.5f;
    const auto block = vaar::PackSceneLightingUniform(lighting, fog);
    EXPECT_FLOAT_EQ(block.sceneLightDirection[0], 0.6f);
    EXPECT_FLOAT_EQ(block.sceneLightDirection[2], 0.8f);
    EXPECT_FLOAT_EQ(block.diffuseCurve[0], 0.8f);
    EXPECT_FLOAT_EQ(block.diffuseCurve[3], 1.0f);
    EXPECT_FLOAT_EQ(block.sceneFogColor[1], 0.5f);
    EXPECT_FLOAT_EQ(block.sceneFogColor[3], 1.0f);
    EXPECT_NEAR(block.sceneFogParameters[2], 0.0021460, 1e-6);
    EXPECT_FLOAT_EQ(block.cloudParameters[1], 1.0f / 3000.0f);
    EXPECT_FLOAT_EQ(block.skyFill[0], 0.72f);
    EXPECT_FLOAT_EQ(block.skyFill[3], 0.6f);
    EXPECT_FLOAT_EQ(block.sunTowards[2], 1.0f);
    EXPECT_FLOAT_EQ(block.sunTowards[3], 0.25f);
    for (float v : block.sunViewProjection)
        EXPECT_EQ(v, 0.0f);
    for (float v : block.sunShadowParameters)
        EXPECT_EQ(v, 0.0f);
}

TEST(SceneLightingUniformTest, ZeroDirectionsAndSmallCloudScalesStayFinite)
{
    vaar::SceneLighting lighting;
    lighting.lightDirection[1] = 0.0f;
    lighting.sunTowards[2] = 0.0f;
    lighting.cloudScale = 0.5f;
    const auto block = vaar::PackSceneLightingUniform(lighting, vaar::SceneFog{});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(block.sceneLightDirection[i], 0.0f);
        EXPECT_EQ(block.sunTowards[i], 0.0f);
    }
    EXPECT_FLOAT_EQ(block.cloudParameters[1], 1.0f);
    EXPECT_EQ(block.sceneFogColor[3], 0.0f);
}

struct FogCase {
    const char* name;
    float start;
    float end;
    float density;
};

class EnhancedFogDensityTest : public ::testing::TestWithParam<FogCase> {};

TEST_P(EnhancedFogDensityTest, ReachesNinetyNinePercentAtTheEnd)
{
    const FogCase& c = GetParam();
    const float density = vaar::EnhancedFogDensity(c.start, c.end);
    EXPECT_NEAR(density, c.density, 1e-7);
    if (density > 0.0f) {
        EXPECT_NEAR(vaar::EnhancedFogAmount(c.end, c.start, density), 0.99f, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, EnhancedFogDensityTest,
                         ::testing::Values(FogCase{"Long", 0.0f, 1000.0f, 0.0021459663f},
                                           FogCase{"Offset", 500.0f, 1500.0f, 0.0021459663f},
                                           FogCase{"TooShort", 100.0f, 100.0005f, 0.0f},
                                           FogCase{"Reversed", 100.0f, 50.0f, 0.0f},
                                           FogCase{"NotANumber", 0.0f, NAN, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EnhancedFogTest, AmountAndWrappedDiffuseStayInRange)
{
    EXPECT_EQ(vaar::EnhancedFogAmount(50.0f, 100.0f, 0.01f), 0.0f);
    EXPECT_EQ(vaar::EnhancedFogAmount(1e9f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(vaar::WrappedDiffuse(0.0f, 0.5f), 0.5f);
    EXPECT_EQ(vaar::WrappedDiffuse(-1.0f, 0.0f), 0.0f);
    EXPECT_EQ(vaar::WrappedDiffuse(2.0f, 0.0f), 1.0f);
}

struct ResolutionCase {
    std::uint32_t requested;
    std::uint32_t resolution;
};

class SunShadowResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(SunShadowResolutionTest, RoundsToTheThreeMapSizes)
{
    EXPECT_EQ(Render::SdlGpu::SunShadowMap::ResolutionFor(GetParam().requested), GetParam().resolution);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SunShadowResolutionTest,
                         ::testing::Values(ResolutionCase{0, 1024}, ResolutionCase{1535, 1024},
                                           ResolutionCase{1536, 2048}, ResolutionCase{3071, 2048},
                                           ResolutionCase{3072, 4096}, ResolutionCase{100000, 4096}));

TEST(SunShadowMapTest, WithoutResourcesNothingIsAvailableOrPrepared)
{
    Render::SdlGpu::SunShadowMap map;
    EXPECT_FALSE(map.IsAvailable());
    map.Request(2048);
    EXPECT_EQ(map.WantedResolution(), 2048u);
    EXPECT_EQ(map.PrepareMap(), nullptr);
    EXPECT_EQ(map.BoundTexture(), nullptr);
    map.Cancel();
    EXPECT_EQ(map.PrepareMap(), nullptr);
}

}  // namespace
