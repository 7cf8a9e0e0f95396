#include <vector>

#include <gtest/gtest.h>

#include "ModelDrawFixture.h"
#include "Render/Drawing/Deferred/DeferredDraws.h"
#include "Render/Drawing/Deferred/MakeLegacyCall.h"
#include "Render/Drawing/DrawCallLog.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/ModelTable.h"
#include "Render/Renderer/RendererAccess.h"

namespace vaar::test {
namespace {

using Render::Drawing::DeferredDraws;
using Render::Drawing::DeferredOpKind;
using Render::Drawing::LegacyCall;

/// An effect drawer that keeps the quads it is handed.
class QuadsKeeper : public Render::EffectDrawing::EffectDrawer {
public:
    struct Quads {
        const Vertex3D* vertices;
        std::size_t count;
        std::vector<Vertex3D> copy;
    };
    std::vector<Quads> quads;
    int states = 0;

    void SetState(const Render::EffectDrawing::EffectState&) override { ++states; }
    void DrawSprite(const Render::EffectDrawing::SpriteDraw&) override {}
    void DrawQuads(const Render::EffectDrawing::QuadsDraw& draw) override
    {
        quads.push_back({draw.vertices, draw.vertexCount,
                         std::vector<Vertex3D>(draw.vertices, draw.vertices + draw.vertexCount)});
    }
    void DrawDecal(const Render::EffectDrawing::DecalDraw&) override {}
    void DrawCircle(const Render::EffectDrawing::CircleDraw&) override {}
    void DrawPlane(const Render::EffectDrawing::PlaneDraw&) override {}
};

class DeferredDrawsTest : public ModelDrawTest {
protected:
    void TearDown() override
    {
        Render::EffectDrawing::SetEffectDrawer(nullptr);
        Render::Drawing::SetLegacyCallRecorder(nullptr);
        ModelDrawTest::TearDown();
    }

    /// Draws the model's body, a waving (CPU) pass and its shadow.
    void DrawScene()
    {
        m_model.RenderBody(MESH_TEXTURE);
        m_model.RenderMesh(0, MESH_TEXTURE | MESH_WAVE);
        m_model.RenderMesh(1, MESH_SWIRL, 0.5f);
        m_model.RenderBodyShadow();
    }
};

TEST_F(DeferredDrawsTest, LegacyShorthandsAreRecordedInsteadOfPerformed)
{
    EXPECT_FALSE(Render::Drawing::RecordsLegacyCall(LegacyCall::EnableAlphaBlend, 0));
    DeferredDraws deferred;
    EnableAlphaBlend();
    EXPECT_EQ(AlphaBlendType, 0) << "the cache did not change";
    ASSERT_EQ(deferred.Ops().size(), 1u);
    EXPECT_EQ(deferred.Ops()[0].kind, DeferredOpKind::LegacyCall);
    EXPECT_EQ(deferred.Ops()[0].legacyCall.call, LegacyCall::EnableAlphaBlend);
    deferred.Flush();
    EXPECT_EQ(AlphaBlendType, 3) << "replayed";
}

TEST_F(DeferredDrawsTest, ModelDrawsThroughTheRecorderEqualDirectDrawing)
{
    Build(QuadModel({QuadMesh(10, 30), QuadMesh(6, 40, 1)}));
    m_renderer.terrainHeights = false;  // shadows on the CPU path
    Render::Drawing::DrawCallLog direct;
    SetRendererOverride(&direct);
    Render::Drawing::ResetLegacyStateCacheForTests();
    DrawScene();

    Build(QuadModel({QuadMesh(10, 30), QuadMesh(6, 40, 1)}));
    Render::Drawing::DrawCallLog deferredLog;
    SetRendererOverride(&deferredLog);
    Render::Drawing::ResetLegacyStateCacheForTests();
    {
        DeferredDraws deferred;
        DrawScene();
        EXPECT_TRUE(deferredLog.lines.empty()) << "nothing is drawn before the flush";
        // The scratch rows and the bones change before the flush.
        m_bones[1][0][3] = 500.0f;
        Pose();
        m_model.EnsureCpuVertices(0);
    }
    SetRendererOverride(&m_renderer);
    ASSERT_FALSE(direct.lines.empty());
    EXPECT_EQ(deferredLog.lines, direct.lines);
}

TEST_F(DeferredDrawsTest, MeshesOfOnePoseShareOneBoneCopy)
{
    Build(QuadModel({QuadMesh(10, 0), QuadMesh(6, 0, 1)}));
    DeferredDraws deferred;
    m_model.RenderBody(MESH_TEXTURE);
    EXPECT_EQ(deferred.KeptBoneCopies(), 1u);
    Pose();
    m_model.RenderMesh(0, MESH_TEXTURE);
    EXPECT_EQ(deferred.KeptBoneCopies(), 2u) << "a new version is a new copy";
    const auto& ops = deferred.Ops();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].mesh.skin.bones, ops[1].mesh.skin.bones);
    EXPECT_NE(ops[0].mesh.skin.bones, reinterpret_cast<const float(*)[3][4]>(m_bones.data()));
}

TEST_F(DeferredDrawsTest, CpuDrawsKeepCopiesOfTheirVertices)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    DeferredDraws deferred;
    m_model.RenderMesh(0, MESH_TEXTURE | MESH_WAVE);
    ASSERT_EQ(deferred.Ops().size(), 1u);
    const auto& mesh = deferred.Ops()[0].mesh;
    ASSERT_NE(mesh.vertices, nullptr);
    EXPECT_EQ(mesh.vertexCount, 4);
    ASSERT_NE(mesh.normals, nullptr) << "the wave needs normals";
    EXPECT_NE(mesh.vertices, VertexTransform[0][0]);
    EXPECT_FLOAT_EQ(mesh.vertices[3], 10.0f) << "vertex 1 x";
}

TEST_F(DeferredDrawsTest, QuadsAreReplayedFromTheirKeptVertices)
{
    QuadsKeeper keeper;
    Render::EffectDrawing::SetEffectDrawer(&keeper);
    std::vector<Vertex3D> vertices(12);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].x = static_cast<float>(i);
    {
        DeferredDraws deferred;
        Render::EffectDrawing::ActiveEffectDrawer().DrawQuads({vertices.data(), 4, 0, false});
        Render::EffectDrawing::ActiveEffectDrawer().DrawQuads({vertices.data() + 4, 8, 0, false});
        ASSERT_EQ(deferred.Ops().size(), 2u);
        EXPECT_EQ(deferred.Ops()[1].quads.first, 4u);
        EXPECT_EQ(deferred.Ops()[1].quads.count, 8u);
        vertices.assign(12, Vertex3D{});
    }
    ASSERT_EQ(keeper.quads.size(), 2u);
    EXPECT_EQ(keeper.quads[1].count, 8u);
    EXPECT_EQ(keeper.quads[1].vertices, keeper.quads[0].vertices + 4);
    EXPECT_FLOAT_EQ(keeper.quads[1].copy[0].x, 4.0f);
    EXPECT_EQ(&Render::EffectDrawing::ActiveEffectDrawer(), &keeper) << "the previous drawer is back";
}

TEST_F(DeferredDrawsTest, NestedRecordersReplayIntoTheOuterOne)
{
    DeferredDraws outer;
    {
        DeferredDraws inner;
        EnableAlphaBlend();
        Render::EffectDrawing::ActiveEffectDrawer().SetState({});
        EXPECT_TRUE(outer.Ops().empty());
    }
    ASSERT_EQ(outer.Ops().size(), 2u);
    EXPECT_EQ(outer.Ops()[0].kind, DeferredOpKind::LegacyCall);
    EXPECT_EQ(outer.Ops()[1].kind, DeferredOpKind::State);
    outer.Flush();
}

TEST_F(DeferredDrawsTest, BloomExclusionIsRestoredAroundReplayedRecords)
{
    DeferredDraws deferred;
    m_renderer.BeginBloomExclusion();
    EnableAlphaBlend();
    m_renderer.EndBloomExclusion();
    DisableAlphaBlend();
    m_renderer.brackets.clear();
    deferred.Flush();
    EXPECT_EQ(m_renderer.brackets, (std::vector<std::string>{"+bloom", "-bloom"}));

    DeferredDraws second;
    m_renderer.BeginBloomExclusion();
    EnableAlphaBlend();
    m_renderer.brackets.clear();
    second.Flush();
    EXPECT_TRUE(m_renderer.brackets.empty()) << "already inside a scope: no extra pair";
    m_renderer.EndBloomExclusion();
}

TEST_F(DeferredDrawsTest, FlushReplaysOnce)
{
    QuadsKeeper keeper;
    Render::EffectDrawing::SetEffectDrawer(&keeper);
    DeferredDraws deferred;
    Render::EffectDrawing::ActiveEffectDrawer().SetState({});
    deferred.Flush();
    deferred.Flush();
    EXPECT_EQ(keeper.states, 1);
}

class MarkRenderer : public RecordingRenderer {
public:
    std::vector<std::string> marks;
    std::size_t BeginReorderableDraws() override
    {
        marks.push_back("begin");
        return 7;
    }
    void EndReorderableDraws(std::size_t token) override { marks.push_back("end " + std::to_string(token)); }
    void BeginCharacterDraws() override { marks.push_back("characters"); }
};

TEST_F(DeferredDrawsTest, ScopeCallsAreRecordedOrPerformed)
{
    MarkRenderer renderer;
    SetRendererOverride(&renderer);
    Render::Drawing::MakeLegacyCall(LegacyCall::EndReorderableDraws, 0);
    EXPECT_TRUE(renderer.marks.empty()) << "no open mark";
    Render::Drawing::MakeLegacyCall(LegacyCall::BeginReorderableDraws, 0);
    Render::Drawing::MakeLegacyCall(static_cast<LegacyCall>(27), 5);
    {
        DeferredDraws deferred;
        Render::Drawing::MakeLegacyCall(LegacyCall::BeginCharacterDraws, 0);
        EXPECT_EQ(renderer.marks.size(), 1u) << "recorded, not performed";
    }
    Render::Drawing::MakeLegacyCall(LegacyCall::EndReorderableDraws, 0);
    EXPECT_EQ(renderer.marks, (std::vector<std::string>{"begin", "characters", "end 7"}));
    SetRendererOverride(&m_renderer);
}

TEST_F(DeferredDrawsTest, WorldSwitchIsOffUntilSet)
{
    EXPECT_FALSE(Render::Drawing::DrawsWorldLater());
    Render::Drawing::SetDrawsWorldLater(true);
    EXPECT_TRUE(Render::Drawing::DrawsWorldLater());
    Render::Drawing::SetDrawsWorldLater(false);
}

}  // namespace
}  // namespace vaar::test
