#include "Engine/Object/WorldObjects/ObjectCulling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/Cameras/CameraState.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

class ObjectCullingTest : public vaar::test::WorldObjectsTest {
protected:
    static bool Drawn(const OBJECT* o)
    {
        const auto list = WO::ObjectsToDraw();
        return std::find(list.begin(), list.end(), o) != list.end();
    }
};

TEST_F(ObjectCullingTest, DrawsTheObjectsOfVisibleBlocksInCullOrder)
{
    SetHull(0.0f, 0.0f, 128.0f, 128.0f);  // the quarter of blocks 0..7 x 0..7
    OBJECT* near = Create(7, 500.0f, 500.0f);
    OBJECT* far = Create(2, 20000.0f, 20000.0f);
    OBJECT* second = Create(3, 600.0f, 5000.0f);
    CullWorld();
    EXPECT_TRUE(ObjectBlock[0].Visible);
    EXPECT_FALSE(ObjectBlock[static_cast<std::size_t>(far->Block)].Visible);
    const auto list = WO::ObjectsToDraw();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], near);
    EXPECT_EQ(list[1], second);
    EXPECT_EQ(near->DrawnCullFrame, WO::ObjectCullFrame());
    EXPECT_TRUE(WO::BlockDrawn(near->Block));
    EXPECT_FALSE(WO::BlockDrawn(far->Block));
    EXPECT_FLOAT_EQ(near->OBB.origin[0], 460.0f);
    EXPECT_FLOAT_EQ(near->OBB.edge2[2], 80.0f);
}

TEST_F(ObjectCullingTest, DeletedObjectsLeaveTheFramesList)
{
    // The frame's list is read again before the next cull pass (the world
    // update runs before the world pass): a deleted object must not be on it.
    SetHull(0.0f, 0.0f, 128.0f, 128.0f);
    OBJECT* first = Create(7, 500.0f, 500.0f);
    OBJECT* second = Create(3, 600.0f, 5000.0f);
    CullWorld();
    ASSERT_EQ(WO::ObjectsToDraw().size(), 2u);
    DeleteObject(first, &ObjectBlock[static_cast<std::size_t>(first->Block)]);
    ASSERT_EQ(WO::ObjectsToDraw().size(), 1u);
    EXPECT_EQ(WO::ObjectsToDraw()[0], second);
    DeleteAllObjects();
    EXPECT_TRUE(WO::ObjectsToDraw().empty());
    EXPECT_FALSE(WO::BlockDrawn(0));
}

TEST_F(ObjectCullingTest, HiddenBlockTouchesItsObjectsOnce)
{
    SetHull(0.0f, 0.0f, 128.0f, 128.0f);
    OBJECT* far = Create(2, 20000.0f, 20000.0f);
    FrustrumCount = 0;
    CullWorld();
    MoveObjects();
    EXPECT_TRUE(far->Visible);

    SetHull(0.0f, 0.0f, 128.0f, 128.0f);
    CullWorld();
    MoveObjects();
    EXPECT_FALSE(far->Visible);
    EXPECT_TRUE(WO::BlockHidden(far->Block));

    far->Visible = true;  // a later frame does not touch the hidden block again
    MoveObjects();
    EXPECT_TRUE(far->Visible);

    SetActionObject(0, 99, 30, 1.0f);  // a pending action walks hidden blocks every frame
    MoveObjects();
    EXPECT_FALSE(far->Visible);
}

TEST_F(ObjectCullingTest, CameraSeeingAllDrawsEveryBlock)
{
    SetHull(0.0f, 0.0f, 16.0f, 16.0f);
    Create(2, 20000.0f, 20000.0f);
    WO::Hooks().cameraSeesAll = [] { return true; };
    CullWorld();
    EXPECT_EQ(WO::ObjectsToDraw().size(), 1u);
}

struct LevelCase {
    const char* name;
    int baseClass;
    int level;
    bool drawn;
};

int s_level = 0;
int s_baseClass = 0;

class World2GateTest : public ObjectCullingTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(World2GateTest, Type100NeedsTheHeroLevel)
{
    gMapManager.WorldActive = 2;
    s_level = GetParam().level;
    s_baseClass = GetParam().baseClass;
    WO::Hooks().heroLevel = [] { return s_level; };
    WO::Hooks().heroBaseClass = [] { return s_baseClass; };
    OBJECT* gate = Create(100, 500.0f, 500.0f);
    CullWorld();
    EXPECT_EQ(Drawn(gate), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Levels, World2GateTest,
                         ::testing::Values(LevelCase{"Class1Level49", 1, 49, false}, LevelCase{"Class1Level50", 1, 50, true},
                                           LevelCase{"Class3Level32", 3, 32, false},
                                           LevelCase{"Class3Level33", 3, 33, true},
                                           LevelCase{"Class6Level33", 6, 33, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

struct SpecialCase {
    const char* name;
    int world;
    int type;
    float x;  // world units; the hull covers cells 0..128
    bool rezo;
    bool drawn;
};

bool s_rezo = false;

class SpecialPassTest : public ObjectCullingTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialPassTest, DrawsWhateverTheBlock)
{
    const SpecialCase& c = GetParam();
    gMapManager.WorldActive = c.world;
    s_rezo = c.rezo;
    WO::Hooks().isRezoScene = [] { return s_rezo; };
    SetHull(0.0f, 0.0f, 128.0f, 128.0f);
    g_Camera.position[0] = 6400.0f;
    g_Camera.position[1] = 6400.0f;
    OBJECT* o = Create(c.type, c.x, 6400.0f);
    CullWorld();
    EXPECT_EQ(Drawn(o), c.drawn);
    EXPECT_EQ(std::count(WO::ObjectsToDraw().begin(), WO::ObjectsToDraw().end(), o), c.drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, SpecialPassTest,
    ::testing::Values(SpecialCase{"World74AlwaysFar", 74, 98, 20000.0f, false, true},
                      SpecialCase{"World74OtherTypeFar", 74, 97, 20000.0f, false, false},
                      SpecialCase{"World51InView", 51, 5, 6400.0f, false, true},
                      SpecialCase{"World51Outside", 51, 5, 20000.0f, false, false},
                      SpecialCase{"World57Crystal", 57, 30, 6400.0f, false, true},
                      SpecialCase{"World57SkippedType", 57, 76, 6400.0f, false, false},
                      SpecialCase{"PkField", 63, 67, 6400.0f, false, true},
                      SpecialCase{"World73Near", 73, 5, 6400.0f, false, true},
                      SpecialCase{"World73BeyondRange", 73, 170, 6400.0f, false, false},
                      SpecialCase{"RezoSceneFar", 40, 405, 20000.0f, true, true}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectCullingTest, World73FadesFarObjectsOut)
{
    gMapManager.WorldActive = 73;
    g_Camera.position[0] = 0.0f;
    g_Camera.position[1] = 0.0f;
    OBJECT* far = Create(5, 9000.0f, 0.0f);
    OBJECT* tower = Create(122, 9000.0f, 100.0f);
    tower->AlphaTarget = 0.5f;
    CullWorld();
    EXPECT_FLOAT_EQ(far->AlphaTarget, 0.0f);
    EXPECT_FLOAT_EQ(far->Alpha, 0.0f);
    EXPECT_FALSE(Drawn(far));
    EXPECT_TRUE(Drawn(tower));
    EXPECT_GT(tower->AlphaTarget, 0.5f);
}

}  // namespace
