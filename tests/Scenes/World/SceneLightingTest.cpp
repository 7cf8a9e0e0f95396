#include "Scenes/World/SceneLighting.h"

#include <gtest/gtest.h>

#include <string>

#include "Render/Lighting/DynamicLights.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/RendererTypes.h"
#include "Support/RecordingRenderer.h"

namespace {

using Data::Maps::LookValue;
using Scenes::Lighting::SceneLightingInputs;

class SceneLightingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Scenes::Lighting::SetLookValueSource(nullptr);
        Render::Lighting::SetDynamicLightsActive(false);
        vaar::SetRendererOverride(nullptr);
    }
};

TEST_F(SceneLightingTest, WithoutASunTheRecordHoldsTheDefaultsAndTheCamera)
{
    SceneLightingInputs in;
    in.camera[0] = 1;
    in.camera[1] = 2;
    in.camera[2] = 3;
    in.highlightKnee = 0.7f;
    vaar::SceneLighting record;
    Scenes::Lighting::BuildSceneLighting(in, record);
    EXPECT_FLOAT_EQ(record.lightDirection[1], 1.0f);
    EXPECT_FLOAT_EQ(record.diffuseScale, 0.8f);
    EXPECT_FLOAT_EQ(record.diffuseAmbient, 0.4f);
    EXPECT_FLOAT_EQ(record.diffuseFloor, 0.2f);
    EXPECT_FLOAT_EQ(record.highlightKnee, 0.7f);
    EXPECT_FLOAT_EQ(record.rimStrength, 0.35f);
    EXPECT_FLOAT_EQ(record.rimPower, 3.0f);
    EXPECT_FLOAT_EQ(record.specularPower, 32.0f);
    EXPECT_FLOAT_EQ(record.cameraPosition[2], 3.0f);
    EXPECT_FLOAT_EQ(record.sunTowards[2], 0.0f);
    EXPECT_FLOAT_EQ(record.sunShadowStrength, 0.0f);
    EXPECT_EQ(record.sunShadowResolution, 2048u);
    EXPECT_FLOAT_EQ(record.cloudScale, 3000.0f);
    EXPECT_FLOAT_EQ(record.cloudCover, 0.45f);
    EXPECT_FLOAT_EQ(record.cloudOffset[0], 0.0f);
    EXPECT_FLOAT_EQ(record.sunColor[0], 1.0f);
}

struct CloudCase {
    const char* name;
    float sunZ;
    float k;
};

class CloudOffsetTest : public SceneLightingTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudOffsetTest, CloudsShiftAlongTheSun)
{
    Scenes::Lighting::SetLookValueSource([](LookValue value) -> double {
        switch (value) {
        case LookValue::CloudsSpeed: return 0.0;  // no drift: only the sun's shift
        case LookValue::SunShadow: return 0.5;
        case LookValue::CloudsStrength: return 0.8;
        default: return Data::Maps::Info(value).defaultValue;
        }
    });
    SceneLightingInputs in;
    in.hasSun = true;
    in.sun[0] = 0.3f;
    in.sun[1] = -0.2f;
    in.sun[2] = GetParam().sunZ;
    in.sunShadowsActive = true;
    in.sunShadowShare = 0.5f;
    in.hasHero = true;
    in.heroHeight = 100.0f;
    vaar::SceneLighting record;
    Scenes::Lighting::BuildSceneLighting(in, record);
    EXPECT_NEAR(record.cloudOffset[0], 0.3f * GetParam().k, 0.01f);
    EXPECT_NEAR(record.cloudOffset[1], -0.2f * GetParam().k, 0.01f);
    EXPECT_FLOAT_EQ(record.cloudStrength, 0.4f);
    EXPECT_FLOAT_EQ(record.sunShadowStrength, 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(record.sunShadowDepthMin, -300.0f);
    EXPECT_FLOAT_EQ(record.sunShadowDepthMax, 500.0f);
    EXPECT_FLOAT_EQ(record.sunTowards[2], GetParam().sunZ);
}

INSTANTIATE_TEST_SUITE_P(SunHeights, CloudOffsetTest,
                         ::testing::Values(CloudCase{"LowSun", 0.1f, 10000.0f}, CloudCase{"HighSun", 0.5f, 4000.0f}),
                         [](const ::testing::TestParamInfo<CloudCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(SceneLightingTest, CloudsDriftAtThirtyDegrees)
{
    SceneLightingInputs in;
    in.hasSun = true;
    in.sun[2] = 1.0f;
    in.sunShadowsActive = true;
    in.clockSeconds = 2.0;
    vaar::SceneLighting record;
    Scenes::Lighting::BuildSceneLighting(in, record);
    const float t = 40.0f * 2.0f;  // the default cloud speed
    EXPECT_NEAR(record.cloudOffset[0], t * 0.8660254f, 0.001f);
    EXPECT_NEAR(record.cloudOffset[1], t * 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(record.sunShadowStrength, 0.0f) << "no hero: no sun shadow";
}

TEST_F(SceneLightingTest, InactiveDynamicLightsStillSendABlockWithWrapHalf)
{
    vaar::test::RecordingRenderer renderer;
    vaar::SetRendererOverride(&renderer);
    Render::Lighting::SetDynamicLightsActive(false);
    Scenes::Lighting::SubmitDynamicLights();
    ASSERT_EQ(renderer.dynamicLights.size(), 1u);
    EXPECT_EQ(renderer.dynamicLights[0].dynamicLightCount, 0u);
    EXPECT_FLOAT_EQ(renderer.dynamicLights[0].dynamicLightWrap, 0.5f);
    EXPECT_FLOAT_EQ(renderer.dynamicLights[0].groundShadowOpacity, 0.0f);
}

TEST_F(SceneLightingTest, ActiveDynamicLightsKeepTheNearest32)
{
    vaar::test::RecordingRenderer renderer;
    vaar::SetRendererOverride(&renderer);
    Render::Lighting::SetDynamicLightsActive(true);
    Render::Lighting::FrameDynamicLights().Clear();
    for (int i = 0; i < 40; ++i) {
        Render::Lighting::DynamicLight light;
        light.x = static_cast<float>(i * 100);
        light.radius = 300.0f;
        light.red = 1.0f;
        Render::Lighting::FrameDynamicLights().Add(light);
    }
    Scenes::Lighting::SubmitDynamicLights();
    Render::Lighting::FrameDynamicLights().Clear();
    ASSERT_EQ(renderer.dynamicLights.size(), 1u);
    const vaar::DynamicLightsUniform& block = renderer.dynamicLights[0];
    EXPECT_EQ(block.dynamicLightCount, 32u);
    EXPECT_FLOAT_EQ(block.dynamicLightPositionAndRadius[0][0], 0.0f) << "nearest first";
    EXPECT_FLOAT_EQ(block.dynamicLightPositionAndRadius[31][0], 3100.0f);
    EXPECT_FLOAT_EQ(block.dynamicLightWrap, 0.5f);
    EXPECT_FLOAT_EQ(block.groundShadowOpacity, 0.6f);
}

}  // namespace
