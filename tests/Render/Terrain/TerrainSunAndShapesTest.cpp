// The terrain's sun object, the sky's horizon samples and the debug shapes,
// recorded by a renderer that keeps every call.

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Object/Object.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainDebugShapes.h"
#include "Render/Terrain/TerrainSun.h"
#include "Support/RecordingRenderer.h"

namespace {

class TerrainSunTest : public testing::Test {
protected:
    void SetUp() override { vaar::SetRendererOverride(&m_renderer); }
    void TearDown() override
    {
        vaar::SetRendererOverride(nullptr);
        Sun = OBJECT{};
    }

    static SunView View(float yaw)
    {
        SunView view;
        view.position[0] = 1000.0f;
        view.position[1] = 2000.0f;
        view.position[2] = 300.0f;
        view.yaw = yaw;
        view.viewDistance = 2000.0f;
        return view;
    }

    vaar::test::RecordingRenderer m_renderer;
};

TEST_F(TerrainSunTest, CreateSunSetsUpTheSunObject)
{
    CreateSun();
    EXPECT_EQ(Sun.Type, 8);
    EXPECT_EQ(Sun.Scale, 1.0f);
}

struct SunPlaceCase {
    const char* name;
    float yaw;
    float x;
    float y;
};

const SunPlaceCase kSunPlaces[] = {
    {"FacingAlongY", 0.0f, 1000.0f - 900.0f, 2000.0f + 1800.0f},
    {"TurnedRound", 180.0f, 1000.0f + 900.0f, 2000.0f - 1800.0f},
};

class SunPlaceTest : public TerrainSunTest, public testing::WithParamInterface<SunPlaceCase> {};

TEST_P(SunPlaceTest, StandsAheadOnTheLeftHighUpAndAsksTheDepth)
{
    SunView view = View(GetParam().yaw);
    float asked[3] = {};
    view.depthVisible = [&asked](const float point[3]) {
        for (int i = 0; i < 3; ++i) {
            asked[i] = point[i];
        }
        return true;
    };
    RenderSun(view);
    EXPECT_NEAR(Sun.Position[0], GetParam().x, 0.01f);
    EXPECT_NEAR(Sun.Position[1], GetParam().y, 0.01f);
    EXPECT_EQ(Sun.Position[2], 550.0f);
    EXPECT_TRUE(Sun.Visible);
    EXPECT_EQ(asked[2], 550.0f) << "the depth is asked at the sun's place";
    EXPECT_TRUE(m_renderer.quads3D.empty()) << "the sun draws nothing yet";
}

INSTANTIATE_TEST_SUITE_P(Cases, SunPlaceTest, testing::ValuesIn(kSunPlaces), [](const auto& p) { return std::string(p.param.name); });

TEST_F(TerrainSunTest, HiddenByTheDepthOrWithoutADepthTest)
{
    SunView view = View(0.0f);
    view.depthVisible = [](const float*) { return false; };
    Sun.Visible = true;
    RenderSun(view);
    EXPECT_FALSE(Sun.Visible);
    Sun.Visible = true;
    RenderSun(View(0.0f));
    EXPECT_FALSE(Sun.Visible);
}

TEST_F(TerrainSunTest, TheSkySamplesAHorizonLineAndDrawsNothing)
{
    const SunView view = View(0.0f);
    float first[3];
    float middle[3];
    float last[3];
    Render::Terrain::SkyHorizonPoint(view, 0, first);
    Render::Terrain::SkyHorizonPoint(view, 10, middle);
    Render::Terrain::SkyHorizonPoint(view, 20, last);
    EXPECT_NEAR(middle[0], 1000.0f, 0.01f);
    EXPECT_NEAR(middle[1], 3800.0f, 0.01f);
    EXPECT_NEAR(last[0] - first[0], 2000.0f, 0.01f);
    EXPECT_NEAR(last[1], first[1], 0.01f);
    RenderSky(view);
    EXPECT_TRUE(m_renderer.quads3D.empty());
    EXPECT_TRUE(m_renderer.lines.empty());
}

TEST_F(TerrainSunTest, DebugSphereIsThreeCirclesAndLeavesTheDepthTestAsItWas)
{
    DisableDepthTest();
    const float centre[3] = {100.0f, 200.0f, 300.0f};
    RenderDebugSphere(centre, 50.0f, 1.0f, 0.0f, 0.5f);
    ASSERT_EQ(m_renderer.lines.size(), 1u);
    const auto& v = m_renderer.lines[0].vertices;
    ASSERT_EQ(v.size(), 96u) << "48 lines";
    for (const auto& p : v) {
        const float d = std::sqrt((p.x - centre[0]) * (p.x - centre[0]) + (p.y - centre[1]) * (p.y - centre[1]) +
                                  (p.z - centre[2]) * (p.z - centre[2]));
        EXPECT_NEAR(d, 50.0f, 0.01f);
        EXPECT_EQ(p.color, 0xFF8000FFu);
    }
    EXPECT_FALSE(DepthTestEnable) << "restored";
    EnableDepthTest();
    RenderDebugSphere(centre, 50.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(DepthTestEnable);
}

TEST_F(TerrainSunTest, DebugBoxDrawsItsTwelveEdgesWithDepthTesting)
{
    DisableDepthTest();
    const float corner[3] = {10.0f, 20.0f, 30.0f};
    RenderDebugBox(corner, 1.0f, 2.0f, 3.0f, 0.0f, 1.0f, 0.0f);
    ASSERT_EQ(m_renderer.lines.size(), 1u);
    const auto& v = m_renderer.lines[0].vertices;
    ASSERT_EQ(v.size(), 24u);
    float lengths[3] = {};
    for (std::size_t i = 0; i < v.size(); i += 2) {
        const float d[3] = {v[i + 1].x - v[i].x, v[i + 1].y - v[i].y, v[i + 1].z - v[i].z};
        int axes = 0;
        for (int a = 0; a < 3; ++a) {
            if (d[a] != 0.0f) {
                ++axes;
                lengths[a] += d[a];
            }
        }
        EXPECT_EQ(axes, 1) << "edges run along one axis";
    }
    EXPECT_EQ(lengths[0], 4.0f);
    EXPECT_EQ(lengths[1], 8.0f);
    EXPECT_EQ(lengths[2], 12.0f);
    EXPECT_TRUE(DepthTestEnable);
}

}  // namespace
