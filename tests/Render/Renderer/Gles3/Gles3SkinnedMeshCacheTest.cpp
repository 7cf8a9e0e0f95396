#include "Render/Renderer/Gles3/Gles3SkinnedMeshCache.h"

#include <gtest/gtest.h>

namespace {

using namespace vaar;

const int kMeshA = 1;
const int kMeshB = 2;

TEST(Gles3SkinnedMeshCacheTest, RegionsGrowAndDropEveryPlacement)
{
    Gles3SkinnedMeshCache cache(64, 1000);
    const SkinnedRestPoseKey first{1, &kMeshA};
    const Gles3SkinnedMeshPlacement placed = cache.Place(first, 100, 7);
    ASSERT_TRUE(placed.valid);
    EXPECT_EQ(placed.first, 0u);
    EXPECT_EQ(placed.count, 100u);
    EXPECT_EQ(placed.tag, 7u);
    EXPECT_TRUE(placed.regionReset);
    EXPECT_FALSE(placed.hazard);  // there was no region before
    EXPECT_EQ(cache.Capacity(), 100u);
    EXPECT_EQ(cache.Fill(), 100u);
    EXPECT_EQ(cache.Resets(), 1u);

    const SkinnedRestPoseKey second{2, &kMeshB};
    const Gles3SkinnedMeshPlacement grown = cache.Place(second, 50, 8);
    ASSERT_TRUE(grown.valid);
    EXPECT_TRUE(grown.regionReset);
    EXPECT_TRUE(grown.hazard);
    EXPECT_EQ(grown.first, 0u);
    EXPECT_EQ(cache.Capacity(), 200u);
    EXPECT_EQ(cache.Fill(), 50u);
    EXPECT_FALSE(cache.Holds(first));
    EXPECT_TRUE(cache.Holds(second));

    const Gles3SkinnedMeshPlacement fits = cache.Place(first, 100, 9);
    EXPECT_FALSE(fits.regionReset);
    EXPECT_EQ(fits.first, 50u);
    EXPECT_EQ(cache.Fill(), 150u);
    EXPECT_EQ(cache.Resets(), 2u);
}

TEST(Gles3SkinnedMeshCacheTest, PlacingAgainKeepsThePlaceAndTellsOfReuseInTheGeneration)
{
    Gles3SkinnedMeshCache cache(1000, 1000);
    const SkinnedRestPoseKey key{5, &kMeshA};
    ASSERT_TRUE(cache.Place(key, 10, 1).valid);
    ASSERT_TRUE(cache.Place(SkinnedRestPoseKey{6, &kMeshB}, 10, 1).valid);
    const Gles3SkinnedMeshPlacement again = cache.Place(key, 10, 2);
    EXPECT_EQ(again.first, 0u);
    EXPECT_FALSE(again.regionReset);
    EXPECT_TRUE(again.hazard);  // already used in this generation
    cache.NoteReplayed();
    EXPECT_FALSE(cache.Place(key, 10, 3).hazard);
    // Another mesh under the identity takes the slot over.
    const Gles3SkinnedMeshPlacement otherMesh = cache.Place(SkinnedRestPoseKey{5, &kMeshB}, 10, 4);
    EXPECT_EQ(otherMesh.first, 0u);
    EXPECT_TRUE(cache.Holds(SkinnedRestPoseKey{5, &kMeshB}));
    EXPECT_FALSE(cache.Holds(key));
    // A new count is a new placement.
    EXPECT_EQ(cache.Place(SkinnedRestPoseKey{5, &kMeshB}, 11, 4).first, 20u);
}

TEST(Gles3SkinnedMeshCacheTest, UseForgetAndReset)
{
    Gles3SkinnedMeshCache cache(100, 100);
    const SkinnedRestPoseKey key{3, &kMeshA};
    EXPECT_FALSE(cache.Use(key).has_value());
    ASSERT_TRUE(cache.Place(key, 10, 6).valid);
    const auto use = cache.Use(key);
    ASSERT_TRUE(use.has_value());
    EXPECT_EQ(use->first, 0u);
    EXPECT_EQ(use->count, 10u);
    EXPECT_EQ(use->tag, 6u);
    EXPECT_FALSE(cache.Use(SkinnedRestPoseKey{3, &kMeshB}).has_value());

    cache.Forget(3);
    EXPECT_FALSE(cache.Holds(key));
    ASSERT_TRUE(cache.Place(key, 10, 6).valid);
    cache.Reset();
    EXPECT_FALSE(cache.Holds(key));
    EXPECT_EQ(cache.Capacity(), 0u);
    EXPECT_EQ(cache.Fill(), 0u);
    EXPECT_TRUE(cache.Place(key, 10, 6).regionReset);
}

TEST(Gles3SkinnedMeshCacheTest, RejectsInvalidPlacementsAndClampsCapacities)
{
    Gles3SkinnedMeshCache cache(0, 0);
    EXPECT_EQ(cache.MaximumCapacity(), 1u);
    EXPECT_EQ(cache.InitialCapacity(), 1u);
    EXPECT_EQ(cache.Generation(), 1u);
    EXPECT_FALSE(cache.Place(SkinnedRestPoseKey{0, &kMeshA}, 1, 0).valid);
    EXPECT_FALSE(cache.Place(SkinnedRestPoseKey{1, nullptr}, 1, 0).valid);
    EXPECT_FALSE(cache.Place(SkinnedRestPoseKey{1, &kMeshA}, 0, 0).valid);
    EXPECT_FALSE(cache.Place(SkinnedRestPoseKey{1, &kMeshA}, 2, 0).valid);
    EXPECT_FALSE(cache.Holds(SkinnedRestPoseKey{0, &kMeshA}));
    EXPECT_TRUE(cache.Place(SkinnedRestPoseKey{1, &kMeshA}, 1, 0).valid);

    Gles3SkinnedMeshCache bounded(500, 100);
    EXPECT_EQ(bounded.InitialCapacity(), 100u);
    // Growth stops at the maximum.
    Gles3SkinnedMeshCache growing(60, 100);
    ASSERT_TRUE(growing.Place(SkinnedRestPoseKey{1, &kMeshA}, 60, 0).valid);
    ASSERT_TRUE(growing.Place(SkinnedRestPoseKey{2, &kMeshA}, 60, 0).valid);
    EXPECT_EQ(growing.Capacity(), 100u);
}

}  // namespace
