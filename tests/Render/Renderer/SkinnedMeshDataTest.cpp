#include "Render/Renderer/SkinnedMeshData.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Core/FrameProfiler/FrameProfiler.h"

namespace {

using Render::RangeAllocator;
using Ranges = std::map<std::uint32_t, std::uint32_t>;

struct AllocatorStep {
    bool allocate;  // else free
    std::uint32_t start;  // free only
    std::uint32_t units;
    std::optional<std::uint32_t> expected;  // allocate only
};

struct AllocatorCase {
    const char* name;
    std::uint32_t capacity;
    std::vector<AllocatorStep> steps;
    Ranges freeAfter;
};

class RangeAllocatorTest : public ::testing::TestWithParam<AllocatorCase> {};

TEST_P(RangeAllocatorTest, FirstFitWithMergedNeighbours)
{
    const AllocatorCase& c = GetParam();
    RangeAllocator allocator(c.capacity);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const AllocatorStep& step = c.steps[i];
        if (step.allocate)
            EXPECT_EQ(allocator.Allocate(step.units), step.expected) << "step " << i;
        else
            allocator.Free(step.start, step.units);
    }
    EXPECT_EQ(allocator.FreeRanges(), c.freeAfter);
}

constexpr auto None = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Steps, RangeAllocatorTest,
    ::testing::Values(
        AllocatorCase{"EmptyHasNothing", 0, {{true, 0, 1, None}}, {}},
        AllocatorCase{"ZeroUnitsGetNothing", 10, {{true, 0, 0, None}}, {{0, 10}}},
        AllocatorCase{"TakesFromTheLowestAddress", 10, {{true, 0, 4, 0}, {true, 0, 4, 4}, {true, 0, 4, None}}, {{8, 2}}},
        AllocatorCase{"ExactFitLeavesNoRest", 8, {{true, 0, 8, 0}}, {}},
        AllocatorCase{"FreedNeighboursMergeBothWays",
                      12,
                      {{true, 0, 4, 0}, {true, 0, 4, 4}, {true, 0, 4, 8}, {false, 0, 4, None}, {false, 8, 4, None},
                       {false, 4, 4, None}},
                      {{0, 12}}},
        AllocatorCase{"FirstFitSkipsSmallHoles",
                      12,
                      {{true, 0, 2, 0}, {true, 0, 2, 2}, {true, 0, 8, 4}, {false, 0, 2, None}, {true, 0, 3, None},
                       {true, 0, 2, 0}},
                      {}},
        AllocatorCase{"DoubleFreeKeepsTheFirstLength",
                      10,
                      {{true, 0, 10, 0}, {false, 2, 3, None}, {false, 2, 5, None}},
                      {{2, 3}}},
        AllocatorCase{"ZeroUnitFreeChangesNothing", 10, {{true, 0, 10, 0}, {false, 3, 0, None}}, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t fill)
{
    return std::vector<std::uint8_t>(count, fill);
}

struct FakeBlocks {
    std::vector<std::uint32_t> sizes;
    bool fail = false;
    vaar::SkinnedMeshCache::CreateBlockBuffer Create()
    {
        return [this](std::uint32_t bytes) -> SDL_GPUBuffer* {
            if (fail)
                return nullptr;
            sizes.push_back(bytes);
            return reinterpret_cast<SDL_GPUBuffer*>(sizes.size());
        };
    }
};

int g_keys[8];

TEST(SkinnedMeshCacheTest, MeshesGoToTheFirstBlockThatFitsAndLargeOnesGetTheirOwnSize)
{
    vaar::SkinnedMeshCache cache;
    FakeBlocks blocks;
    const std::uint32_t large = 5 * 1024 * 1024;  // past one 4 MiB block
    ASSERT_TRUE(cache.Cache(&g_keys[0], Bytes(large, 1), 40, 3, blocks.Create()));
    ASSERT_TRUE(cache.Cache(&g_keys[1], Bytes(400, 2), 40, 0, blocks.Create()));
    ASSERT_TRUE(cache.Cache(&g_keys[2], Bytes(560, 3), 56, 0, blocks.Create()));
    EXPECT_EQ(blocks.sizes, (std::vector<std::uint32_t>{large, 4194304}));

    const vaar::CachedSkinnedMesh* first = cache.Find(&g_keys[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->block, 0u);
    EXPECT_EQ(first->unitCount, large / 8);
    EXPECT_EQ(first->vertexCount, large / 40);
    EXPECT_EQ(first->boneCount, 3u);
    const vaar::CachedSkinnedMesh* second = cache.Find(&g_keys[1]);
    const vaar::CachedSkinnedMesh* third = cache.Find(&g_keys[2]);
    EXPECT_EQ(second->block, 1u);
    EXPECT_EQ(second->firstUnit, 0u);
    EXPECT_EQ(third->block, 1u);
    EXPECT_EQ(third->firstUnit, 50u) << "right after the 400 bytes of the second";
    EXPECT_EQ(third->vertexCount, 10u);
    EXPECT_EQ(third->vertexStride, 56u);

    // The staging holds every mesh's bytes back to back, with their offsets.
    ASSERT_EQ(cache.PendingUploads().size(), 3u);
    EXPECT_EQ(cache.PendingUploads()[2].stagingOffset, std::uint64_t{large} + 400);
    EXPECT_EQ(cache.Staging().size(), std::size_t{large} + 400 + 560);
    EXPECT_EQ(cache.Staging()[large + 400], 3);
    cache.ClearPending();
    EXPECT_TRUE(cache.PendingUploads().empty());
    EXPECT_TRUE(cache.Staging().empty());
    EXPECT_NE(cache.Find(&g_keys[2]), nullptr) << "staging keeps the meshes";
}

struct RefusedMesh {
    const char* name;
    std::size_t bytes;
    std::uint32_t stride;
};

class SkinnedMeshRefusalTest : public ::testing::TestWithParam<RefusedMesh> {};

TEST_P(SkinnedMeshRefusalTest, IsNotCachedAndMakesNoBlock)
{
    vaar::SkinnedMeshCache cache;
    FakeBlocks blocks;
    EXPECT_FALSE(cache.Cache(&g_keys[0], Bytes(GetParam().bytes, 0), GetParam().stride, 0, blocks.Create()));
    EXPECT_EQ(cache.Find(&g_keys[0]), nullptr);
    EXPECT_TRUE(blocks.sizes.empty());
    EXPECT_TRUE(cache.Staging().empty());
}

INSTANTIATE_TEST_SUITE_P(Meshes, SkinnedMeshRefusalTest,
                         ::testing::Values(RefusedMesh{"NoVertices", 0, 40},
                                           RefusedMesh{"PartialVertex", 60, 40},
                                           RefusedMesh{"UnknownStride", 48, 48}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(SkinnedMeshCacheTest, AKeyIsCachedOnceAndAFailedBlockCachesNothing)
{
    vaar::SkinnedMeshCache cache;
    FakeBlocks blocks;
    ASSERT_TRUE(cache.Cache(&g_keys[0], Bytes(80, 1), 40, 1, blocks.Create()));
    EXPECT_FALSE(cache.Cache(&g_keys[0], Bytes(400, 2), 40, 9, blocks.Create()));
    EXPECT_EQ(cache.Find(&g_keys[0])->vertexCount, 2u) << "the first mesh stays as it was";
    EXPECT_EQ(cache.Staging().size(), 80u);

    vaar::SkinnedMeshCache other;
    blocks.fail = true;
    EXPECT_FALSE(other.Cache(&g_keys[1], Bytes(80, 1), 40, 1, blocks.Create()));
    EXPECT_TRUE(other.Blocks().empty());
    EXPECT_TRUE(other.PendingUploads().empty());
}

TEST(SkinnedMeshCacheTest, AReleasedRangeIsReusedOnlyAfterThreeSubmittedFrames)
{
    vaar::SkinnedMeshCache cache;
    FakeBlocks blocks;
    ASSERT_TRUE(cache.Cache(&g_keys[0], Bytes(800, 1), 40, 0, blocks.Create()));
    ASSERT_TRUE(cache.Cache(&g_keys[1], Bytes(800, 1), 40, 0, blocks.Create()));
    cache.Release(&g_keys[0], 10);
    cache.Release(&g_keys[0], 10);
    cache.Release(&g_keys[5], 10);
    EXPECT_EQ(cache.DeferredFrees(), 1u) << "an unknown or released key changes nothing";
    EXPECT_EQ(cache.Find(&g_keys[0]), nullptr) << "the key goes at once";

    ASSERT_TRUE(cache.Cache(&g_keys[2], Bytes(800, 1), 40, 0, blocks.Create()));
    EXPECT_EQ(cache.Find(&g_keys[2])->firstUnit, 200u) << "the released range is still held";
    cache.FreeDue(12);
    EXPECT_EQ(cache.DeferredFrees(), 1u);
    cache.Release(&g_keys[1], 12);
    cache.FreeDue(13);
    EXPECT_EQ(cache.DeferredFrees(), 1u);
    ASSERT_TRUE(cache.Cache(&g_keys[3], Bytes(800, 1), 40, 0, blocks.Create()));
    EXPECT_EQ(cache.Find(&g_keys[3])->firstUnit, 0u) << "freed after frame 13";
    cache.FreeDue(15);
    EXPECT_EQ(cache.DeferredFrees(), 0u);
    // The second range (100..200) merged with nothing free beside it; the
    // block's tail begins at 300.
    EXPECT_EQ(cache.Blocks()[0].allocator.FreeRanges().begin()->first, 100u);
    EXPECT_EQ(blocks.sizes.size(), 1u);

    std::vector<SDL_GPUBuffer*> released;
    cache.Clear([&](SDL_GPUBuffer* buffer) { released.push_back(buffer); });
    EXPECT_EQ(released.size(), 1u);
    EXPECT_TRUE(cache.Blocks().empty());
}

vaar::SkinnedVertex3D Plain(std::int32_t position, std::int32_t normal)
{
    vaar::SkinnedVertex3D vertex{};
    vertex.positionBoneIndex = position;
    vertex.normalBoneIndex = normal;
    return vertex;
}

vaar::SkinnedWeightedVertex3D Weighted(std::int32_t position, std::array<std::uint8_t, 4> joints,
                                       std::array<std::uint8_t, 4> weights)
{
    vaar::SkinnedWeightedVertex3D vertex{};
    vertex.positionBoneIndex = position;
    vertex.normalBoneIndex = -1;
    std::memcpy(vertex.joints, joints.data(), 4);
    std::memcpy(vertex.weights, weights.data(), 4);
    return vertex;
}

TEST(BonesNeededTest, CountsTheHighestBoneTheVerticesName)
{
    EXPECT_EQ(Render::BonesNeeded({}), 0u);
    const vaar::SkinnedVertex3D plain[] = {Plain(2, 0), Plain(-1, 7), Plain(-5, -5)};
    EXPECT_EQ(Render::BonesNeeded(plain), 8u);
    const vaar::SkinnedVertex3D none[] = {Plain(-1, -1)};
    EXPECT_EQ(Render::BonesNeeded(none), 0u);

    EXPECT_EQ(Render::BonesIndexed({}), 0u);
    const vaar::SkinnedWeightedVertex3D weighted[] = {
        Weighted(3, {9, 9, 9, 9}, {0, 255, 255, 255}),  // zero first weight: the position bone
        Weighted(0, {4, 200, 6, 5}, {128, 0, 127, 0}),  // joint 1 has no weight
    };
    EXPECT_EQ(Render::BonesIndexed(weighted), 7u);
}

TEST(BonePaletteRecorderTest, RecordsWholeBonesOnceForTheSamePalette)
{
    vaar::BonePaletteRecorder recorder;
    std::vector<float> palette(24);
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<float>(i);
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette.data();
    parameters.bonePaletteFloats = palette.size();
    parameters.paletteVersion = 1;

    auto rows = recorder.Record(parameters, 5);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->boneCount, 2u) << "a need beyond the palette takes the whole palette";
    EXPECT_EQ(rows->firstRow, 0u);
    EXPECT_EQ(recorder.Rows().size(), 24u);
    rows = recorder.Record(parameters, 1);
    EXPECT_EQ(rows->firstRow, 0u) << "the same palette is shared";
    EXPECT_EQ(recorder.Rows().size(), 24u);

    parameters.paletteVersion = 2;
    rows = recorder.Record(parameters, 1);
    EXPECT_EQ(rows->firstRow, 6u) << "24 floats are 6 rows";
    EXPECT_EQ(rows->boneCount, 1u);
    EXPECT_EQ(recorder.Rows()[24], 0.0f);
    rows = recorder.Record(parameters, 0);
    EXPECT_EQ(rows->boneCount, 2u) << "more bones than cached are recorded anew";
    EXPECT_EQ(rows->firstRow, 9u);

    parameters.bonePaletteFloats = 13;
    EXPECT_FALSE(recorder.Record(parameters, 1));
    parameters.bonePaletteFloats = 0;
    EXPECT_FALSE(recorder.Record(parameters, 1));

    recorder.Reset();
    EXPECT_TRUE(recorder.Rows().empty());
    parameters.bonePaletteFloats = 24;
    EXPECT_EQ(recorder.Record(parameters, 2)->firstRow, 0u) << "the last palette is forgotten";
}

TEST(BonePaletteRecorderTest, CountsRecordedBytesForTheFrameProfiler)
{
    FrameProfiler::ResetForTests();
    FrameProfiler::g_CountersEnabled = true;
    vaar::BonePaletteRecorder recorder;
    std::vector<float> palette(36);
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette.data();
    parameters.bonePaletteFloats = palette.size();
    ASSERT_TRUE(recorder.Record(parameters, 2));
    ASSERT_TRUE(recorder.Record(parameters, 1));  // shared: nothing new
    EXPECT_EQ(FrameProfiler::CounterValue(FrameProfiler::Counter::BonePaletteBytes), 96u);
    FrameProfiler::ResetForTests();
}

TEST(TerrainHeightsTest, PacksHeightsThenOneBitPerFlaggedCell)
{
    std::vector<float> heights(vaar::kTerrainCells);
    std::vector<std::uint16_t> attributes(vaar::kTerrainCells);
    heights[0] = 1.5f;
    heights[65535] = -2.0f;
    attributes[0] = 0x40;
    attributes[33] = 0x41;
    attributes[34] = 0x04;  // other bits do not flag
    attributes[65535] = 0xFFFF;
    std::vector<std::uint8_t> out(vaar::kTerrainHeightBufferBytes, 0xAB);
    ASSERT_TRUE(vaar::PackTerrainHeights(heights, attributes, out));
    float first = 0;
    std::memcpy(&first, out.data(), 4);
    EXPECT_EQ(first, 1.5f);
    std::uint32_t words[2048];
    std::memcpy(words, out.data() + 0x40000, sizeof(words));
    EXPECT_EQ(words[0], 1u);
    EXPECT_EQ(words[1], 2u);
    EXPECT_EQ(words[2047], 0x80000000u);
    for (int i = 2; i < 2047; ++i)
        ASSERT_EQ(words[i], 0u) << "word " << i << " was cleared";

    std::vector<std::uint8_t> untouched(vaar::kTerrainHeightBufferBytes, 0xAB);
    EXPECT_FALSE(vaar::PackTerrainHeights(std::span(heights).first(65535), attributes, untouched));
    EXPECT_FALSE(vaar::PackTerrainHeights(heights, std::span(attributes).first(10), untouched));
    EXPECT_FALSE(vaar::PackTerrainHeights(heights, attributes, std::span(untouched).first(100)));
    EXPECT_EQ(untouched[0], 0xAB);
}

}  // namespace
