#include "Engine/Object/WorldObjects/ObjectBlocks.h"

#include <gtest/gtest.h>

#include "Platform/Assets/AssetHooks.h"
#include "WorldObjectsFixture.h"

namespace {

using Engine::Object::WorldObjects::BlockIndexAt;
using Engine::Object::WorldObjects::CountWorldObjects;

class ObjectBlocksTest : public vaar::test::WorldObjectsTest {};

TEST_F(ObjectBlocksTest, CreatesWithTheWorldObjectDefaults)
{
    OBJECT* o = Create(7, 1650.0f, 3300.0f, 45.0f, 1.5f);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->Live);
    EXPECT_TRUE(o->LightEnable);
    EXPECT_FALSE(o->Visible);
    EXPECT_EQ(o->Type, 7);
    EXPECT_EQ(o->Block, BlockIndexAt(1650.0f, 3300.0f));
    EXPECT_EQ(o->Block, 1 * 16 + 2);
    EXPECT_EQ(o->HiddenMesh, -1);
    EXPECT_EQ(o->BlendMesh, -1);
    EXPECT_FLOAT_EQ(o->Velocity, 0.16f);
    EXPECT_FLOAT_EQ(o->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(o->AlphaTarget, 1.0f);
    EXPECT_FLOAT_EQ(o->CollisionRange, -30.0f);
    EXPECT_FLOAT_EQ(o->Scale, 1.5f);
    EXPECT_FLOAT_EQ(o->Angle[2], 45.0f);
    EXPECT_FLOAT_EQ(o->StartPosition[1], 3300.0f);
    EXPECT_FLOAT_EQ(o->BoundingBoxMin[0], -40.0f);
    EXPECT_FLOAT_EQ(o->BoundingBoxMax[2], 80.0f);
}

TEST_F(ObjectBlocksTest, RefusesPositionsOffTheGrid)
{
    struct Case {
        float x;
        float y;
    };
    for (const Case c : {Case{25600.0f, 100.0f}, Case{100.0f, 25600.0f}, Case{-1.0f, 100.0f}, Case{100.0f, -0.5f}}) {
        EXPECT_EQ(Create(1, c.x, c.y), nullptr) << c.x << ", " << c.y;
    }
    EXPECT_NE(Create(1, 25599.0f, 0.0f), nullptr);
    EXPECT_EQ(CountWorldObjects(), 1);
}

TEST_F(ObjectBlocksTest, CreatesNothingDuringTheAssetCensus)
{
    vaar::assets::BeginAssetCensus();
    EXPECT_EQ(Create(1, 100.0f, 100.0f), nullptr);
    (void)vaar::assets::EndAssetCensus();
    EXPECT_EQ(CountWorldObjects(), 0);
}

TEST_F(ObjectBlocksTest, BlockListsKeepCreationOrderAndStayWholeOnDelete)
{
    OBJECT* first = Create(1, 100.0f, 100.0f);
    OBJECT* second = Create(2, 200.0f, 200.0f);
    OBJECT* third = Create(3, 300.0f, 300.0f);
    _OBJECT_BLOCK& block = ObjectBlock[0];
    ASSERT_EQ(block.Head, first);
    EXPECT_EQ(first->Next, second);
    EXPECT_EQ(second->Next, third);
    EXPECT_EQ(block.Tail, third);

    DeleteObject(second, &block);
    EXPECT_EQ(first->Next, third);
    EXPECT_EQ(third->Prev, first);
    DeleteObject(first, &block);
    EXPECT_EQ(block.Head, third);
    EXPECT_EQ(third->Prev, nullptr);
    DeleteObject(third, &block);
    EXPECT_EQ(block.Head, nullptr);
    EXPECT_EQ(block.Tail, nullptr);
}

TEST_F(ObjectBlocksTest, DeleteObjectTileTakesOnlyThatTile)
{
    Create(1, 150.0f, 250.0f);
    OBJECT* keep = Create(2, 250.0f, 250.0f);
    Create(3, 199.0f, 299.0f);
    DeleteObjectTile(1, 2);
    EXPECT_EQ(CountWorldObjects(), 1);
    EXPECT_EQ(ObjectBlock[0].Head, keep);
}

TEST_F(ObjectBlocksTest, OperatesStopAtTwoHundredAndForgetDeletedObjects)
{
    std::vector<OBJECT*> objects;
    for (int i = 0; i < kMaxOperates + 5; ++i) {
        objects.push_back(Create(6, 100.0f + static_cast<float>(i), 100.0f));  // world 0 type 6 is operable
    }
    int used = 0;
    for (const OPERATE& operate : Operates)
        used += operate.Live ? 1 : 0;
    EXPECT_EQ(used, kMaxOperates);
    EXPECT_EQ(Operates[0].Owner, objects[0]);

    DeleteObject(objects[0], &ObjectBlock[0]);
    EXPECT_FALSE(Operates[0].Live);
    EXPECT_EQ(Operates[0].Owner, nullptr);
}

struct DefaultsCase {
    const char* name;
    int world;
    int scene;
    int type;
    float scale;
    int blendMesh;
    int hiddenMesh;
    float velocity;
    bool operable;
    bool lightEnable;
};

class ObjectDefaultsTest : public vaar::test::WorldObjectsTest,
                           public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(ObjectDefaultsTest, AppliesSceneAndWorldDefaults)
{
    const DefaultsCase& c = GetParam();
    gMapManager.WorldActive = c.world;
    SceneFlag = c.scene;
    OBJECT* o = Create(c.type, 3200.0f, 3200.0f, 0.0f, 2.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(o->Scale, c.scale);
    EXPECT_EQ(o->BlendMesh, c.blendMesh);
    EXPECT_EQ(o->HiddenMesh, c.hiddenMesh);
    EXPECT_FLOAT_EQ(o->Velocity, c.velocity);
    EXPECT_EQ(Operates[0].Live, c.operable);
    EXPECT_EQ(o->LightEnable, c.lightEnable);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ObjectDefaultsTest,
    ::testing::Values(DefaultsCase{"World0Tree", 0, 5, 0, 2.0f, -1, -1, 0.2f, false, true},
                      DefaultsCase{"World0Fountain", 0, 5, 90, 2.0f, 1, -1, 0.3f, false, true},
                      DefaultsCase{"World0Seat", 0, 5, 133, 2.0f, -1, -2, 0.16f, true, true},
                      DefaultsCase{"World2HiddenGate", 2, 5, 100, 2.0f, -1, -2, 0.16f, false, true},
                      DefaultsCase{"World3Lever", 3, 5, 38, 2.0f, -1, -2, 0.16f, true, true},
                      DefaultsCase{"World7Lever", 7, 5, 39, 2.0f, -1, -2, 0.16f, true, true},
                      DefaultsCase{"World55Sky", 55, 5, 90, 110.0f, -1, -1, 0.16f, false, true},
                      DefaultsCase{"LoginBanner", 0, 2, 160, 0.044f, 1, -1, 0.16f, false, false},
                      DefaultsCase{"CharacterSceneStone", 0, 4, 163, 3.0f, 0, -1, 0.16f, false, true},
                      DefaultsCase{"UnlistedType", 4, 5, 999, 2.0f, -1, -1, 0.16f, false, true}),
    [](const ::testing::TestParamInfo<DefaultsCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectBlocksTest, World55SkyMovesToItsFixedPlace)
{
    gMapManager.WorldActive = 55;
    OBJECT* o = Create(86, 3200.0f, 3200.0f, 30.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(o->Position[0], 8600.0f);
    EXPECT_FLOAT_EQ(o->Position[1], 25000.0f);
    EXPECT_FLOAT_EQ(o->Angle[2], 0.0f);
    EXPECT_FLOAT_EQ(o->Scale, 60.0f);
}

bool s_taken = false;
int s_creationCalls = 0;

TEST_F(ObjectBlocksTest, OtherWorldsRunTheCreationHooksInOrder)
{
    gMapManager.WorldActive = 40;
    s_creationCalls = 0;
    auto& hooks = Engine::Object::WorldObjects::Hooks();
    hooks.createVuzavUduroz = [](OBJECT&) { s_creationCalls += 1; return false; };
    hooks.createRuzivu = [](OBJECT&) { s_creationCalls += 10; return true; };
    hooks.createOthers = [](OBJECT&) { s_creationCalls += 100; return true; };
    Create(1, 100.0f, 100.0f);
    EXPECT_EQ(s_creationCalls, 11);  // the Ruzivu hook took it: the rest do not run

    gMapManager.WorldActive = 0;
    Create(1, 100.0f, 100.0f);
    EXPECT_EQ(s_creationCalls, 11);  // world 0 ends with its own table
    (void)s_taken;
}

}  // namespace
