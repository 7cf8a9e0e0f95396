#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Items/DropBeams.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "WorldObjectsFixture.h"

namespace {

namespace WO = Engine::Object::WorldObjects;
using Render::EffectPools::RequestKind;

constexpr float kTerrain = 50.0f;
constexpr int kSword = 0;  // group 0, index 0

tagITEM ItemOf(int type, int level = 0)
{
    tagITEM item;
    item.Type = static_cast<std::int16_t>(type);
    item.Level = level;
    return item;
}

class GroundItemDropsTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), kTerrain);
        ClearItems();
        WO::ResetGroundItemServices();
        Render::EffectPools::ClearEffectRequests();
        Render::EffectPools::ClearParticles();
        FPS_ANIMATION_FACTOR = 1.0f;
        vaar::phone::SetReducedMotion(false);
    }
    void TearDown() override
    {
        std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), 0.0f);
        ClearItems();
        WO::ResetGroundItemServices();
        vaar::phone::SetReducedMotion(false);
        WorldObjectsTest::TearDown();
    }

    static int LivePlaces()
    {
        int live = 0;
        for (const ITEM_t& place : Engine::Object::GroundItems())
            live += place.Object.Live ? 1 : 0;
        return live;
    }

    static constexpr float kAt[3] = {1250.0f, 1350.0f, 0.0f};
};

TEST_F(GroundItemDropsTest, ADroppedSwordIsTossedUpThenLandsThirtyAboveTheTerrain)
{
    CreateItemDrop(5, ItemOf(kSword), kAt, true);
    OBJECT& o = Items[5].Object;
    ASSERT_TRUE(o.Live);
    EXPECT_EQ(o.Type, kSword + 1206);
    EXPECT_FLOAT_EQ(o.Position[0], kAt[0]);
    EXPECT_FLOAT_EQ(o.Position[2], kTerrain + 180.0f);
    EXPECT_FLOAT_EQ(o.Gravity, 20.0f);
    EXPECT_FLOAT_EQ(o.Scale, 0.8f);
    EXPECT_FLOAT_EQ(o.BoundingBoxMax[2], 30.0f);

    MoveItems();
    EXPECT_FLOAT_EQ(o.Position[2], kTerrain + 200.0f);
    EXPECT_FLOAT_EQ(o.Gravity, 14.0f);
    EXPECT_FLOAT_EQ(o.Angle[0], -140.0f);  // tilts while it falls

    float lowest = o.Position[2];
    for (int frame = 0; frame < 40; ++frame) {
        MoveItems();
        lowest = std::min(lowest, o.Position[2]);
    }
    EXPECT_FLOAT_EQ(o.Position[2], kTerrain + 30.0f);
    EXPECT_FLOAT_EQ(lowest, kTerrain + 30.0f);
    EXPECT_FLOAT_EQ(o.Angle[0], 0.0f);  // lies flat once landed
}

TEST_F(GroundItemDropsTest, AnItemAlreadyLyingThereRestsOnTheGroundLevel)
{
    CreateItemDrop(0, ItemOf(kSword), kAt, false);
    EXPECT_FLOAT_EQ(Items[0].Object.Position[2], kTerrain);
    EXPECT_FLOAT_EQ(Items[0].Object.Gravity, 0.0f);
    MoveItems();
    EXPECT_FLOAT_EQ(Items[0].Object.Position[2], kTerrain + 30.0f);
}

TEST_F(GroundItemDropsTest, ModelsWithGroundEffectsStartLowAndFastWithTheirEffects)
{
    CreateItemDrop(2, ItemOf(7179, 5), kAt, true);  // drawn by model 9552 at this level
    const OBJECT& o = Items[2].Object;
    ASSERT_EQ(o.Type, 9552);
    EXPECT_FLOAT_EQ(o.Gravity, 50.0f);
    EXPECT_FLOAT_EQ(o.Position[2], kTerrain + 3.0f);
    const auto& requests = Render::EffectPools::EffectRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].type, 308);
    EXPECT_EQ(requests[1].type, 306);
    for (const auto& request : requests) {
        EXPECT_EQ(request.owner, &o);
        EXPECT_FLOAT_EQ(request.position[2], kTerrain + 3.0f);
    }

    Render::EffectPools::ClearEffectRequests();
    CreateItemDrop(3, ItemOf(7179, 5), kAt, false);  // lying there already: no effects
    EXPECT_TRUE(Render::EffectPools::EffectRequests().empty());
}

struct RefusedCase {
    const char* name;
    int slot;
    int type;
};

class GroundItemRefusalTest : public GroundItemDropsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GroundItemRefusalTest, CreatesNothingAndTouchesNoOtherPlace)
{
    const RefusedCase& c = GetParam();
    CreateItemDrop(c.slot, ItemOf(c.type), kAt, true);
    EXPECT_EQ(LivePlaces(), 0) << c.name;
    EXPECT_TRUE(Render::EffectPools::EffectRequests().empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(BadInput, GroundItemRefusalTest,
                         ::testing::Values(RefusedCase{"place_1000", 1000, kSword},
                                           RefusedCase{"place_32767", 32767, kSword},
                                           RefusedCase{"negative_place", -1, kSword},
                                           RefusedCase{"empty_type", 3, -1},
                                           RefusedCase{"type_past_the_table", 3, 8192},
                                           RefusedCase{"money_type_as_item", 3, WO::kMoneyItemType}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundItemDropsTest, MoneyRefusesPlacesPastTheTable)
{
    CreateMoneyDrop(1000, 10, kAt, true);
    CreateMoneyDrop(-5, 10, kAt, true);
    EXPECT_EQ(LivePlaces(), 0);
}

TEST_F(GroundItemDropsTest, AMoneyHeapIsTheMoneyItemWithItsAmount)
{
    Items[9].Item = ItemOf(kSword, 7);
    CreateMoneyDrop(9, 700, kAt, true);
    const ITEM_t& place = Items[9];
    ASSERT_TRUE(place.Object.Live);
    EXPECT_EQ(place.Object.Type, WO::kMoneyModel);
    EXPECT_EQ(place.Item.Type, WO::kMoneyItemType);
    EXPECT_EQ(place.Item.Level, 700);
    EXPECT_EQ(place.Money, 700u);
    EXPECT_FLOAT_EQ(place.Object.Position[2], kTerrain + 180.0f);
    EXPECT_FLOAT_EQ(place.Object.Gravity, 20.0f);
    EXPECT_EQ(DropBeamKindOf(&place.Item), Render::Items::kNoBeam);
}

struct HeapCase {
    std::uint32_t amount;
    int coins;
    int spread;
};

class CoinHeapTest : public ::testing::TestWithParam<HeapCase> {};

TEST_P(CoinHeapTest, CoinsAndSpreadFollowTheSquareRootOfTheAmount)
{
    const HeapCase& c = GetParam();
    const WO::CoinHeap heap = WO::CoinHeapOf(c.amount);
    EXPECT_EQ(heap.coins, c.coins) << c.amount;
    EXPECT_EQ(heap.spread, c.spread) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinHeapTest,
                         ::testing::Values(HeapCase{0, 3, 23}, HeapCase{9, 3, 23}, HeapCase{100, 5, 25},
                                           HeapCase{625, 12, 32}, HeapCase{700, 12, 32},
                                           HeapCase{4000000000u, 12, 32}));

TEST(CoinPlacementTest, CoinsStayWithinTheScaledSpreadAndDifferByPlace)
{
    for (int coin = 0; coin < 12; ++coin) {
        const WO::CoinPlacement p = WO::CoinAt(coin, 999, 32);
        EXPECT_GE(p.turn, 0.0f);
        EXPECT_LT(p.turn, 360.0f);
        EXPECT_GE(p.distance, 0.0f);
        EXPECT_LT(p.distance, 11.0f);  // whole part of 32 x 0.35
    }
    EXPECT_NE(WO::CoinAt(0, 0, 32).turn, WO::CoinAt(0, 1, 32).turn);
}

TEST_F(GroundItemDropsTest, BeamKindsFollowTheItemClassification)
{
    auto& services = WO::GetGroundItemServices();
    services.isJewel = [](const tagITEM& item) { return item.Type == 7000; };
    services.isWing = [](const tagITEM& item) { return item.Type == 6000; };

    tagITEM excellentWing = ItemOf(6000);
    excellentWing.ExcellentFlags = 0x01;
    EXPECT_EQ(DropBeamKindOf(&excellentWing), Render::Items::kNoBeam);
    excellentWing.AncientOption = 5;
    EXPECT_EQ(DropBeamKindOf(&excellentWing), Render::Items::kSetBeam);

    tagITEM jewel = ItemOf(7000);
    EXPECT_EQ(DropBeamKindOf(&jewel), Render::Items::kJewelBeam);
    jewel.AncientOption = 1;
    EXPECT_EQ(DropBeamKindOf(&jewel), Render::Items::kSetBeam);

    tagITEM excellentSword = ItemOf(kSword);
    excellentSword.ExcellentFlags = 0x20;
    EXPECT_EQ(DropBeamKindOf(&excellentSword), Render::Items::kExcellentBeam);
    EXPECT_EQ(DropBeamKindOf(nullptr), Render::Items::kNoBeam);
    const tagITEM empty = ItemOf(-1);
    EXPECT_EQ(DropBeamKindOf(&empty), Render::Items::kNoBeam);
}

TEST(DropBeamSpritesTest, ASetBeamHasThreeShaftsAFootAndTwoTurningRings)
{
    const float at[3] = {100.0f, 200.0f, 10.0f};
    WO::BeamSprite sprites[WO::kMaxBeamSprites];
    const int count = WO::DropBeamSprites(Render::Items::kSetBeam, at, 400.0, false, sprites);  // pulse 1 at 400 ms
    ASSERT_EQ(count, 6);
    const Render::Items::DropBeamStyle style = Render::Items::StyleFor(Render::Items::kSetBeam);
    EXPECT_FLOAT_EQ(sprites[0].position[2], 10.0f + 170.0f);
    EXPECT_FLOAT_EQ(sprites[0].width, 76.0f);
    EXPECT_FLOAT_EQ(sprites[1].width, 0.6f * 76.0f);
    EXPECT_FLOAT_EQ(sprites[2].width, 0.3f * 76.0f);
    EXPECT_FLOAT_EQ(sprites[0].rotation, 90.0f);
    EXPECT_FLOAT_EQ(sprites[0].color[2], style.color[2]);
    EXPECT_FLOAT_EQ(sprites[2].color[0], 0.4f * style.color[0] + 0.6f);
    EXPECT_EQ(sprites[3].texture, 32002);
    EXPECT_FLOAT_EQ(sprites[3].position[2], 22.0f);
    EXPECT_FLOAT_EQ(sprites[3].height, 1.4f * 76.0f);
    EXPECT_EQ(sprites[4].texture, 32113);
    EXPECT_FLOAT_EQ(sprites[4].width, 64.0f);
    EXPECT_FLOAT_EQ(sprites[4].rotation, -36.0f);
    EXPECT_FLOAT_EQ(sprites[5].rotation, 36.0f);
    EXPECT_FLOAT_EQ(sprites[5].position[2], 10.0f + 0.95f * 340.0f);
}

TEST(DropBeamSpritesTest, ReducedMotionNeitherPulsesNorTurns)
{
    const float at[3] = {0.0f, 0.0f, 0.0f};
    WO::BeamSprite moving[WO::kMaxBeamSprites];
    WO::BeamSprite still[WO::kMaxBeamSprites];
    ASSERT_EQ(WO::DropBeamSprites(Render::Items::kSetBeam, at, 1200.0, false, moving), 6);
    ASSERT_EQ(WO::DropBeamSprites(Render::Items::kSetBeam, at, 1200.0, true, still), 6);
    const Render::Items::DropBeamStyle style = Render::Items::StyleFor(Render::Items::kSetBeam);
    EXPECT_FLOAT_EQ(moving[0].color[0], 0.75f * style.color[0]);
    EXPECT_FLOAT_EQ(still[0].color[0], style.color[0]);
    EXPECT_NE(moving[4].rotation, 0.0f);
    EXPECT_FLOAT_EQ(still[4].rotation, 0.0f);
    EXPECT_FLOAT_EQ(still[5].rotation, 0.0f);
}

TEST(DropBeamSpritesTest, KindsWithoutABeamGiveNoSprites)
{
    const float at[3] = {};
    WO::BeamSprite sprites[WO::kMaxBeamSprites];
    EXPECT_EQ(WO::DropBeamSprites(Render::Items::kNoBeam, at, 0.0, false, sprites), 0);
    EXPECT_EQ(WO::DropBeamSprites(9, at, 0.0, false, sprites), 0);
    EXPECT_EQ(WO::DropBeamSprites(Render::Items::kJewelBeam, at, 0.0, false, sprites), 4);  // no ring
}

TEST_F(GroundItemDropsTest, ALyingItemSparklesEveryFortyEighthCount)
{
    OBJECT o;
    o.Live = true;
    o.SubType = 1;
    CreateShiny(&o);
    EXPECT_EQ(o.SubType, 2);
    EXPECT_EQ(std::count_if(Render::EffectPools::Particles().begin(), Render::EffectPools::Particles().end(),
                            [](const PARTICLE& p) { return p.Live; }),
              0);
    o.SubType = 48;
    CreateShiny(&o);
    int shiny = 0;
    int subTypes = 0;
    for (const PARTICLE& p : Render::EffectPools::Particles()) {
        if (!p.Live)
            continue;
        ++shiny;
        EXPECT_EQ(p.Type, 32113);
        subTypes += p.SubType;
        EXPECT_GE(p.Position[0], 16.0f);
        EXPECT_LT(p.Position[0], 48.0f);
    }
    EXPECT_EQ(shiny, 2);
    EXPECT_EQ(subTypes, 1);  // sub-types 0 and 1
}

TEST_F(GroundItemDropsTest, TheMultiLevelBoxModelIsReplacedByLevel)
{
    struct Case {
        int itemType;
        int level;
        int model;
    };
    for (const Case& c : {Case{6675, 1, 9544}, Case{100, 0, 9544}, Case{100, 2, 9545}, Case{100, 1, 8386}}) {
        ITEM_t place;
        place.Item = ItemOf(c.itemType, c.level);
        place.Object.Type = 8386;
        EXPECT_EQ(WO::GroundModelOf(place), c.model) << c.itemType << '/' << c.level;
    }
    ITEM_t other;
    other.Object.Type = 1300;
    EXPECT_EQ(WO::GroundModelOf(other), 1300);
}

TEST_F(GroundItemDropsTest, DropSoundsByKind)
{
    WO::GetGroundItemServices().isJewel = [](const tagITEM& item) { return item.Type == 7000; };
    EXPECT_EQ(WO::DropSoundOf(ItemOf(7000)), 69);
    EXPECT_EQ(WO::DropSoundOf(ItemOf(7209)), 721);
    EXPECT_EQ(WO::DropSoundOf(ItemOf(kSword)), 30);
}

}  // namespace
