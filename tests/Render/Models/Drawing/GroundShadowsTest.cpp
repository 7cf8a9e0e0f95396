#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ModelDrawFixture.h"
#include "Render/Lighting/ShadowCasters.h"
#include "Render/Models/Drawing/GroundShadows.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Renderer/RendererTypes.h"

namespace vaar::test {
namespace {

using Render::ModelDrawing::ClothShadow;
using Render::ModelDrawing::ShadowDraw;

class GroundShadowsTest : public ModelDrawTest {
protected:
    ShadowDraw Request(float alpha = 1.0f) const
    {
        ShadowDraw draw;
        draw.model = &m_model;
        draw.alpha = alpha;
        draw.sunStrength = 1.0f;
        draw.skin = m_model.CurrentSkin();
        draw.scale = 1.0f;
        return draw;
    }
};

TEST_F(GroundShadowsTest, GpuPathCachesTheCastingMeshesOnceUnderAStreamKey)
{
    Build(QuadModel({QuadMesh(10, 50), QuadMesh(5, 50, 1)}));
    m_model.RenderBodyShadow();
    m_model.RenderBodyShadow();
    const auto shadows = m_renderer.Of("CachedShadow");
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0]->key, shadows[1]->key);
    EXPECT_EQ(m_renderer.cacheCalls, 1);
    const auto& corners = m_renderer.cache.at(shadows[0]->key);
    EXPECT_EQ(corners.size(), 12u) << "both meshes, three corners per triangle";
    EXPECT_EQ(corners[0].normalBoneIndex, -1);
    EXPECT_EQ(shadows[0]->color, 0xFF000000u);
    EXPECT_FLOAT_EQ(shadows[0]->projection.alongOffset, 2000.0f);
    EXPECT_FLOAT_EQ(shadows[0]->projection.lightHeight, 4000.0f);
    EXPECT_EQ(shadows[0]->groundShadow, 0) << "drawn inside the sun bracket";
    EXPECT_FALSE(shadows[0]->depthMask);
    EXPECT_EQ(shadows[0]->parameters.bonePaletteFloats, 2400u);

    m_model.ReleaseShadowStreams();
    ASSERT_EQ(m_renderer.released.size(), 1u);
    EXPECT_EQ(m_renderer.released[0], shadows[0]->key);
}

TEST_F(GroundShadowsTest, ReleasingTheModelReleasesItsCachedMeshesAndShadows)
{
    Build(QuadModel({QuadMesh(10, 50)}));
    m_model.RenderBody(MESH_TEXTURE);
    m_model.RenderBodyShadow();
    const void* mesh = &m_model.Meshes[0];
    const auto shadows = m_renderer.Of("CachedShadow");
    ASSERT_EQ(shadows.size(), 1u);
    const void* shadow = shadows[0]->key;
    BMD sharer;
    sharer.ShareFrom(m_model);
    m_model.Release();
    EXPECT_EQ(m_renderer.released, (std::vector<const void*>{shadow})) << "the data lives on in the sharer";
    sharer.Release();
    EXPECT_EQ(m_renderer.released, (std::vector<const void*>{shadow, mesh}));
}

TEST_F(GroundShadowsTest, CpuPathProjectsOntoTheGroundWhenTheRendererHasNoTerrainHeights)
{
    m_renderer.terrainHeights = false;
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderBodyShadow(-1, -1, -1, -1, nullptr, 0, 0.2f);
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 1u);
    ASSERT_EQ(triangles[0]->vertices.size(), 6u);
    EXPECT_FLOAT_EQ(triangles[0]->vertices[0].x, -10.0f) << "a point at the base stays in place";
    EXPECT_FLOAT_EQ(triangles[0]->vertices[0].z, 5.0f) << "and lands 5 above the ground";
    EXPECT_EQ(triangles[0]->vertices[0].color, 51u << 24) << "alpha 0.2 x 255";
}

TEST_F(GroundShadowsTest, HigherPointsMoveAlongTheShadowDirection)
{
    vaar::ShadowProjection projection;
    projection.alongOffset = 2000.0f;
    projection.lightHeight = 4000.0f;
    float point[3] = {0.0f, 0.0f, 100.0f};
    Render::ModelDrawing::ProjectOntoGround(point, &projection);
    EXPECT_NEAR(point[0], 2000.0f * 100.0f / (100.0f - 4000.0f), 1e-3f);
    EXPECT_FLOAT_EQ(point[1], 0.0f);
    EXPECT_FLOAT_EQ(point[2], 5.0f);
}

TEST_F(GroundShadowsTest, LightCastersShareOneBracketAfterTheSun)
{
    m_renderer.terrainHeights = false;
    Build(QuadModel({QuadMesh(10, 0)}));
    ShadowDraw draw = Request();
    draw.sunStrength = 0.0f;
    draw.lightCasterCount = 2;
    draw.lightCasters[0][0] = 0.5f;
    draw.lightCasters[0][1] = 0.5f;
    draw.lightCasters[1][0] = 1.0f;
    draw.lightCasters[1][1] = 1.0f;
    m_model.DrawShadow(draw);
    EXPECT_EQ(m_renderer.brackets, (std::vector<std::string>{"+shadow 1", "-shadow 1"}));
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0]->vertices[0].color >> 24, 127u);
    EXPECT_EQ(triangles[1]->vertices[0].color >> 24, 255u);
}

TEST_F(GroundShadowsTest, NothingIsDrawnWithShadowsOffOrAnEmptyRange)
{
    m_renderer.terrainHeights = false;
    Build(QuadModel({QuadMesh(10, 0)}));
    Render::ModelDrawing::SetModelShadowsEnabled(false);
    m_model.RenderBodyShadow();
    Render::ModelDrawing::SetModelShadowsEnabled(true);
    EXPECT_TRUE(m_renderer.calls.empty());
    EXPECT_TRUE(m_renderer.brackets.empty());
    m_model.RenderBodyShadow(-1, -1, 0, 0);
    EXPECT_TRUE(m_renderer.calls.empty()) << "firstMesh = endMesh";
}

TEST_F(GroundShadowsTest, HiddenAndBlendMeshesCastNoShadowButBlendMinusTwoCastsAll)
{
    m_renderer.terrainHeights = false;
    Build(QuadModel({QuadMesh(10, 0), QuadMesh(5, 0, 1)}));
    m_model.RenderBodyShadow(1, -1);
    m_model.RenderBodyShadow(-1, 0);
    m_model.RenderBodyShadow(-2, -1);
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 3u);
    EXPECT_EQ(triangles[0]->vertices.size(), 6u);
    EXPECT_FLOAT_EQ(triangles[0]->vertices[1].x, 10.0f) << "mesh 1 (slot 1) is the blend mesh";
    EXPECT_FLOAT_EQ(triangles[1]->vertices[1].x, 5.0f) << "mesh 0 is hidden";
    EXPECT_EQ(triangles[2]->vertices.size(), 12u);
}

TEST_F(GroundShadowsTest, ClothsDrawTheirGridAndThinClothsStillAdvanceTheMemo)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    std::vector<float> grid(2 * 3 * 3, 0.0f);
    for (int i = 0; i < 6; ++i)
        grid[static_cast<std::size_t>(i) * 3] = static_cast<float>(i);
    const std::vector<float> line(4 * 3, 0.0f);
    const ClothShadow clothes[2] = {{grid.data(), 2, 3}, {line.data(), 1, 4}};
    ShadowDraw draw = Request();
    draw.clothes = clothes;
    draw.clothCount = 2;
    const int generation = Render::Shadow::g_shadowVertexMemo.generation;
    m_model.DrawShadow(draw);
    EXPECT_EQ(Render::Shadow::g_shadowVertexMemo.generation, generation + 2);
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 1u);
    ASSERT_EQ(triangles[0]->vertices.size(), 12u) << "two cells of six corners";
    const float expected[6] = {0, 3, 1, 4, 3, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(triangles[0]->vertices[static_cast<std::size_t>(i)].x, expected[i]) << "corner " << i;
}

TEST_F(GroundShadowsTest, MemoGenerationNeverBecomesZero)
{
    Render::Shadow::ShadowVertexMemo memo;
    memo.Begin(2);
    memo.stamps[0] = 5;
    memo.generation = -1;
    memo.Begin(2);
    EXPECT_EQ(memo.generation, 1);
    EXPECT_EQ(memo.stamps[0], 0) << "stamps cleared when the generation wraps";
}

Render::Lighting::DynamicLight CastingLight(float x, float y, float strength, bool casts)
{
    Render::Lighting::DynamicLight light;
    light.x = x;
    light.y = y;
    light.red = light.green = light.blue = strength;
    light.radius = 1000.0f;
    light.flag = casts;
    return light;
}

TEST(ShadowCastersTest, StrongestCastingLightsWithAShareOfAtLeastFivePercent)
{
    const float point[3] = {0.0f, 0.0f, 0.0f};
    const std::vector<Render::Lighting::DynamicLight> lights = {
        CastingLight(100, 0, 1.0f, true),   CastingLight(0, 100, 3.0f, true),  CastingLight(-100, 0, 2.0f, true),
        CastingLight(0, -100, 1.0f, true),  CastingLight(10, 10, 4.0f, true),   // too near to cast
        CastingLight(0, 200, 5.0f, false),  CastingLight(5000, 0, 9.0f, true),  // out of reach
        CastingLight(300, 300, 0.05f, true)};
    const auto casters = Render::Lighting::SelectLightShadowCasters(lights, point, 9);
    ASSERT_EQ(casters.size(), 4u) << "never more than four";
    EXPECT_NEAR(casters[0].first, std::atan2(-100.0f, 0.0f), 1e-5f) << "strongest first, pointing away from the light";
    EXPECT_GT(casters[0].second, casters[1].second);
    EXPECT_TRUE(Render::Lighting::SelectLightShadowCasters(lights, point, 0).empty());
    EXPECT_TRUE(Render::Lighting::SelectLightShadowCasters({}, point, 4).empty());
}

TEST(ShadowCastersTest, FlatShadowOfTheSun)
{
    const auto [angle, length] = Render::Lighting::FlatShadowFromSun({3.0f, 4.0f, 1.0f}, 3.0f);
    EXPECT_NEAR(angle, std::atan2(4.0f, 3.0f), 1e-6f);
    EXPECT_FLOAT_EQ(length, 3.0f) << "5 / 1 capped at 3";
    EXPECT_FLOAT_EQ(Render::Lighting::FlatShadowFromSun({3.0f, 4.0f, 10.0f}, 3.0f).second, 0.5f);
    EXPECT_EQ(Render::Lighting::FlatShadowFromSun({0.0f, 0.0f, 1.0f}, 3.0f), (std::pair<float, float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace vaar::test
