#include "Render/Renderer/VertexArena.h"

#include <array>
#include <cstring>

#include <gtest/gtest.h>

#include "RenderLogCapture.h"

namespace {

TEST(VertexArenaTest, OffsetsAreRaisedToTheStrideOfEachUpload)
{
    vaar::VertexArena arena;
    std::array<std::uint8_t, 36> vertex3D{};
    std::array<std::uint8_t, 20> vertex2D{};
    vertex2D.fill(7);
    EXPECT_EQ(arena.Upload(vertex3D.data(), 36, 36), 0);
    EXPECT_EQ(arena.Upload(vertex2D.data(), 20, 20), 40);
    EXPECT_EQ(arena.FillLevel(), 60u);
    EXPECT_EQ(arena.Upload(vertex3D.data(), 36, 36), 72);
    EXPECT_EQ(arena.Data()[40], 7);
    arena.Reset();
    EXPECT_EQ(arena.Upload(vertex2D.data(), 20, 20), 0);
}

TEST(VertexArenaTest, RefusesEmptyInput)
{
    vaar::VertexArena arena;
    std::uint8_t byte = 0;
    EXPECT_EQ(arena.Upload(nullptr, 4, 4), -1);
    EXPECT_EQ(arena.Upload(&byte, 0, 4), -1);
    EXPECT_EQ(arena.Upload(&byte, 1, 0), -1);
    EXPECT_EQ(arena.FillLevel(), 0u);
}

TEST(VertexArenaTest, GrowsKeepingWhatItHolds)
{
    vaar::VertexArena arena;
    std::array<std::uint8_t, 20> vertex{};
    for (std::uint8_t i = 0; i < 200; ++i) {
        vertex.fill(i);
        ASSERT_EQ(arena.Upload(vertex.data(), 20, 20), i * 20);
    }
    for (std::uint8_t i = 0; i < 200; ++i)
        EXPECT_EQ(arena.Data()[i * 20 + 19], i);
}

TEST(VertexArenaTest, QuadIndexPatternDrawsTwoTrianglesPerQuad)
{
    const auto indices = vaar::QuadIndexPattern();
    ASSERT_EQ(indices.size(), 24576u);
    const std::uint16_t quad1[6] = {4, 5, 6, 4, 6, 7};
    EXPECT_EQ(std::memcmp(indices.data() + 6, quad1, sizeof quad1), 0);
    EXPECT_EQ(indices.back(), 4095 * 4 + 3);
}

struct CapacityCase {
    const char* name;
    std::uint32_t current;
    std::uint32_t needed;
    std::uint32_t expected;
};

class VertexBufferCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(VertexBufferCapacityTest, GrowsByTheRule)
{
    const CapacityCase& c = GetParam();
    EXPECT_EQ(vaar::NextVertexBufferCapacity(c.current, c.needed), c.expected);
}

constexpr std::uint32_t kMiB = 1024u * 1024u;

INSTANTIATE_TEST_SUITE_P(Cases, VertexBufferCapacityTest,
                         ::testing::Values(CapacityCase{"FirstIs64MiB", 0, 100, 64 * kMiB},
                                           CapacityCase{"DoublesTo128MiB", 64 * kMiB, 100 * kMiB, 128 * kMiB},
                                           CapacityCase{"LargeFirstRequestDoubles", 0, 200 * kMiB, 256 * kMiB},
                                           CapacityCase{"EnoughStays", 128 * kMiB, 10, 128 * kMiB},
                                           CapacityCase{"PastOneGiBTakesTheNeed", 1024 * kMiB, 1500 * kMiB,
                                                        1500 * kMiB}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
