#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/GpuSkinPacking.h"
#include "Render/Models/ZzzBMD.h"

namespace {

using Render::Models::Gltf::SkinnedModel;
using Render::Models::Gltf::SkinnedVertex;

std::array<std::int16_t, 4> Unpack(std::uint64_t packed)
{
    std::array<std::int16_t, 4> out{};
    std::memcpy(out.data(), &packed, sizeof packed);
    return out;
}

TEST(GpuSkinPackingTest, TangentsPackToSignedNormalisedShorts)
{
    EXPECT_EQ(Unpack(Render::Models::PackTangent({0.5f, 2.0f, -3.0f, -1.0f})),
              (std::array<std::int16_t, 4>{16384, 32767, -32767, -32767}));
    EXPECT_EQ(Render::Models::PackTangent({0.3f, 0.4f, 0.5f, 0.0f}), 0u) << "w = 0: no tangent";
    EXPECT_EQ(Unpack(Render::Models::PackTangent({0.0f, 0.0f, 1.0f, 0.5f}))[3], 32767);
}

struct WeightCase {
    const char* name;
    int count;
    std::array<std::int16_t, 4> joints;
    std::array<float, 4> weights;
    std::int32_t bone;
    std::array<std::uint8_t, 4> jointBytes;
    std::array<std::uint8_t, 4> weightBytes;
};

class WeightedVertexTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightedVertexTest, OrdersJointsHeaviestFirstAndKeepsTheWeightSum)
{
    const WeightCase& c = GetParam();
    SkinnedVertex vertex;
    vertex.count = c.count;
    for (int i = 0; i < 4; ++i) {
        vertex.joints[i] = c.joints[static_cast<std::size_t>(i)];
        vertex.weights[i] = c.weights[static_cast<std::size_t>(i)];
    }
    vertex.position[2] = 7.0f;
    const auto packed = Render::Models::PackWeightedSkinnedVertex(vertex, 0.25f, 0.75f);
    EXPECT_EQ(packed.positionBoneIndex, c.bone);
    EXPECT_EQ(packed.normalBoneIndex, c.bone);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(packed.joints[i], c.jointBytes[static_cast<std::size_t>(i)]) << "joint " << i;
        EXPECT_EQ(packed.weights[i], c.weightBytes[static_cast<std::size_t>(i)]) << "weight " << i;
    }
    EXPECT_FLOAT_EQ(packed.z, 7.0f);
    EXPECT_FLOAT_EQ(packed.v, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(
    GpuSkinPacking, WeightedVertexTest,
    ::testing::Values(WeightCase{"TieKeepsSlotOrder", 2, {7, 3, 0, 0}, {0.5f, 0.5f, 0, 0}, 7, {7, 3, 0, 0}, {127, 128, 0, 0}},
                      WeightCase{"Single", 1, {9, 0, 0, 0}, {1.0f, 0, 0, 0}, 9, {9, 0, 0, 0}, {255, 0, 0, 0}},
                      WeightCase{"HeaviestFirst", 3, {1, 2, 3, 0}, {0.2f, 0.7f, 0.1f, 0}, 2, {2, 1, 3, 0}, {178, 51, 26, 0}},
                      WeightCase{"ZeroWeightJointKeepsItsSlot", 2, {1, 2, 0, 0}, {0.0f, 1.0f, 0, 0}, 2, {2, 1, 0, 0}, {255, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(GpuSkinPackingTest, PaletteIsBoneTimesInverseBindScaledByTheBoneScaleRule)
{
    SkinnedModel model;
    model.joints.resize(1);
    auto& inverse = model.joints[0].inverseBind;
    inverse = {{{1, 0, 0, 5}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    float bones[1][3][4] = {{{0, -1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}}};
    std::vector<float> palette;
    Render::Models::BuildWeightedSkinPalette(model, bones, 1.0f, 0.0f, palette);
    ASSERT_EQ(palette.size(), 12u);
    EXPECT_FLOAT_EQ(palette[1], -1.0f);
    EXPECT_FLOAT_EQ(palette[3], 10.0f) << "rotation row 0 . (5, 0, 0) = 0";
    EXPECT_FLOAT_EQ(palette[7], 25.0f) << "row 1 . (5, 0, 0) + 20";
    Render::Models::BuildWeightedSkinPalette(model, bones, 2.0f, 5.0f, palette);
    EXPECT_FLOAT_EQ(palette[1], -2.0f) << "bone scale 2 wins over scale 5";
    EXPECT_FLOAT_EQ(palette[7], 30.0f);
    Render::Models::BuildWeightedSkinPalette(model, bones, 1.0f, 5.0f, palette);
    EXPECT_FLOAT_EQ(palette[1], -5.0f);
}

TEST(GpuSkinPackingTest, PackedMeshesWeldCornersAndAreBuiltOnce)
{
    SkinnedModel model;
    model.meshVertices.resize(1);
    model.meshVertices[0].resize(3);
    for (int i = 0; i < 3; ++i) {
        model.meshVertices[0][static_cast<std::size_t>(i)].count = 1;
        model.meshVertices[0][static_cast<std::size_t>(i)].weights[0] = 1.0f;
        model.meshVertices[0][static_cast<std::size_t>(i)].position[0] = static_cast<float>(i);
    }
    TexCoord_t uvs[2] = {{0, 0}, {1, 1}};
    Triangle_t triangles[2];
    const std::int16_t corners[2][3] = {{0, 1, 2}, {0, 2, 1}};
    for (int t = 0; t < 2; ++t) {
        triangles[t].Polygon = 3;
        for (int k = 0; k < 3; ++k) {
            triangles[t].VertexIndex[k] = corners[t][k];
            triangles[t].TexCoordIndex[k] = static_cast<std::int16_t>(t == 1 && k == 1 ? 1 : 0);
        }
    }
    _Mesh_t mesh;
    mesh.NumTriangles = 2;
    mesh.Triangles = triangles;
    mesh.NumTexCoords = 2;
    mesh.TexCoords = uvs;
    const auto* packed = Render::Models::PackedWeightedMeshOf(model, mesh, 0, 0, nullptr);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->vertices.size(), 4u) << "vertex 2 with another texture coordinate is a vertex of its own";
    EXPECT_EQ(packed->indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 3, 1}));
    const auto* first = packed->vertices.data();
    EXPECT_EQ(Render::Models::PackedWeightedMeshOf(model, mesh, 0, 0, nullptr), packed);
    EXPECT_EQ(packed->vertices.data(), first) << "never repacked";
    (void)Render::Models::PackedWeightedMeshOf(model, mesh, 0, 2, nullptr);
    EXPECT_EQ(model.packedMeshes.size(), 3u) << "levels 1 and 2 added";
    EXPECT_TRUE(model.packedMeshes[1].empty());
}

TEST(GpuSkinPackingTest, MeshPastSixteenBitIndicesIsLeftUnindexed)
{
    SkinnedModel model;
    Render::Models::Gltf::LodMesh lod;
    constexpr int kTriangles = 22000;  // 66,000 distinct corners
    lod.vertices.resize(kTriangles * 3);
    lod.texCoords.resize(kTriangles * 3);
    for (int t = 0; t < kTriangles; ++t)
        lod.triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    _Mesh_t mesh;
    const auto* packed = Render::Models::PackedWeightedMeshOf(model, mesh, 0, 1, &lod);
    EXPECT_TRUE(packed->indices.empty());
    EXPECT_EQ(packed->vertices.size(), static_cast<std::size_t>(kTriangles) * 3);
}

TEST(GpuSkinPackingTest, LegacyVertexKeepsBoneSpaceDataAndBones)
{
    const float position[3] = {1, 2, 3};
    const float normal[3] = {0, 0, 1};
    const auto v = Render::Models::PackBmdSkinnedVertex(position, 4, normal, 5, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(v.y, 2.0f);
    EXPECT_FLOAT_EQ(v.nz, 1.0f);
    EXPECT_EQ(v.positionBoneIndex, 4);
    EXPECT_EQ(v.normalBoneIndex, 5);
    EXPECT_FLOAT_EQ(v.u, 0.5f);
}

}  // namespace
