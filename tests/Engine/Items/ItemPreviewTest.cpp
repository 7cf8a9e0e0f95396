#include "Engine/Items/ItemPreview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine::Items;

class ItemPreviewTest : public testing::Test {
protected:
    ItemPreviewTest()
    {
        ItemPreviewServices& s = GetItemPreviewServices();
        s.screenToWorldRay = [this](int x, int y, Vec3& eye, Vec3& end) {
            rays.push_back({x, y});
            eye = {10.0f, 20.0f, 30.0f};
            end = {10.0f, 2020.0f, 30.0f};
        };
        s.findInventoryModel = [](int type, int level) {
            return type == 100 ? std::optional<PreviewModel>{{type + 1206, level}} : std::nullopt;
        };
        s.display = [](int model) {
            PreviewDisplay display;
            display.offset = {1.0f, 2.0f, 3.0f};
            display.angles = {5.0f, 6.0f, 7.0f};
            display.scale = 0.5f;
            display.onCharacterSkeleton = model == 1306;
            return display;
        };
        s.worldTime = [] { return 100.0f; };
        s.beginScreenSpaceSampling = [this] { ++opened; };
        s.endScreenSpaceSampling = [this] { ++closed; };
        s.draw = [this](const PreviewDraw& draw) { draws.push_back(draw); };
    }
    ~ItemPreviewTest() override { ResetItemPreviewServices(); }

    std::vector<std::array<int, 2>> rays;
    std::vector<PreviewDraw> draws;
    int opened = 0;
    int closed = 0;
};

TEST_F(ItemPreviewTest, PreviewStandsTwoHundredUnitsInFrontOfTheEye)
{
    RenderItem3DAt(40.0f, 60.0f, 20.0f, 30.0f, 100, 3, 1, 0, false, false);
    ASSERT_EQ(draws.size(), 1U);
    EXPECT_EQ(rays.front(), (std::array<int, 2>{50, 75})) << "the anchor in the middle";
    EXPECT_FLOAT_EQ(draws[0].position[1], 20.0f + 200.0f + 2.0f);
    EXPECT_FLOAT_EQ(draws[0].position[0], 11.0f);
    EXPECT_FLOAT_EQ(draws[0].scale, 0.5f);
    EXPECT_FLOAT_EQ(draws[0].angles[1], 6.0f) << "not hovered: the display angle";
    EXPECT_EQ(draws[0].model, 1198) << "worn items are drawn on the player skeleton";
    EXPECT_EQ(draws[0].itemModel, 1306);
    EXPECT_EQ(draws[0].level, 3);

    RenderItem3DAt(40.0f, 60.0f, 20.0f, 30.0f, 100, 3, 1, 0, true, false);
    EXPECT_FLOAT_EQ(draws[1].position[1], 20.0f + 140.0f + 2.0f) << "a held item 140 units out";
}

TEST_F(ItemPreviewTest, SpinsOnlyUnderTheMouseAndNotWhileAnotherItemIsHeld)
{
    RenderItem3DAt(0, 0, 10, 10, 100, 0, 0, 0, false, true);
    EXPECT_FLOAT_EQ(draws.back().angles[1], 45.0f);
    GetItemPreviewServices().isItemHeld = [] { return true; };
    RenderItem3DAt(0, 0, 10, 10, 100, 0, 0, 0, false, true);
    EXPECT_FLOAT_EQ(draws.back().angles[1], 6.0f);
    RenderItem3DAt(0, 0, 10, 10, 100, 0, 0, 0, true, true);
    EXPECT_FLOAT_EQ(draws.back().angles[1], 45.0f) << "the held item itself spins";
}

TEST_F(ItemPreviewTest, NoModelDrawsNothingButClosesTheSampling)
{
    RenderItem3DAt(0, 0, 10, 10, 7, 0, 0, 0, false, true);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemPreviewTest, NestedScaleScopesRestoreTheOuterValue)
{
    EXPECT_FLOAT_EQ(ItemPreviewScale(), 1.0f);
    {
        const ScopedItemPreviewScale outer(2.0f);
        {
            const ScopedItemPreviewScale inner(3.0f);
            RenderItem3DAt(0, 0, 10, 10, 100, 0, 0, 0, false, false);
            EXPECT_FLOAT_EQ(draws.back().scale, 1.5f);
            EXPECT_FLOAT_EQ(draws.back().position[2], 30.0f + 9.0f);
        }
        EXPECT_FLOAT_EQ(ItemPreviewScale(), 2.0f);
    }
    EXPECT_FLOAT_EQ(ItemPreviewScale(), 1.0f);
}

TEST_F(ItemPreviewTest, SpecialModels)
{
    GetItemPreviewServices().findInventoryModel = [](int, int level) {
        return std::optional<PreviewModel>{{8386, level}};
    };
    RenderItem3DAt(0, 0, 10, 10, 5, 0, 0, 0, false, false);
    RenderItem3DAt(0, 0, 10, 10, 5, 2, 0, 0, false, false);
    RenderItem3DAt(0, 0, 10, 10, 5, 1, 0, 0, false, false);
    RenderItem3DAt(0, 0, 10, 10, 7268, 0, 0, 0, false, false);
    ASSERT_EQ(draws.size(), 4U);
    EXPECT_EQ(draws[0].itemModel, 9544);
    EXPECT_EQ(draws[1].itemModel, 9545);
    EXPECT_EQ(draws[2].itemModel, 8386);
    EXPECT_EQ(draws[3].itemModel, 8474);

    GetItemPreviewServices().smallArchangelWeaponScale = [](int, int) { return std::optional<float>(0.25f); };
    RenderItem3DAt(0, 0, 10, 10, 5, 7, 0, 0, false, false);
    EXPECT_FLOAT_EQ(draws.back().scale, 0.25f);
    EXPECT_EQ(draws.back().level, 0);

    GetItemPreviewServices().isGambleItemModel = [](int) { return true; };
    RenderItem3DAt(0, 0, 10, 10, 5, 1, 0, 0, false, false);
    EXPECT_FLOAT_EQ(draws.back().angles[1], 20.0f) << "gamble items turn slowly even at rest";
}

TEST(ItemPreviewHoverTest, EdgesAreOutside)
{
    EXPECT_TRUE(IsPreviewHovered(10, 10, 20, 20, 10, 10));
    EXPECT_TRUE(IsPreviewHovered(10, 10, 20, 20, 29.9f, 29.9f));
    EXPECT_FALSE(IsPreviewHovered(10, 10, 20, 20, 30, 15));
    EXPECT_FALSE(IsPreviewHovered(10, 10, 20, 20, 15, 30));
    EXPECT_TRUE(ShouldAnimatePreview(true, false, false));
    EXPECT_FALSE(ShouldAnimatePreview(true, true, false));
    EXPECT_TRUE(ShouldAnimatePreview(true, true, true));
    EXPECT_FALSE(ShouldAnimatePreview(false, false, true));
}

}  // namespace
