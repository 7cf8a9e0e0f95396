#include "Engine/Object/WorldObjects/ObjectDrawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/ObjectDrawCases.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

struct Recorded {
    int mesh;
    int flags;
    int texture;
};

class RecordingDrawer final : public Render::ModelDrawing::ModelDrawer {
public:
    void DrawMesh(const Render::ModelDrawing::MeshDraw& draw) override
    {
        meshes.push_back({draw.mesh, draw.flags, draw.texture});
        scale = draw.scale;
        origin[1] = draw.origin[1];
        light[0] = draw.lightColor[0];
    }
    void DrawShadow(const Render::ModelDrawing::ShadowDraw&) override { ++shadows; }

    std::vector<Recorded> meshes;
    int shadows = 0;
    float scale = 0.0f;
    float origin[3] = {};
    float light[3] = {};
};

constexpr int kGeneric = 501 + 4000;  // a type without a case of its own
constexpr int kTypes[] = {kGeneric, 219, 741, 740, 444, 210, 733, 490, 362, 363};

class ObjectDrawingTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        AllocateModelSlots();
        for (int type : kTypes)
            vaar::test::BuildModel(vaar::test::SmallModel(), Models[type]);
        Render::ModelDrawing::SetModelDrawer(&m_drawer);
        BeginObjectDraws();
    }
    void TearDown() override
    {
        Render::ModelDrawing::SetModelDrawer(nullptr);
        for (int type : kTypes)
            Models[type].Release();
        WorldObjectsTest::TearDown();
    }

    static OBJECT Object(int type)
    {
        OBJECT o;
        o.Live = true;
        o.Type = type;
        o.Scale = 1.5f;
        o.Alpha = 1.0f;
        o.AlphaTarget = 1.0f;
        o.HiddenMesh = -1;
        o.BlendMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.Position[0] = 1000.0f;
        o.Position[1] = 2000.0f;
        return o;
    }

    RecordingDrawer m_drawer;
};

TEST_F(ObjectDrawingTest, GenericTypeDrawsTheBodyWithFlags2AndTheObjectsScale)
{
    OBJECT o = Object(kGeneric);
    RenderObject(&o);
    ASSERT_EQ(m_drawer.meshes.size(), 1u);
    EXPECT_EQ(m_drawer.meshes[0].flags, 2);
    EXPECT_FLOAT_EQ(m_drawer.scale, 1.5f);
    EXPECT_FLOAT_EQ(m_drawer.origin[1], 2000.0f);
    EXPECT_EQ(Models[kGeneric].LodLevel, 0);
}

TEST_F(ObjectDrawingTest, NothingIsDrawnBelowOnePercentAlphaOrWithTheWholeObjectHidden)
{
    OBJECT faint = Object(kGeneric);
    faint.Alpha = 0.005f;
    RenderObject(&faint);
    OBJECT hidden = Object(kGeneric);
    hidden.HiddenMesh = -2;
    RenderObject(&hidden);
    EXPECT_TRUE(m_drawer.meshes.empty());

    OBJECT ghosted = Object(kGeneric);
    const ObjectGhost faintGhost{0.005f, 0.0f};
    RenderObject(&ghosted, false, 0, 0, &faintGhost);
    EXPECT_TRUE(m_drawer.meshes.empty());
    RenderObject(&ghosted);
    EXPECT_EQ(m_drawer.meshes.size(), 1u);
}

TEST_F(ObjectDrawingTest, DarkEarlyCaseTypeDrawsWithFlags130Only)
{
    OBJECT o = Object(219);
    o.RenderType = 128;
    RenderObject(&o);
    ASSERT_EQ(m_drawer.meshes.size(), 1u);
    EXPECT_EQ(m_drawer.meshes[0].flags, 130);

    m_drawer.meshes.clear();
    o.RenderType = 0;
    RenderObject(&o);  // the early case itself: flags 66
    ASSERT_EQ(m_drawer.meshes.size(), 1u);
    EXPECT_EQ(m_drawer.meshes[0].flags, 66);
}

int s_hookCalls = 0;

TEST_F(ObjectDrawingTest, MapHookSkipsTheBuiltInCaseButNotTheBuffTrailer)
{
    s_hookCalls = 0;
    WO::Hooks().renderMesh = [](OBJECT&, int) {
        ++s_hookCalls;
        return true;
    };
    OBJECT o = Object(kGeneric);
    o.Buff.RegisterBuff(56);
    RenderObject(&o);
    EXPECT_EQ(s_hookCalls, 1);
    ASSERT_EQ(m_drawer.meshes.size(), 1u);  // only the trailer's pass
    EXPECT_EQ(m_drawer.meshes[0].flags, 2);

    m_drawer.meshes.clear();
    WO::Hooks().renderMesh = [](OBJECT&, int) { return false; };
    RenderObject(&o);
    EXPECT_EQ(m_drawer.meshes.size(), 2u);  // the generic pass, then the trailer
}

TEST_F(ObjectDrawingTest, CastleGateAndStatueFollowTheirActionAndTime)
{
    OBJECT gate = Object(741);
    gate.CurrentAction = 6;
    RenderObject(&gate);
    EXPECT_TRUE(m_drawer.meshes.empty());
    gate.CurrentAction = 0;
    RenderObject(&gate);
    EXPECT_EQ(m_drawer.meshes.size(), 1u);
    EXPECT_FLOAT_EQ(m_drawer.origin[1], 2060.0f);  // raised by 60 on y

    m_drawer.meshes.clear();
    OBJECT statue = Object(740);
    WorldTime = 5000.0;
    statue.CreateTime = 4500;
    RenderObject(&statue);
    EXPECT_TRUE(m_drawer.meshes.empty());  // within the first second
    statue.CreateTime = 3000;
    RenderObject(&statue);
    EXPECT_EQ(m_drawer.meshes.size(), 3u);
}

TEST_F(ObjectDrawingTest, RenderObjectsDrawsTheCulledWorldObjects)
{
    gMapManager.WorldActive = 4;
    Create(kGeneric, 500.0f, 500.0f);
    Create(kGeneric, 900.0f, 500.0f);
    CullWorld();
    RenderObjects();
    EXPECT_EQ(m_drawer.meshes.size(), 2u);
}

TEST_F(ObjectDrawingTest, ShadowPassIsScoped)
{
    OBJECT o = Object(kGeneric);
    EXPECT_FALSE(DrawsShadow(&o));
    {
        const ShadowPass pass(3);
        EXPECT_TRUE(DrawsShadow(&o));
    }
    EXPECT_FALSE(DrawsShadow(&o));
    o.ForceShadow = true;
    EXPECT_TRUE(DrawsShadow(&o));
}

TEST_F(ObjectDrawingTest, HeldDrawFadesInVuzavUdurozAndFreezesUnderAHoldingOwner)
{
    OBJECT owner = Object(kGeneric);
    OBJECT o = Object(kGeneric);
    o.Owner = &owner;
    o.AnimationFrame = 3.0f;
    FPS_ANIMATION_FACTOR = 1.0f;
    gMapManager.WorldActive = 18;
    Hero->Object.OneShot = true;
    UpdateDrawnObjectHold(&o);
    EXPECT_FLOAT_EQ(o.Alpha, 0.85f);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 3.0f);
    owner.Buff.RegisterBuff(72);
    UpdateDrawnObjectHold(&o);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);
    Hero->Object.OneShot = false;
}

struct CaseRow {
    const char* name;
    int type;
    int subType;
    std::vector<int> flags;
};

class DrawCaseTest : public ObjectDrawingTest, public ::testing::WithParamInterface<CaseRow> {};

TEST_P(DrawCaseTest, DrawsItsPassesInOrder)
{
    OBJECT o = Object(GetParam().type);
    o.SubType = GetParam().subType;
    RenderObject(&o);
    std::vector<int> flags;
    for (const Recorded& r : m_drawer.meshes)
        flags.push_back(r.flags);
    EXPECT_EQ(flags, GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(Types, DrawCaseTest,
                         ::testing::Values(CaseRow{"Glow444", 444, 0, {2, 131136}}, CaseRow{"Fire210", 210, 0, {2, 2112}},
                                           CaseRow{"Knight733", 733, 0, {2, 68}}, CaseRow{"Skura490", 490, 0, {1}},
                                           CaseRow{"StunStone362", 362, 0, {2, 4}},
                                           CaseRow{"SkinShell363Sub1", 363, 1, {66}},
                                           CaseRow{"SkinShell363Sub2", 363, 2, {}}),
                         [](const ::testing::TestParamInfo<CaseRow>& info) { return std::string(info.param.name); });

TEST(LittleSantaLightTest, GivesTheColourOfItsTypeOnly)
{
    float colour[3] = {7, 7, 7};
    LittleSantaLight(1171, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.8f);
    EXPECT_FLOAT_EQ(colour[2], 0.1f);
    float untouched[3] = {7, 7, 7};
    LittleSantaLight(1177, untouched);
    EXPECT_FLOAT_EQ(untouched[0], 7.0f);
}

}  // namespace
