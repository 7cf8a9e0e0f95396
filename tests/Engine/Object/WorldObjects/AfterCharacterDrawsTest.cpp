#include "Engine/Object/WorldObjects/AfterCharacterDraws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

constexpr int kLateType = 4600;  // a type without a drawing case of its own

class CountingDrawer final : public Render::ModelDrawing::ModelDrawer {
public:
    void DrawMesh(const Render::ModelDrawing::MeshDraw& draw) override { alphas.push_back(draw.alpha); }
    void DrawShadow(const Render::ModelDrawing::ShadowDraw&) override {}
    std::vector<float> alphas;
};

std::vector<const OBJECT*> s_lateDraws;

bool RecordLate(OBJECT& object, int /*mode*/)
{
    s_lateDraws.push_back(&object);
    return true;
}

class AfterCharacterDrawsTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        AllocateModelSlots();
        vaar::test::BuildModel(vaar::test::SmallModel(), Models[kLateType]);
        Render::ModelDrawing::SetModelDrawer(&m_drawer);
        WO::Hooks().renderAfterMesh = &RecordLate;
        s_lateDraws.clear();
        BeginObjectDraws();
    }
    void TearDown() override
    {
        Render::ModelDrawing::SetModelDrawer(nullptr);
        Models[kLateType].Release();
        s_lateDraws.clear();
        WorldObjectsTest::TearDown();
    }

    /// A live, visible world object in a visible block of world `world`.
    OBJECT* LateObject(int world)
    {
        gMapManager.WorldActive = world;
        OBJECT* o = Create(kLateType, 1000.0f, 1000.0f);
        EXPECT_NE(o, nullptr);
        o->Live = true;
        o->Visible = true;
        o->Alpha = 1.0f;
        ObjectBlock[static_cast<std::size_t>(o->Block)].Visible = true;
        return o;
    }

    CountingDrawer m_drawer;
};

TEST_F(AfterCharacterDrawsTest, AnObjectSentTwiceIsDrawnOnceLate)
{
    OBJECT* o = LateObject(40);
    SendAfterCharacter(o);
    SendAfterCharacter(o);
    EXPECT_TRUE(IsSentAfterCharacter(o));
    RenderObjects_AfterCharacter();
    ASSERT_EQ(s_lateDraws.size(), 1u);
    EXPECT_EQ(s_lateDraws[0], o);
}

TEST_F(AfterCharacterDrawsTest, TheSetLastsOneFrame)
{
    OBJECT* o = LateObject(40);
    SendAfterCharacter(o);
    BeginObjectDraws();
    EXPECT_FALSE(IsSentAfterCharacter(o));
    RenderObjects_AfterCharacter();
    EXPECT_TRUE(s_lateDraws.empty());
}

struct WorldCase {
    int world;
    bool late;
};

class LateWorldTest : public AfterCharacterDrawsTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(LateWorldTest, OnlyListedWorldsDrawLate)
{
    const WorldCase& c = GetParam();
    EXPECT_EQ(WO::DrawsLateIn(c.world), c.late) << c.world;
    OBJECT* o = LateObject(c.world);
    SendAfterCharacter(o);
    RenderObjects_AfterCharacter();
    EXPECT_EQ(s_lateDraws.size(), c.late ? 1u : 0u) << c.world;
}

INSTANTIATE_TEST_SUITE_P(Worlds, LateWorldTest,
                         ::testing::Values(WorldCase{0, false}, WorldCase{2, false}, WorldCase{36, false},
                                           WorldCase{37, true}, WorldCase{42, true}, WorldCase{43, false},
                                           WorldCase{45, true}, WorldCase{51, true}, WorldCase{56, true},
                                           WorldCase{57, true}, WorldCase{63, true}, WorldCase{66, true},
                                           WorldCase{69, false}, WorldCase{79, true}, WorldCase{80, true}),
                         [](const auto& info) { return "World" + std::to_string(info.param.world); });

TEST_F(AfterCharacterDrawsTest, DeadObjectsAndObjectsOfHiddenBlocksAreNotDrawnLate)
{
    OBJECT* dead = LateObject(40);
    SendAfterCharacter(dead);
    dead->Live = false;
    RenderObjects_AfterCharacter();
    EXPECT_TRUE(s_lateDraws.empty());

    dead->Live = true;
    ObjectBlock[static_cast<std::size_t>(dead->Block)].Visible = false;
    RenderObjects_AfterCharacter();
    EXPECT_TRUE(s_lateDraws.empty()) << "a hidden block";
    WO::Hooks().cameraSeesAll = [] { return true; };
    RenderObjects_AfterCharacter();
    EXPECT_EQ(s_lateDraws.size(), 1u) << "the camera asks for every object";
}

TEST_F(AfterCharacterDrawsTest, AWhollyHiddenObjectReachesNoAfterMeshHook)
{
    OBJECT* o = LateObject(40);
    o->HiddenMesh = -2;
    SendAfterCharacter(o);
    RenderObjects_AfterCharacter();
    EXPECT_TRUE(s_lateDraws.empty());
}

TEST(ObjectAfterImagesTest, CopiesWhoseFrameIsAboveZero)
{
    ObjectGhost copies[2];
    ASSERT_EQ(WO::ObjectAfterImages(1.0f, copies), 1);
    EXPECT_FLOAT_EQ(copies[0].Alpha, 0.6f);
    EXPECT_NEAR(copies[0].AnimationFrame, 0.3f, 1e-6f);
    EXPECT_EQ(WO::ObjectAfterImages(0.5f, copies), 0);
    ASSERT_EQ(WO::ObjectAfterImages(3.0f, copies), 2);
    EXPECT_FLOAT_EQ(copies[0].Alpha, 0.2f);  // oldest first
    EXPECT_FLOAT_EQ(copies[0].AnimationFrame, 1.6f);
    EXPECT_FLOAT_EQ(copies[1].Alpha, 0.6f);
}

TEST_F(AfterCharacterDrawsTest, AnAfterImageDrawsItsCopiesThenTheObject)
{
    OBJECT o;
    o.Live = true;
    o.Type = kLateType;
    o.Scale = 1.0f;
    o.Alpha = 1.0f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.AnimationFrame = 1.0f;
    RenderObject_AfterImage(&o, false, 0);
    ASSERT_FALSE(m_drawer.alphas.empty());
    EXPECT_FLOAT_EQ(m_drawer.alphas.front(), 0.6f);
    EXPECT_FLOAT_EQ(m_drawer.alphas.back(), 1.0f);
    EXPECT_FLOAT_EQ(o.AnimationFrame, 1.0f) << "the object's own frame is kept";
}

}  // namespace
