#include "Render/Renderer/Gles3/Gles3Vertices.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

namespace {

using namespace vaar;

SkinnedVertex3D Skinned(float x, std::int32_t positionBone, std::int32_t normalBone)
{
    return {x, 2, 3, 0, 0, 1, 0.5f, 0.25f, positionBone, normalBone};
}

TEST(Gles3VerticesTest, LayoutsHaveTheirStridesAndAttributes)
{
    EXPECT_EQ(Gles3LayoutVertexStride(Gles3BatchLayout::Screen), 20u);
    EXPECT_EQ(Gles3LayoutVertexStride(Gles3BatchLayout::Packed), 24u);
    EXPECT_EQ(Gles3LayoutVertexStride(Gles3BatchLayout::Skinned), 40u);
    EXPECT_EQ(Gles3LayoutVertexStride(static_cast<Gles3BatchLayout>(3)), 0u);

    const auto check = [](const Gles3VertexAttributeLayout& layout, std::uint64_t stride,
                          std::vector<std::array<std::uint64_t, 3>> expected) {
        EXPECT_EQ(layout.stride, stride);
        ASSERT_EQ(layout.attributeCount, expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(layout.attributes[i].location, expected[i][0]) << "attribute " << i;
            EXPECT_EQ(layout.attributes[i].components, expected[i][1]) << "attribute " << i;
            EXPECT_EQ(layout.attributes[i].offset, expected[i][2]) << "attribute " << i;
            EXPECT_EQ(layout.attributes[i].reserved, 0u);
        }
    };
    check(Gles3Vertex3DAttributeLayout(), 36, {{0, 3, 0}, {1, 2, 24}, {2, 4, 32}});
    check(Gles3PackedVertex3DAttributeLayout(), 24, {{0, 3, 0}, {1, 2, 12}, {2, 4, 20}});
    check(Gles3SkinnedVertexAttributeLayout(), 40, {{0, 3, 0}, {1, 3, 12}, {2, 2, 24}, {4, 1, 32}, {5, 1, 36}});
}

TEST(Gles3VerticesTest, SkinnedVerticesCarryBoneIndicesAsFloats)
{
    EXPECT_EQ(Gles3BoneIndexBits(3), std::bit_cast<std::uint32_t>(3.0f));
    EXPECT_EQ(Gles3BoneIndexBits(-1), std::bit_cast<std::uint32_t>(-1.0f));

    const std::array<SkinnedVertex3D, 2> vertices = {Skinned(1, 7, 8), Skinned(4, 0, -1)};
    std::array<std::byte, 80> bytes{};
    ASSERT_TRUE(Gles3WriteSkinnedVertexBytes(vertices, bytes));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        SkinnedVertex3D written;
        std::memcpy(&written, bytes.data() + 40 * i, 40);
        EXPECT_EQ(written.x, vertices[i].x);
        EXPECT_EQ(written.v, vertices[i].v);
        EXPECT_EQ(std::bit_cast<float>(written.positionBoneIndex), static_cast<float>(vertices[i].positionBoneIndex));
        EXPECT_EQ(std::bit_cast<float>(written.normalBoneIndex), static_cast<float>(vertices[i].normalBoneIndex));
    }

    std::array<std::byte, 79> tooShort{};
    EXPECT_FALSE(Gles3WriteSkinnedVertexBytes(vertices, tooShort));
    EXPECT_EQ(tooShort[0], std::byte{0});
}

struct BonesCase {
    const char* name;
    std::vector<SkinnedVertex3D> vertices;
    std::uint32_t paletteBones;
    std::uint32_t expected;
};

class Gles3BonesReferencedTest : public ::testing::TestWithParam<BonesCase> {};

TEST_P(Gles3BonesReferencedTest, CountsTheBonesTheVerticesReach)
{
    const BonesCase& c = GetParam();
    EXPECT_EQ(Gles3BonesReferenced(c.vertices, c.paletteBones), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gles3BonesReferencedTest,
    ::testing::Values(BonesCase{"NoVertices", {}, 10, 1},
                      BonesCase{"LargestPlusOne", {Skinned(0, 2, 5), Skinned(0, 3, 1)}, 10, 6},
                      BonesCase{"CappedAtThePalette", {Skinned(0, 9, 0)}, 4, 4},
                      BonesCase{"EmptyPaletteCountsAsOne", {Skinned(0, 9, 0)}, 0, 1},
                      BonesCase{"NoIndexZeroOrAbove", {Skinned(0, -1, -5)}, 10, 1},
                      BonesCase{"LargestIndex", {Skinned(0, std::numeric_limits<std::int32_t>::max(), 0)},
                                0xFFFFFFFFu, 0x80000000u}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Gles3VerticesTest, TrimmingKeepsAtMostTheBonesAsked)
{
    SkinningParameters parameters;
    parameters.bonePaletteFloats = 36;
    parameters.bodyScale = 2.0f;
    EXPECT_EQ(Gles3TrimPalette(parameters, 2).bonePaletteFloats, 24u);
    EXPECT_EQ(Gles3TrimPalette(parameters, 5).bonePaletteFloats, 36u);
    EXPECT_EQ(Gles3TrimPalette(parameters, 0).bonePaletteFloats, 0u);
    EXPECT_EQ(Gles3TrimPalette(parameters, 2).bodyScale, 2.0f);
}

TEST(Gles3VerticesTest, QuadStripsBecomeSixIndicesAQuad)
{
    EXPECT_EQ(Gles3QuadStripQuadCount(3), 0u);
    EXPECT_EQ(Gles3QuadStripQuadCount(4), 1u);
    EXPECT_EQ(Gles3QuadStripQuadCount(5), 1u);
    EXPECT_EQ(Gles3QuadStripQuadCount(6), 2u);

    std::vector<std::uint16_t> indices = {99};
    BuildGles3QuadStripIndices(6, indices);
    EXPECT_EQ(indices, (std::vector<std::uint16_t>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    BuildGles3QuadStripIndices(3, indices);
    EXPECT_TRUE(indices.empty());

    // Quads past the 16-bit range are left out rather than wrapped.
    BuildGles3QuadStripIndices(200000, indices);
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(indices.size() % 6, 0u);
    EXPECT_EQ(indices[indices.size() - 2], 65535u);
}

TEST(Gles3VerticesTest, LinesBecomeQuadsOneUnitWide)
{
    const std::array<Vertex3D, 5> pairs = {{{0, 0, 0, 0, 0, 1, 0, 0, 1},
                                            {4, 0, 0, 0, 0, 1, 1, 0, 2},
                                            {1, 1, 1, 0, 0, 1, 0, 0, 3},
                                            {1, 1, 1, 0, 0, 1, 0, 0, 3},  // too short
                                            {9, 9, 9, 0, 0, 1, 0, 0, 9}}};  // odd last vertex
    std::vector<Vertex3D> quads(3);
    ExtrudeGles3Lines(pairs, quads);
    ASSERT_EQ(quads.size(), 4u);
    // Along x the side vector is (0, 0, -0.5): a + V, a - V, b - V, b + V.
    const float expected[4][3] = {{0, 0, -0.5f}, {0, 0, 0.5f}, {4, 0, 0.5f}, {4, 0, -0.5f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(quads[k].x, expected[k][0]) << k;
        EXPECT_FLOAT_EQ(quads[k].y, expected[k][1]) << k;
        EXPECT_FLOAT_EQ(quads[k].z, expected[k][2]) << k;
    }
    EXPECT_EQ(quads[0].color, 1u);
    EXPECT_EQ(quads[3].color, 2u);

    // Mostly along y the side vector is taken against the z axis.
    const std::array<Vertex3D, 2> upright = {{{0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 2, 0, 0, 0, 1, 0, 0, 0}}};
    ExtrudeGles3Lines(upright, quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_FLOAT_EQ(quads[0].z, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].x, 0.0f);
}

TEST(Gles3VerticesTest, CheckerboardTexels)
{
    std::vector<std::uint32_t> texels(16, 7);
    BuildGles3CheckerboardTexels(texels, 4, 2, 0xA, 0xB);
    EXPECT_EQ(texels, (std::vector<std::uint32_t>{0xA, 0xA, 0xB, 0xB, 0xA, 0xA, 0xB, 0xB,
                                                  0xB, 0xB, 0xA, 0xA, 0xB, 0xB, 0xA, 0xA}));
    std::vector<std::uint32_t> untouched(15, 7);
    BuildGles3CheckerboardTexels(untouched, 4, 2, 0xA, 0xB);
    BuildGles3CheckerboardTexels(texels, 4, 0, 1, 1);
    BuildGles3CheckerboardTexels(texels, -4, 2, 1, 1);
    EXPECT_EQ(untouched, std::vector<std::uint32_t>(15, 7));
    EXPECT_EQ(texels[0], 0xAu);
}

}  // namespace
