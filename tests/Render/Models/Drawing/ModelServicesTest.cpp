#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Random/Random.h"
#include "ModelDrawFixture.h"
#include "Render/Drawing/Picking.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Models/Drawing/ModelServices.h"
#include "Render/Models/Drawing/ShadowVolume.h"
#include "Render/Models/ModelTable.h"

namespace vaar::test {
namespace {

/// An effect drawer that keeps the quads it is handed.
class QuadsKeeper : public Render::EffectDrawing::EffectDrawer {
public:
    std::vector<Render::EffectDrawing::QuadsDraw> draws;
    std::vector<std::vector<Vertex3D>> vertices;
    void SetState(const Render::EffectDrawing::EffectState&) override {}
    void DrawSprite(const Render::EffectDrawing::SpriteDraw&) override {}
    void DrawQuads(const Render::EffectDrawing::QuadsDraw& draw) override
    {
        draws.push_back(draw);
        vertices.emplace_back(draw.vertices, draw.vertices + draw.vertexCount);
    }
    void DrawDecal(const Render::EffectDrawing::DecalDraw&) override {}
    void DrawCircle(const Render::EffectDrawing::CircleDraw&) override {}
    void DrawPlane(const Render::EffectDrawing::PlaneDraw&) override {}
};

struct Created {
    int type;
    int subType;
    float position[3];
};
std::vector<Created> g_created;

class ModelServicesTest : public ModelDrawTest {
protected:
    void SetUp() override
    {
        ModelDrawTest::SetUp();
        Render::EffectDrawing::SetEffectDrawer(&m_keeper);
        g_created.clear();
        Render::ModelDrawing::MeshEffectCreators creators;
        creators.createEffect = [](int type, const float p[3], const float*, const float*, int sub, void*) {
            g_created.push_back({type, sub, {p[0], p[1], p[2]}});
        };
        Render::ModelDrawing::SetMeshEffectCreators(creators);
    }
    void TearDown() override
    {
        Render::ModelDrawing::SetMeshEffectCreators({});
        Render::EffectDrawing::SetEffectDrawer(nullptr);
        ModelDrawTest::TearDown();
    }

    QuadsKeeper m_keeper;
};

TEST_F(ModelServicesTest, CoinHeapDrawsEveryCoinInOneTriangleList)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.BeginRenderCoinHeap();
    int last = -1;
    for (int coin = 0; coin < 3; ++coin) {
        m_bones[0][0][3] = static_cast<float>(coin) * 100.0f;
        m_bones[1][0][3] = static_cast<float>(coin) * 100.0f;
        Pose();
        last = m_model.AddToCoinHeap(coin, last);
    }
    EXPECT_EQ(last, 3 * 2 * 3 - 1);
    m_model.EndRenderCoinHeap(3);
    ASSERT_EQ(m_keeper.draws.size(), 1u);
    EXPECT_TRUE(m_keeper.draws[0].triangles);
    EXPECT_EQ(m_keeper.draws[0].texture, 0u);
    const auto& v = m_keeper.vertices[0];
    ASSERT_EQ(v.size(), 18u);
    EXPECT_FLOAT_EQ(v[0].x, -10.0f);
    EXPECT_FLOAT_EQ(v[12].x, 190.0f) << "the third coin";
    EXPECT_EQ(v[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(m_renderer.boundTexture, static_cast<std::int32_t>(m_bitmap));

    m_model.EndRenderCoinHeap(0);
    ASSERT_EQ(m_keeper.draws.size(), 2u);
    EXPECT_EQ(m_keeper.draws[1].vertexCount, 0u) << "an empty heap is an empty list";
}

TEST_F(ModelServicesTest, MeshEffectsFollowTheTable)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    float angles[3] = {0, 0, 0};
    m_model.SpawnMeshEffects(0, 318, 1, angles, nullptr);
    ASSERT_EQ(g_created.size(), 6u) << "one effect per corner";
    EXPECT_EQ(g_created[0].type, 319);
    EXPECT_EQ(g_created[0].subType, 2);
    EXPECT_FLOAT_EQ(g_created[1].position[0], 10.0f);

    g_created.clear();
    m_model.SpawnMeshEffects(0, 320, 2, angles, nullptr);
    m_model.SpawnMeshEffects(0, 999, 0, angles, nullptr);
    m_model.SpawnMeshEffects(3, 318, 1, angles, nullptr);
    EXPECT_TRUE(g_created.empty());

    m_model.SpawnMeshEffects(0, 318, 3, angles, nullptr);
    ASSERT_EQ(g_created.size(), 6u);
    for (const Created& c : g_created) {
        EXPECT_TRUE(c.type == 318 || c.type == 319);
        EXPECT_EQ(c.subType, 4);
    }
}

TEST_F(ModelServicesTest, LineToMeshHitsTheModelAndHonoursTheSkip)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    const float above[3] = {1.0f, -1.0f, 50.0f};
    const float below[3] = {1.0f, -1.0f, -50.0f};
    InitCollisionDetectLineToFace();
    EXPECT_TRUE(m_model.CollisionDetectLineToMesh(above, below, true));
    InitCollisionDetectLineToFace();
    EXPECT_FALSE(m_model.CollisionDetectLineToMesh(above, below, true, 0, 0)) << "the only face it crosses is skipped";
    const float aside[3] = {100.0f, 0.0f, 50.0f};
    const float asideBelow[3] = {100.0f, 0.0f, -50.0f};
    InitCollisionDetectLineToFace();
    EXPECT_FALSE(m_model.CollisionDetectLineToMesh(aside, asideBelow, true));
    Build(QuadModel({}));
    EXPECT_FALSE(m_model.CollisionDetectLineToMesh(above, below, true));
}

TEST(SmoothBitmapTest, SmoothsOnlyInnerTexels)
{
    std::vector<std::uint8_t> thin(2 * 10 * 3, 9);
    thin[0] = 200;
    const auto before = thin;
    SmoothBitmap(2, 10, thin.data());
    EXPECT_EQ(thin, before);

    std::vector<std::uint8_t> square(27);
    for (int i = 0; i < 9; ++i)
        for (int c = 0; c < 3; ++c)
            square[static_cast<std::size_t>(i * 3 + c)] = static_cast<std::uint8_t>(i * 10 + c);
    const auto border = square;
    SmoothBitmap(3, 3, square.data());
    for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int i = 0; i < 9; ++i)
            if (i != 4)
                sum += border[static_cast<std::size_t>(i * 3 + c)];
        EXPECT_EQ(square[static_cast<std::size_t>(12 + c)], sum >> 3);
    }
    for (int i = 0; i < 9; ++i)
        if (i != 4)
            EXPECT_EQ(square[static_cast<std::size_t>(i * 3)], border[static_cast<std::size_t>(i * 3)]);
}

TEST_F(ModelServicesTest, LightMapsAreLitUnlessBlockedAndBoundOnce)
{
    // Mesh 0: the lit floor quad at height 0; mesh 1: a small roof at 50.
    Build(QuadModel({QuadMesh(100, 0), QuadMesh(20, 50, 1)}));
    LightMap_t maps[1];
    m_model.LightMaps = maps;
    m_model.NumLightMaps = 0;
    Light_t light;
    light.Position[2] = 100.0f;
    light.Color[0] = light.Color[1] = light.Color[2] = 2.0f;
    light.Range = 1000.0f;
    const float start[3] = {-80.0f, -80.0f, 0.0f};
    const float limit[3] = {80.0f, 80.0f, 0.0f};
    InitCollisionDetectLineToFace();
    m_model.CreateLightMapSurface(&light, &m_model.Meshes[0], 0, 0, 11, 11, 11, 11, start, limit, 2);
    ASSERT_NE(maps[0].Pixels, nullptr);
    EXPECT_EQ(maps[0].Width, 11);
    const auto texel = [&](int r, int c) { return maps[0].Pixels[(r * 11 + c) * 3]; };
    EXPECT_EQ(texel(4, 5), 0) << "under the roof: the ray is blocked";
    EXPECT_EQ(texel(6, 5), 0) << "every blocked sample, not only the first";
    EXPECT_EQ(texel(0, 0), 255) << "open floor, lit past 255 and capped";

    m_model.NumLightMaps = 1;
    m_model.LightMapBitmap = 700;
    m_model.BindLightMaps();
    EXPECT_EQ(m_renderer.boundTexture, 700);
    m_renderer.boundTexture = -1;
    m_model.BindLightMaps();
    EXPECT_EQ(m_renderer.boundTexture, -1) << "bound once";
    m_model.ReleaseLightMaps();
    EXPECT_EQ(maps[0].Pixels, nullptr);
    m_model.LightMaps = nullptr;
    m_model.NumLightMaps = 0;
}

TEST(LightingTest, AddsTheLightByFacingAndRange)
{
    Light_t light;
    light.Position[2] = 10.0f;
    light.Color[0] = 1.0f;
    light.Range = 5.0f;
    const float point[3] = {0, 0, 0};
    const float up[3] = {0, 0, 1};
    float out[3] = {0.5f, 0, 0};
    BMD::Lighting(out, &light, point, up);
    EXPECT_NEAR(out[0], 0.5f + (0.8f + 0.3f - 0.05f), 1e-5f);
}

TEST_F(ModelServicesTest, BoneBoxesDrawTwelveTrianglesPerBoundedBone)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    for (int b = 0; b < kMaxBones; ++b)
        std::memcpy(BoneTransform[b], m_bones[static_cast<std::size_t>(b)], sizeof(BoneMatrix34));
    m_model.Bones[0].HasBounds = true;
    m_model.Bones[1].HasBounds = false;
    for (int k = 0; k < 8; ++k)
        m_model.Bones[0].BoundsCorners[k][0] = static_cast<float>(k);
    m_model.RenderObjectBoundingBox();
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 1u);
    ASSERT_EQ(triangles[0]->vertices.size(), 36u);
    EXPECT_FLOAT_EQ(triangles[0]->vertices[0].x, 7.0f) << "first triangle starts at P7";
    EXPECT_EQ(triangles[0]->vertices[0].color, 0xFF333333u);
    EXPECT_EQ(triangles[0]->vertices[12].color, 0xFF999999u);
    EXPECT_EQ(triangles[0]->vertices[35].color, 0xFF666666u);
    EXPECT_EQ(m_renderer.pushes, 1);
    EXPECT_EQ(m_renderer.pops, 1);
}

/// A closed box of 12 triangles with its edges linked, on bone 0.
MeshSpec ClosedBox()
{
    MeshSpec mesh;
    mesh.texture = "box.jpg";
    const float c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    for (const auto& p : c) {
        Vertex_t v;
        std::memcpy(v.Position, p, sizeof v.Position);
        mesh.vertices.push_back(v);
        Normal_t n;
        mesh.normals.push_back(n);
    }
    mesh.texCoords.push_back({0, 0});
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& f : faces) {
        Triangle_t t = MakeTriangle(static_cast<std::int16_t>(f[0]), static_cast<std::int16_t>(f[1]),
                                    static_cast<std::int16_t>(f[2]));
        for (int k = 0; k < 3; ++k) {
            t.NormalIndex[k] = 0;
            t.TexCoordIndex[k] = 0;
        }
        mesh.triangles.push_back(t);
    }
    // Link each edge to the triangle sharing it the other way round.
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
        for (int e = 0; e < 3; ++e) {
            const int a = mesh.triangles[i].VertexIndex[e];
            const int b = mesh.triangles[i].VertexIndex[(e + 1) % 3];
            mesh.triangles[i].EdgeTriangle[e] = -1;
            for (std::size_t j = 0; j < mesh.triangles.size(); ++j)
                for (int f = 0; f < 3; ++f)
                    if (j != i && mesh.triangles[j].VertexIndex[f] == b && mesh.triangles[j].VertexIndex[(f + 1) % 3] == a)
                        mesh.triangles[i].EdgeTriangle[e] = static_cast<std::int16_t>(j);
        }
    return mesh;
}

TEST_F(ModelServicesTest, ClosedMeshHasEdgesOnlyWhereFrontAndBackMeet)
{
    Build(QuadModel({ClosedBox()}));
    m_model.EnsureCpuVertices(0);
    CShadowVolume volume;
    ShadowVolumeSubject subject;
    volume.Create(VertexTransform, m_model, subject, false);
    const auto& sides = volume.SideVertices();
    EXPECT_FALSE(sides.empty());
    EXPECT_EQ(sides.size() % 18, 0u);
    const std::size_t edges = sides.size() / 18;
    // Seen along (-1, 0.03, -1): three faces face away; their outline has six edges.
    EXPECT_EQ(edges, 6u);
    EXPECT_TRUE(volume.Edges().empty()) << "the edge array is freed after extrusion";

    ShadowVolumeSubject faint;
    faint.alpha = 0.005f;
    CShadowVolume none;
    none.Create(VertexTransform, m_model, faint, false);
    EXPECT_TRUE(none.SideVertices().empty());
}

TEST_F(ModelServicesTest, SideHairDrawsOneStrokePerSilhouetteEdge)
{
    auto second = QuadMesh(10, 0, 1);
    for (auto& triangle : second.triangles)
        for (auto& edge : triangle.EdgeTriangle)
            edge = -1;
    Build(QuadModel({QuadMesh(5, 0), second}));
    m_model.EnsureCpuVertices(-1);
    CSideHair hair;
    ShadowVolumeSubject subject;
    subject.viewFrom[2] = 100.0f;  // looking down at the quad's face: it faces away from the view direction
    hair.Create(VertexTransform, m_model, subject, false);
    EXPECT_EQ(hair.Edges().size(), 6u) << "both triangles face away, none linked: three edges each";
    hair.Render(VertexTransform, &m_model);
    ASSERT_EQ(m_keeper.draws.size(), 6u);
    EXPECT_EQ(m_renderer.boundTexture, 30555);
    EXPECT_EQ(m_keeper.vertices[0].size(), 4u);
    const float u = m_keeper.vertices[0][2].u;
    EXPECT_FLOAT_EQ(u, 1.0f);
    hair.Destroy();
}

TEST(SideHairTest, StripLengthSetsTheTextureSpan)
{
    CSideHair hair;
    QuadsKeeper keeper;
    Render::EffectDrawing::SetEffectDrawer(&keeper);
    const float a[3] = {0, 0, 0};
    const float b50[3] = {50, 0, 0};
    const float b100[3] = {100, 0, 0};
    hair.RenderLine(a, b50, &keeper);
    hair.RenderLine(a, b100, &keeper);
    Render::EffectDrawing::SetEffectDrawer(nullptr);
    ASSERT_EQ(keeper.vertices.size(), 2u);
    const float r = keeper.vertices[0][0].v;
    EXPECT_NEAR(keeper.vertices[0][1].v - r, 1.0f, 1e-5f) << "length 50: e = 0";
    EXPECT_NEAR(keeper.vertices[1][0].v, -0.5f + r, 1e-5f) << "length 100: e = -0.5";
    EXPECT_FLOAT_EQ(keeper.vertices[0][0].x + keeper.vertices[0][3].x, -10.0f) << "extended by a tenth";
}

}  // namespace
}  // namespace vaar::test
