#include <gtest/gtest.h>

#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Support/LogCapture.h"

namespace {

using namespace vaar::test;

TEST(BmdRecordTest, SharedDataLivesUntilTheLastUserReleases)
{
    BMD first;
    BMD second;
    BuildModel(SmallModel(), first);
    EXPECT_EQ(first.GetDataUserCount(), 1);
    EXPECT_EQ(second.GetDataUserCount(), 0);
    second.ShareFrom(first);
    EXPECT_TRUE(second.SharesData);
    EXPECT_TRUE(second.Loaded);
    EXPECT_EQ(second.Meshes, first.Meshes);
    EXPECT_EQ(first.GetDataUserCount(), 2);
    first.Release();
    EXPECT_FALSE(first.Loaded);
    EXPECT_EQ(first.NumMeshes, 0);
    EXPECT_EQ(second.GetDataUserCount(), 1);
    EXPECT_FLOAT_EQ(second.Meshes[0].Vertices[0].Position[0], 1.0f);  // still intact
    EXPECT_STREQ(second.Name, "small");
}

TEST(BmdRecordTest, SharingFromAnEmptyRecordKeepsOwnData)
{
    BMD model;
    BMD empty;
    BuildModel(SmallModel(), model);
    model.ShareFrom(empty);
    EXPECT_TRUE(model.Loaded);
    EXPECT_EQ(model.NumMeshes, 1);
}

TEST(BmdRecordTest, SwapMovesDataAndEmptiesBoneCaches)
{
    BMD loaded;
    BMD empty;
    BuildModel(SmallModel(), loaded);
    loaded.Scale = 2.0f;
    EXPECT_EQ(loaded.FindBone("Bip01 Head"), 1);
    loaded.SwapData(empty);
    EXPECT_FALSE(loaded.Loaded);
    EXPECT_EQ(loaded.Meshes, nullptr);
    EXPECT_TRUE(empty.Loaded);
    EXPECT_FLOAT_EQ(loaded.Scale, 2.0f);  // stays with its record
    EXPECT_EQ(loaded.FindBone("Bip01 Head"), -1);
    EXPECT_EQ(empty.FindBone("Bip01 Head"), 1);
}

TEST(BmdRecordTest, BoneLookupMatchesWholeNamesAndSkipsDummies)
{
    ModelRecipe recipe = SmallModel();
    recipe.bones.push_back({"", 0, true, {}});
    BMD model;
    BuildModel(recipe, model);
    EXPECT_EQ(model.FindBone("Bip01"), 0);
    EXPECT_EQ(model.FindBone("Bip0"), -1);
    EXPECT_EQ(model.FindBone(""), -1);  // the dummy's empty name does not count
    EXPECT_EQ(model.FindBone(std::string(40, 'x')), -1);
}

TEST(BmdRecordTest, MissingBoneGivesTheRootAndOneWarning)
{
    BMD model;
    BuildModel(SmallModel(), model);
    LogCapture log("render");
    EXPECT_EQ(model.FindBoneOrRoot("Bip01 Tail"), 0);
    EXPECT_EQ(model.FindBoneOrRoot("Bip01 Tail"), 0);
    EXPECT_EQ(log.CountExact("warning", "Model small has no bone \"Bip01 Tail\"; the root bone stands in for it."), 1u)
        << log.Text();
}

TEST(BmdRecordTest, BoundingBoxesCoverBoundVerticesOnly)
{
    ModelRecipe recipe = SmallModel();
    recipe.bones.push_back({"Bip01 Spare", 0, false, {}});
    BMD model;
    BuildModel(recipe, model);
    EXPECT_TRUE(model.Bones[1].HasBounds);
    EXPECT_FALSE(model.Bones[2].HasBounds);
    // Bone 1 holds (0,1,0) and (0,0,1): corner 0 is the maximum, corner 7 the minimum.
    EXPECT_FLOAT_EQ(model.Bones[1].BoundsCorners[0][1], 1.0f);
    EXPECT_FLOAT_EQ(model.Bones[1].BoundsCorners[0][2], 1.0f);
    EXPECT_FLOAT_EQ(model.Bones[1].BoundsCorners[7][1], 0.0f);
    EXPECT_FLOAT_EQ(model.Bones[1].BoundsCorners[1][2], 0.0f);  // (maxX, maxY, minZ)
    EXPECT_FLOAT_EQ(model.Bones[2].BoundsCorners[0][0], -9999.0f);
}

TEST(BmdRecordTest, NeighbouringTrianglesLinkAcrossTheirSharedEdge)
{
    ModelRecipe recipe = SmallModel();
    recipe.meshes[0].vertices.push_back({0, {1, 1, 0}});
    recipe.meshes[0].triangles = {MakeTriangle(0, 1, 2), MakeTriangle(2, 1, 3)};
    BMD model;
    BuildModel(recipe, model);
    model.FindNearTriangle();
    const Triangle_t* t = model.Meshes[0].Triangles;
    EXPECT_EQ(t[0].EdgeTriangle[1], 1);  // edge 1 -> 2 meets 2 -> 1
    EXPECT_EQ(t[1].EdgeTriangle[0], 0);
    EXPECT_EQ(t[0].EdgeTriangle[0], -1);
    EXPECT_EQ(t[1].EdgeTriangle[2], -1);
}

TEST(BmdRecordTest, InterpolationTransMovesOnlyTheTranslationOfB)
{
    const float a[3][4] = {{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}};
    float b[3][4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}};
    BMD::InterpolationTrans(a, b, 0.25f);
    EXPECT_FLOAT_EQ(b[0][3], 7.5f);
    EXPECT_FLOAT_EQ(b[2][3], 22.5f);
    EXPECT_FLOAT_EQ(b[0][0], 2.0f);
}

TEST(BmdRecordTest, TheTableHoldsEverySlotEmpty)
{
    AllocateModelSlots();
    ASSERT_NE(Models, nullptr);
    EXPECT_FALSE(Models[kModelSlotCount - 1].Loaded);
    EXPECT_EQ(Models[0].GetDataUserCount(), 0);
    DestroyModelSlots();
    EXPECT_EQ(Models, nullptr);
}

}  // namespace
