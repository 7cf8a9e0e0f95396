#include <gtest/gtest.h>

#include "Engine/Object/ObjectEditor.h"
#include "Render/Lighting/ModelLightVector.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Support/LogCapture.h"

namespace {

using namespace vaar::test;

// Bone 0 identity at (5, 0, 0); bone 1 turned 90 degrees about z at (0, 0, 1).
struct Bones {
    float m[kMaxBones][3][4] = {};
    Bones()
    {
        for (auto& matrix : m)
            for (int r = 0; r < 3; ++r)
                matrix[r][r] = 1.0f;
        m[0][0][3] = 5.0f;
        m[1][0][0] = 0.0f;
        m[1][0][1] = -1.0f;
        m[1][1][0] = 1.0f;
        m[1][1][1] = 0.0f;
        m[1][2][3] = 1.0f;
    }
};

class BmdSkinningTest : public testing::Test {
protected:
    void TearDown() override { BoneScale = 1.0f; }
    Bones bones;
};

TEST_F(BmdSkinningTest, PlacesVerticesAndNormalsByTheirBones)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.TransformCheap(bones.m);
    model.EnsureCpuVertices(0);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 6.0f);  // (1,0,0) + (5,0,0)
    EXPECT_FLOAT_EQ(VertexTransform[0][1][0], -1.0f);  // (0,1,0) turned
    EXPECT_FLOAT_EQ(VertexTransform[0][1][2], 1.0f);
    model.EnsureCpuNormals(0);
    EXPECT_FLOAT_EQ(NormalTransform[0][1][1], 1.0f);  // (1,0,0) turned, not moved
    EXPECT_FLOAT_EQ(NormalTransform[0][1][0], 0.0f);
}

TEST_F(BmdSkinningTest, ToWorldScalesAndMovesAndBoneScaleWidensOffsets)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.Scale = 2.0f;
    model.Origin[1] = 10.0f;
    model.TransformCheap(bones.m, nullptr, nullptr, nullptr, true);
    model.EnsureCpuVertices(0);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 12.0f);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][1], 10.0f);

    BoneScale = 2.0f;
    model.TransformCheap(bones.m);
    model.EnsureCpuVertices(0);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 7.0f);  // (1,0,0) x 2 + (5,0,0)
}

TEST_F(BmdSkinningTest, SkinsOncePerStampAndAgainAfterAnotherModel)
{
    BMD first;
    BMD second;
    BuildModel(SmallModel(), first);
    BuildModel(SmallModel(), second);
    first.TransformCheap(bones.m);
    first.EnsureCpuVertices(0);
    VertexTransform[0][0][0] = -42.0f;  // a second skin would overwrite it
    first.EnsureCpuVertices(0);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], -42.0f);
    second.TransformCheap(bones.m);
    first.EnsureCpuVertices(0);  // its stamp is stale now
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 6.0f);
}

TEST_F(BmdSkinningTest, IntensityNeverFallsBelowAFifth)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.LightingOn = true;
    model.TransformCheap(bones.m);
    model.LightVector[2] = -1.0f;
    model.EnsureCpuNormals(0);
    EXPECT_FLOAT_EQ(IntensityTransform[0][0], 0.2f);  // (0,0,1) against (0,0,-1)
}

TEST_F(BmdSkinningTest, MeshesPastTheRowsLoadButAreNotSkinned)
{
    ModelRecipe recipe = SmallModel();
    recipe.meshes.resize(60, recipe.meshes[0]);
    recipe.meshes[1].vertices.assign(kCpuSkinVertices + 1, Vertex_t{0, {1, 0, 0}});
    BMD model;
    BuildModel(recipe, model);
    LogCapture log("render");
    model.TransformCheap(bones.m);
    VertexTransform[1][0][0] = -3.0f;
    model.EnsureCpuVertices(-1);
    model.EnsureCpuVertices(50);
    EXPECT_FLOAT_EQ(VertexTransform[1][0][0], -3.0f);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 6.0f);
    EXPECT_LE(log.Count("warning", "past the CPU skinning rows"), 1u);
}

TEST_F(BmdSkinningTest, ExternallyWrittenRowsAreKept)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.TransformCheap(bones.m);
    VertexTransform[0][0][0] = 99.0f;
    model.MarkCpuVerticesExternallyWritten(0);
    model.EnsureCpuVertices(0);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 99.0f);
}

TEST_F(BmdSkinningTest, PreparingFillsTheBox)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.Origin[0] = 1.0f;
    const float lo[3] = {-1, -2, -3};
    const float hi[3] = {1, 2, 3};
    float box[12] = {};
    model.TransformCheap(bones.m, lo, hi, box);
    EXPECT_FLOAT_EQ(box[0], 0.0f);
    EXPECT_FLOAT_EQ(box[3], 2.0f);
    EXPECT_FLOAT_EQ(box[7], 4.0f);
    EXPECT_FLOAT_EQ(box[11], 6.0f);
}

TEST_F(BmdSkinningTest, EditorModeTwoSkinsEveryMeshAndMeasuresTheBox)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.Scale = 2.0f;
    model.Origin[0] = 100.0f;
    model.Extent = -1.0f;
    float obb[12] = {};

    model.Transform(bones.m, nullptr, nullptr, obb, true);
    EXPECT_EQ(model.Extent, -1.0f) << "outside editor mode 2 the box is not measured";
    EXPECT_FALSE(model.VerticesSkinned[0]);

    EditFlag = 2;
    model.Transform(bones.m, nullptr, nullptr, obb, true);
    EditFlag = 0;
    // Skinned: (6, 0, 0), (-1, 0, 1), (0, 0, 2); doubled by the scale.
    EXPECT_FLOAT_EQ(model.Extent, 14.0f);
    const float expected[12] = {98, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 4};
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(obb[k], expected[k]) << k;
    EXPECT_TRUE(model.VerticesSkinned[0]);
    EXPECT_TRUE(model.NormalsSkinned[0]);
    EXPECT_FLOAT_EQ(VertexTransform[0][0][0], 112.0f);
    EXPECT_FLOAT_EQ(VertexTransform[0][1][2], 2.0f);
    EXPECT_FLOAT_EQ(NormalTransform[0][1][1], 1.0f);  // (1, 0, 0) turned about z
}

TEST_F(BmdSkinningTest, LitModelsTakeTheModelLightVector)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.LightingOn = true;
    HighLight = true;
    model.TransformCheap(bones.m);
    HighLight = false;
    EXPECT_FLOAT_EQ(model.LightVector[0], 1.3f);
    EXPECT_FLOAT_EQ(model.LightVector[2], 2.0f);
    model.TransformCheap(bones.m);
    EXPECT_FLOAT_EQ(model.LightVector[1], -1.5f);
}

}  // namespace
