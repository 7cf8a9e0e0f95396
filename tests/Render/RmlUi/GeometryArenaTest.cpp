#include <algorithm>
#include <array>
#include <vector>

#include <SDL3/SDL_gpu.h>
#include <gtest/gtest.h>

#include "FakeUiGpuDevice.h"
#include "Render/RmlUi/Backend/Gpu/GeometryArena.h"

namespace {

using RmlGpu::GeometryArena;

class GeometryArenaTest : public ::testing::Test {
protected:
    void SetUp() override { m_arena.Initialize(&m_device, SDL_GPU_BUFFERUSAGE_VERTEX, 20, "RmlUi vertices"); }
    void TearDown() override { m_arena.ReleaseAll(); }

    GeometryArena::Allocation Allocate(std::uint32_t count, std::int32_t frame = 1)
    {
        std::vector<unsigned char> data(static_cast<std::size_t>(count) * 20, static_cast<unsigned char>(count));
        GeometryArena::Allocation allocation;
        EXPECT_TRUE(m_arena.Allocate(data.data(), count, frame, allocation));
        return allocation;
    }

    vaar::test::FakeUiGpuDevice m_device;
    GeometryArena m_arena;
};

TEST_F(GeometryArenaTest, BlocksHoldAMebibyteOrOneLargeAllocation)
{
    const GeometryArena::Allocation large = Allocate(60000);
    ASSERT_EQ(m_device.buffers.size(), 1U);
    EXPECT_EQ(m_device.buffers[0].bytesOrWidth, 1200000U);
    EXPECT_EQ(m_device.buffers[0].name, "RmlUi vertices");
    EXPECT_EQ(large.block->capacity, 60000U);
    const GeometryArena::Allocation small = Allocate(100);
    ASSERT_EQ(m_device.buffers.size(), 2U);
    EXPECT_EQ(small.block->capacity, 52428U);
    EXPECT_EQ(small.first, 0U);
    GeometryArena::Allocation none;
    const unsigned char byte = 0;
    EXPECT_FALSE(m_arena.Allocate(&byte, 0, 1, none));
}

TEST_F(GeometryArenaTest, FreedRangesComeBackThreeFramesLater)
{
    const GeometryArena::Allocation a = Allocate(100);
    m_arena.Free(a, 10);
    m_arena.BeginFrame(12);
    EXPECT_EQ(Allocate(100, 12).first, 100U);  // still reserved
    m_arena.BeginFrame(13);
    EXPECT_EQ(Allocate(100, 13).first, 0U);
}

TEST_F(GeometryArenaTest, AdjacentRangesMergeInAnyOrder)
{
    const std::array<std::array<int, 3>, 3> orders{{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}};
    for (const auto& order : orders) {
        m_arena.ReleaseAll();
        std::array<GeometryArena::Allocation, 4> parts{Allocate(10), Allocate(20), Allocate(30), Allocate(40)};
        GeometryArena::Block* block = parts[0].block;
        for (const int index : order)
            m_arena.Free(parts[static_cast<std::size_t>(index)], 1);
        m_arena.BeginFrame(4);
        ASSERT_EQ(block->freeRanges.size(), 2U);
        EXPECT_EQ(block->freeRanges[0].first, 0U);
        EXPECT_EQ(block->freeRanges[0].count, 60U);
        m_arena.Free(parts[3], 4);
        m_arena.BeginFrame(8);
        ASSERT_EQ(block->freeRanges.size(), 1U);
        EXPECT_EQ(block->freeRanges[0].count, block->capacity);
    }
}

TEST_F(GeometryArenaTest, IdleBlocksGoAfterOneHundredTwentyFrames)
{
    const GeometryArena::Allocation a = Allocate(100, 5);
    m_arena.Free(a, 5);
    m_arena.BeginFrame(125);
    EXPECT_EQ(m_arena.Blocks().size(), 1U);
    m_arena.BeginFrame(126);
    EXPECT_TRUE(m_arena.Blocks().empty());
    ASSERT_EQ(m_device.released.size(), 1U);
    EXPECT_EQ(m_device.released[0], m_device.buffers[0].handle);
}

TEST_F(GeometryArenaTest, NeighbouringGeometriesUploadInOneCopy)
{
    const GeometryArena::Allocation a = Allocate(3);
    const GeometryArena::Allocation b = Allocate(5);
    ASSERT_EQ(b.first, a.first + 3);
    ASSERT_TRUE(m_arena.Flush(nullptr));
    ASSERT_EQ(m_device.uploads.size(), 1U);
    EXPECT_EQ(m_device.uploads[0].sourceOffset, 0U);
    EXPECT_EQ(m_device.uploads[0].destinationOffset, 0U);
    EXPECT_EQ(m_device.uploads[0].bytes, 160U);
    EXPECT_EQ(m_device.mapped[0], 3);
    EXPECT_EQ(m_device.mapped[60], 5);
    EXPECT_EQ(m_arena.StagedBytes(), 0U);
}

TEST_F(GeometryArenaTest, AGapSplitsTheUpload)
{
    const GeometryArena::Allocation a = Allocate(3);
    const GeometryArena::Allocation b = Allocate(5);
    ASSERT_TRUE(m_arena.Flush(nullptr));
    m_arena.Free(a, 1);
    m_arena.BeginFrame(4);
    m_device.uploads.clear();
    (void)Allocate(2);  // at 0, before b
    (void)Allocate(4);  // after b: not contiguous with the one at 0
    ASSERT_TRUE(m_arena.Flush(nullptr));
    ASSERT_EQ(m_device.uploads.size(), 2U);
    EXPECT_EQ(m_device.uploads[1].destinationOffset, (b.first + 5) * 20);
    EXPECT_EQ(m_device.uploads[1].sourceOffset, 40U);
}

TEST_F(GeometryArenaTest, TransferBuffersGrowByDoubling)
{
    ASSERT_TRUE(m_arena.EnsureTransferBuffer(70000));
    EXPECT_EQ(m_arena.Transfer().size, 131072U);
    ASSERT_TRUE(m_arena.EnsureTransferBuffer(1000));
    EXPECT_EQ(m_device.transferBuffers.size(), 1U);
}

TEST_F(GeometryArenaTest, FailuresKeepDataStaged)
{
    m_device.failBuffers = true;
    GeometryArena::Allocation none;
    const std::array<unsigned char, 20> vertex{};
    EXPECT_FALSE(m_arena.Allocate(vertex.data(), 1, 1, none));
    m_device.failBuffers = false;
    (void)Allocate(1);
    m_device.failBuffers = true;
    EXPECT_FALSE(m_arena.Flush(nullptr));
    EXPECT_EQ(m_arena.StagedBytes(), 20U);
    m_device.failBuffers = false;
    EXPECT_TRUE(m_arena.Flush(nullptr));
    EXPECT_EQ(m_device.uploads.size(), 1U);
}

TEST_F(GeometryArenaTest, ReleaseAllLeavesNothingAlive)
{
    (void)Allocate(10);
    (void)Allocate(60000);
    ASSERT_TRUE(m_arena.Flush(nullptr));
    m_arena.ReleaseAll();
    EXPECT_TRUE(m_device.live.empty());
    EXPECT_TRUE(m_arena.Blocks().empty());
}

}  // namespace
