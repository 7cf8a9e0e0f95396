#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Render/Models/ModelTable.h"
#include "Render/Models/SmdConversion.h"
#include "Render/Models/ZzzBMD.h"
#include "Support/LogCapture.h"

namespace {

namespace Smd = Render::Models::Smd;

SmdNode Node(const char* name, std::int16_t parent, float x, float y, float z)
{
    SmdNode node;
    std::strncpy(node.Name, name, 31);
    node.Parent = parent;
    node.Position[0] = x;
    node.Position[1] = y;
    node.Position[2] = z;
    return node;
}

SmdTriangle Triangle(const char* texture, std::int16_t bone, float offset)
{
    SmdTriangle triangle;
    std::strncpy(triangle.Texture, texture, 31);
    for (int c = 0; c < 3; ++c) {
        triangle.Corners[c].Bone = bone;
        triangle.Corners[c].Position[c] = 1.0f + offset;
        triangle.Corners[c].Normal[2] = 2.0f;
        triangle.Corners[c].TexCoord[0] = static_cast<float>(c);
    }
    return triangle;
}

SmdStaging TwoBones()
{
    SmdStaging staging;
    staging.Nodes = {Node("Bip01", -1, 0, 0, 0), Node("Bip01 Arm", 0, 10, 0, 0), Node("Dummy01", 0, 0, 0, 0)};
    staging.Nodes[1].Rotation[2] = 1.5707964f;  // the arm turned 90 degrees about z
    return staging;
}

TEST(SmdConversionTest, CornersMoveIntoTheirBonesSpace)
{
    SmdStaging staging = TwoBones();
    staging.Triangles = {Triangle("arm.jpg", 1, 0.0f)};
    staging.Triangles[0].Corners[0].Position[0] = 10.0f;
    staging.Triangles[0].Corners[0].Position[1] = 3.0f;
    std::string error;
    ASSERT_TRUE(Smd::Fixup(staging, error)) << error;
    ASSERT_EQ(staging.Meshes.size(), 1u);
    // (10, 3, 0) is 3 units along the turned arm's x from its origin (10, 0, 0).
    const Vertex_t& v = staging.Meshes[0].Vertices[0];
    EXPECT_NEAR(v.Position[0], 3.0f, 1e-5f);
    EXPECT_NEAR(v.Position[1], 0.0f, 1e-5f);
    EXPECT_NEAR(staging.Meshes[0].Normals[0].Normal[2], 1.0f, 1e-6f);  // normalised
}

TEST(SmdConversionTest, TrianglesGroupByTextureAndShareCorners)
{
    SmdStaging staging = TwoBones();
    staging.Triangles = {Triangle("skin.jpg", 0, 0.0f), Triangle("cloth.jpg", 0, 0.0f), Triangle("skin.jpg", 1, 0.0f)};
    std::string error;
    ASSERT_TRUE(Smd::Fixup(staging, error)) << error;
    ASSERT_EQ(staging.Meshes.size(), 2u);
    EXPECT_EQ(staging.Meshes[0].Triangles.size(), 2u);
    EXPECT_EQ(staging.Meshes[1].TextureIndex, 1);
    // Corners at one place share a vertex, whatever their bones.
    SmdStaging same = TwoBones();
    same.Triangles = {Triangle("skin.jpg", 0, 0.0f), Triangle("skin.jpg", 0, 0.0f)};
    same.Triangles[1].Corners[0].Bone = 2;  // another bone at the same place
    ASSERT_TRUE(Smd::Fixup(same, error)) << error;
    EXPECT_EQ(same.Meshes[0].Vertices.size(), 3u);
    EXPECT_EQ(same.Meshes[0].Vertices[0].Node, 0);  // the first corner's bone
    EXPECT_EQ(same.Meshes[0].Triangles[1].VertexIndex[0], 0);
}

TEST(SmdConversionTest, BuildsTheModelAndItsActions)
{
    SmdStaging staging = TwoBones();
    staging.Triangles = {Triangle("skin_R.jpg", 1, 0.0f)};
    std::string error;
    ASSERT_TRUE(Smd::Fixup(staging, error)) << error;
    BMD model;
    ASSERT_TRUE(Smd::BuildModel(staging, 2, model, error)) << error;
    EXPECT_EQ(model.NumBones, 3);
    EXPECT_EQ(model.NumMeshes, 1);
    EXPECT_EQ(model.NumActions, 0);
    EXPECT_TRUE(model.Bones[2].Dummy);  // "Du..."
    EXPECT_NE(model.Meshes[0].Script, nullptr);
    EXPECT_TRUE(model.Bones[1].HasBounds);

    staging.Frames.assign(1, std::vector<SmdBonePose>(3));
    staging.Frames[0][0].Position[0] = 4.0f;
    ASSERT_TRUE(Smd::AppendAnimation(staging, true, model, error)) << error;
    EXPECT_EQ(model.Actions[0].NumKeys, 1);
    EXPECT_FLOAT_EQ(model.Actions[0].PlaySpeed, 0.3f);
    EXPECT_FLOAT_EQ(model.Actions[0].Positions[0][0], 0.0f);  // one frame: no root offset
    EXPECT_FLOAT_EQ(model.Bones[0].Keys[0].Position[0][0], 4.0f);

    staging.Frames.assign(3, std::vector<SmdBonePose>(3));
    staging.Frames[1][0].Position[1] = 2.0f;
    ASSERT_TRUE(Smd::AppendAnimation(staging, false, model, error)) << error;
    EXPECT_FLOAT_EQ(model.Actions[1].Positions[0][1], 2.0f);
    EXPECT_FLOAT_EQ(model.Actions[1].Positions[2][1], 0.0f);
    EXPECT_EQ(model.NumLightMaps, 2);
    EXPECT_FALSE(Smd::AppendAnimation(staging, false, model, error));  // no room left
}

TEST(SmdConversionTest, RefusesInputPastTheCapacities)
{
    std::string error;
    SmdStaging many = TwoBones();
    many.Nodes.resize(kSmdMaxNodes + 1);
    EXPECT_FALSE(Smd::Fixup(many, error));

    SmdStaging textures = TwoBones();
    for (int i = 0; i <= kSmdMaxMeshes; ++i)
        textures.Triangles.push_back(Triangle(("t" + std::to_string(i)).c_str(), 0, 0.0f));
    EXPECT_FALSE(Smd::Fixup(textures, error));
    EXPECT_TRUE(textures.Meshes.empty());

    SmdStaging badBone = TwoBones();
    badBone.Triangles = {Triangle("a.jpg", 7, 0.0f)};
    EXPECT_FALSE(Smd::Fixup(badBone, error));

    SmdStaging frames = TwoBones();
    frames.Triangles = {Triangle("a.jpg", 0, 0.0f)};
    ASSERT_TRUE(Smd::Fixup(frames, error));
    BMD model;
    ASSERT_TRUE(Smd::BuildModel(frames, 1, model, error));
    frames.Frames.assign(kSmdMaxFrames + 1, std::vector<SmdBonePose>(3));
    EXPECT_FALSE(Smd::AppendAnimation(frames, false, model, error));
}

TEST(SmdConversionTest, LegacyStepsWorkOnTheTableAndLogFailures)
{
    AllocateModelSlots();
    SmdGroups = TwoBones();
    SmdGroups.Triangles = {Triangle("a.jpg", 0, 0.0f)};
    EXPECT_TRUE(FixupSMD());
    EXPECT_TRUE(SMD2BMDModel(5, 1));
    EXPECT_EQ(Models[5].NumBones, 3);
    vaar::test::LogCapture log("render");
    EXPECT_FALSE(SMD2BMDModel(-1, 1));
    EXPECT_EQ(log.Count("error", "[SMD2BMDModel] ERROR: no model slot -1"), 1u) << log.Text();
    SmdGroups = SmdStaging{};
    DestroyModelSlots();
}

}  // namespace
