#include "Render/Models/Gltf/GlbLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Models/Gltf/GlbTestWriter.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ZzzBMD.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace vaar::test;
using Render::Models::Gltf::ActionClips;
using Render::Models::Gltf::LoadGlbIntoBmd;

constexpr const char* kFile = "Data/Model/test.glb";

// The skeleton of SmallModel ("Bip01" with "Bip01 Head" 2 above it, in the
// file's y-up axes) and one triangle on the root.
GlbScene BasicScene()
{
    GlbScene scene;
    AddSkin(scene, {{"Bip01", -1, {0, 0, 0}}, {"Bip01 Head", 0, {0, 2, 0}}});
    AddMeshNode(scene, {Triangle()});
    return scene;
}

nlohmann::json& Primitive(GlbScene& scene, int mesh = 0, int primitive = 0)
{
    return scene.json["meshes"][static_cast<std::size_t>(mesh)]["primitives"][static_cast<std::size_t>(primitive)];
}

nlohmann::json& MeshNode(GlbScene& scene)
{
    return scene.json["nodes"][2];
}

class GlbLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::create_directories(m_folder.Path() / "Data/Model");
        std::filesystem::current_path(m_folder.Path());
        BuildModel(SmallModel(), model);
    }
    void TearDown() override { std::filesystem::current_path(m_previousFolder); }

    bool Load(const std::vector<std::uint8_t>& bytes, const ActionClips& clips = {},
              const Data::Models::LodSettings& lods = {})
    {
        m_folder.Write(kFile, std::string(bytes.begin(), bytes.end()));
        return LoadGlbIntoBmd(model, kFile, clips, error, lods);
    }

    BMD model;
    std::string error = "not cleared";
    TempFolder m_folder{"vaar-glb"};
    std::filesystem::path m_previousFolder;
};

TEST_F(GlbLoaderTest, ReplacesMeshesAndBonesAndKeepsActions)
{
    GlbScene scene = BasicScene();
    Primitive(scene)["extras"] = {{"texture", std::string(40, 'a')}};
    Action_t* actions = model.Actions;
    BoneKeys_t* rootKeys = model.Bones[0].Keys;
    LogCapture log("render");
    Data::Models::LodSettings lods;
    lods.screenHeights = {0.3f};

    ASSERT_TRUE(Load(scene.Glb(), {}, lods)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(log.Lines().size(), 0u) << log.Text();
    EXPECT_EQ(model.NumBones, 2);
    EXPECT_EQ(model.NumActions, 2);
    EXPECT_EQ(model.Actions, actions);
    EXPECT_EQ(model.Bones[0].Keys, rootKeys);
    EXPECT_STREQ(model.Bones[1].Name, "Bip01 Head");
    EXPECT_EQ(model.Bones[1].Parent, 0);
    ASSERT_EQ(model.NumMeshes, 1);
    const _Mesh_t& mesh = model.Meshes[0];
    EXPECT_EQ(mesh.Texture, 0);
    EXPECT_EQ(mesh.NumVertices, 3);
    EXPECT_EQ(mesh.NumNormals, 3);
    EXPECT_EQ(mesh.NumTexCoords, 3);
    ASSERT_EQ(mesh.NumTriangles, 1);
    EXPECT_EQ(mesh.Triangles[0].Polygon, 3);
    EXPECT_EQ(mesh.Triangles[0].VertexIndex[2], 2);
    EXPECT_EQ(mesh.Triangles[0].TexCoordIndex[1], 1);
    EXPECT_EQ(mesh.Triangles[0].EdgeTriangle[0], -1);
    EXPECT_EQ(mesh.Vertices[1].Node, 0);
    EXPECT_FLOAT_EQ(mesh.Vertices[1].Position[0], 1.0f);
    EXPECT_FLOAT_EQ(mesh.Normals[2].Normal[2], 1.0f);
    EXPECT_EQ(mesh.Normals[2].BindVertex, 2);
    EXPECT_FLOAT_EQ(mesh.TexCoords[2].V, 1.0f);
    EXPECT_EQ(std::string(model.Textures[0]), std::string(31, 'a'));
    EXPECT_EQ(model.TextureBitmaps[0], 0);
    EXPECT_TRUE(model.Bones[0].HasBounds);
    EXPECT_FALSE(model.Bones[1].HasBounds);

    const auto* skinned = Render::Models::Gltf::SkinnedModelOf(model);
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->bmdBoneCount, 2);
    ASSERT_EQ(skinned->joints.size(), 2u);
    const auto& root = skinned->joints[0];
    EXPECT_NEAR(root.rootRotation[0], 0.7071068f, 1e-6f);
    EXPECT_NEAR(root.rootRotation[3], 0.7071068f, 1e-6f);
    EXPECT_FLOAT_EQ(root.rootTranslation[1], 0.0f);
    EXPECT_EQ(skinned->joints[1].parent, 0);
    EXPECT_FLOAT_EQ(skinned->joints[1].restTranslation[1], 2.0f);
    EXPECT_FLOAT_EQ(skinned->joints[1].inverseBind[1][3], -2.0f);
    EXPECT_EQ(skinned->actionClip, (std::vector<std::int32_t>{-1, -1}));
    ASSERT_EQ(skinned->meshVertices.size(), 1u);
    EXPECT_EQ(skinned->meshVertices[0].size(), 3u);
    EXPECT_EQ(skinned->meshImage, std::vector<std::int32_t>{-1});
    EXPECT_EQ(skinned->meshNormalMap, std::vector<std::int32_t>{30000});
    EXPECT_TRUE(skinned->lods.empty());
    EXPECT_EQ(skinned->lodSettings.screenHeights, std::vector<float>{0.3f});
    // The rest pose turns the file's y up into the game's z up.
    EXPECT_NEAR(skinned->restBoundsMax[0], 1.0f, 1e-6f);
    EXPECT_NEAR(skinned->restBoundsMax[2], 1.0f, 1e-6f);
    EXPECT_NEAR(skinned->restBoundsMin[1], 0.0f, 1e-6f);
}

TEST_F(GlbLoaderTest, BindsVerticesToTheirHeaviestNormalisedInfluence)
{
    GlbScene scene;
    AddSkin(scene, {{"Bip01", -1, {0, 0, 0}}, {"Bip01 Head", 0, {0, 2, 0}}});
    PrimitiveSpec p = Triangle();
    p.positions[0] = {0, 3, 0};
    p.joints = {{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}};
    p.weights = {{0.2f, 0.2f, 0, 0}, {0.25f, 0.75f, 0, 0}, {0, 0, 0, 0}};
    AddMeshNode(scene, {p});
    ASSERT_TRUE(Load(scene.Glb())) << error;
    const auto& vertices = model.GltfModel->meshVertices[0];

    EXPECT_EQ(vertices[0].count, 2);
    EXPECT_FLOAT_EQ(vertices[0].weights[0], 0.5f);
    EXPECT_FLOAT_EQ(vertices[0].weights[1], 0.5f);
    EXPECT_EQ(model.Meshes[0].Vertices[0].Node, 1);  // a tie keeps the first
    EXPECT_FLOAT_EQ(model.Meshes[0].Vertices[0].Position[1], 1.0f);  // 3 - 2 in the head's bind space
    EXPECT_FLOAT_EQ(vertices[0].offsets[1][1], 3.0f);

    EXPECT_EQ(model.Meshes[0].Vertices[1].Node, 1);
    EXPECT_FLOAT_EQ(vertices[1].weights[1], 0.75f);

    EXPECT_EQ(vertices[2].count, 1);  // no positive weight: the first slot, weight 1
    EXPECT_EQ(vertices[2].joints[0], 1);
    EXPECT_FLOAT_EQ(vertices[2].weights[0], 1.0f);
}

TEST_F(GlbLoaderTest, AddedJointsFollowParentsFirstWithRestPoseKeys)
{
    GlbScene scene;
    // Tail2 is listed before its parent Tail1.
    AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}, {"Tail2", 3, {0, 0, 1}}, {"Tail1", 0, {1, 0, 0}}});
    scene.json["nodes"][3]["rotation"] = {0, 0.70710678, 0, 0.70710678};  // a quarter turn about y
    AddMeshNode(scene, {Triangle()});
    ASSERT_TRUE(Load(scene.Glb())) << error;

    ASSERT_EQ(model.NumBones, 4);
    EXPECT_STREQ(model.Bones[2].Name, "Tail1");
    EXPECT_STREQ(model.Bones[3].Name, "Tail2");
    EXPECT_EQ(model.Bones[2].Parent, 0);
    EXPECT_EQ(model.Bones[3].Parent, 2);
    EXPECT_FALSE(model.Bones[2].Dummy);
    const BoneKeys_t& keys = model.Bones[2].Keys[1];  // action 1 has 4 keys
    ASSERT_NE(keys.Position, nullptr);
    EXPECT_FLOAT_EQ(keys.Position[3][0], 1.0f);
    EXPECT_NEAR(keys.Quaternion[0][1], 0.7071068f, 1e-6f);
    EXPECT_NEAR(keys.Rotation[2][0], 0.0f, 1e-6f);
    EXPECT_NEAR(keys.Rotation[2][1], 1.5707964f, 1e-3f);
    EXPECT_EQ(keys.Rotation[2][2], 0.0f);
    const auto* skinned = model.GltfModel.get();
    EXPECT_EQ(skinned->joints[3].parent, 2);
    EXPECT_FLOAT_EQ(skinned->joints[3].inverseBind[0][3], -1.0f);
    EXPECT_FLOAT_EQ(skinned->joints[3].inverseBind[2][3], -1.0f);
}

TEST_F(GlbLoaderTest, DummyAndUnnamedBonesMatchJointsByNumber)
{
    ModelRecipe recipe = SmallModel();
    recipe.bones.push_back({"", 1, false, {}});
    recipe.bones.push_back({"Dust", 0, true, {}});
    for (auto& bone : recipe.bones)
        bone.keys.resize(2);
    BuildModel(recipe, model);
    GlbScene scene;
    AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}, {"dummy2", 1, {}}, {"dummy3", 2, {}}});
    AddMeshNode(scene, {Triangle()});
    // A dummy bone's parent is not compared: dummy3 hangs below dummy2 here.
    ASSERT_TRUE(Load(scene.Glb())) << error;
    EXPECT_EQ(model.NumBones, 4);
    EXPECT_EQ(model.Bones[3].Parent, 0);  // a dummy keeps its own parent
    EXPECT_EQ(model.GltfModel->joints[3].parent, 2);
}

TEST_F(GlbLoaderTest, ActionsTakeNamedOrDefaultClips)
{
    GlbScene scene = BasicScene();
    AddAnimation(scene, "wave", {{1, "rotation", {0, 0.5f, 0.5f, 1}, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}}});
    AddAnimation(scene, "action01", {{1, "translation", {0, 1}, {0, 2, 0, 0, 4, 0}}});
    ActionClips clips;
    clips[0] = {"wave", 5.0f};
    clips[1] = {"", 3.0f};
    ASSERT_TRUE(Load(scene.Glb(), clips)) << error;
    const auto* skinned = model.GltfModel.get();

    ASSERT_EQ(skinned->clips.size(), 2u);
    EXPECT_EQ(skinned->clips[0].name, "wave");
    EXPECT_FLOAT_EQ(skinned->clips[1].duration, 1.0f);
    EXPECT_EQ(skinned->actionClip, (std::vector<std::int32_t>{0, 1}));
    ASSERT_EQ(skinned->actionCrossfade.size(), 2u);
    EXPECT_EQ(skinned->actionCrossfade[0], 5.0f);
    EXPECT_EQ(skinned->actionCrossfade[1], 3.0f);
    // Action 1: 4 keys locked, 3 intervals over the clip's second.
    Render::Models::Gltf::JointPose pose;
    skinned->SampleJoint(1, 1, 1.5f, 3, pose);
    EXPECT_FLOAT_EQ(pose.translation[1], 3.0f);
}

TEST_F(GlbLoaderTest, AnActionWithoutEntryOrClipHasNone)
{
    GlbScene scene = BasicScene();
    AddAnimation(scene, "action1", {{0, "translation", {0}, {0, 0, 0}}});
    ASSERT_TRUE(Load(scene.Glb())) << error;
    EXPECT_EQ(model.GltfModel->actionClip, (std::vector<std::int32_t>{-1, -1}));
    EXPECT_FALSE(model.GltfModel->actionCrossfade[1].has_value());
}

TEST_F(GlbLoaderTest, ASecondLoadLeavesTheFirstReplacement)
{
    ASSERT_TRUE(Load(BasicScene().Glb())) << error;
    const auto* first = model.GltfModel.get();
    EXPECT_FALSE(Load(BasicScene().Glb()));
    EXPECT_EQ(error, "the model is not a BMD of its own, opened and not yet replaced");
    EXPECT_EQ(model.GltfModel.get(), first);
}

TEST_F(GlbLoaderTest, ASharedModelIsNotReplaced)
{
    BMD other;
    other.ShareFrom(model);
    EXPECT_FALSE(Load(BasicScene().Glb()));
    EXPECT_EQ(error, "the model is not a BMD of its own, opened and not yet replaced");
}

TEST_F(GlbLoaderTest, CoarserLevelsBecomeLodMeshes)
{
    GlbScene scene;
    AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}});
    PrimitiveSpec named = Triangle();
    named.extras = {{"texture", std::string(40, 'b')}};
    AddMeshNode(scene, {Triangle(), named});
    PrimitiveSpec coarse = Triangle();
    coarse.extras = {{"texture", std::string(40, 'b')}};
    AddMeshNode(scene, {coarse}, "coarse", {{"lod", 1.7}});
    AddMeshNode(scene, {Triangle()}, "coarsest", {{"lod", 2}});
    ASSERT_TRUE(Load(scene.Glb())) << error;
    const auto* skinned = model.GltfModel.get();

    EXPECT_EQ(model.NumMeshes, 2);
    ASSERT_EQ(skinned->lods.size(), 2u);
    ASSERT_EQ(skinned->lods[0].size(), 1u);
    const auto& lod = skinned->lods[0][0];
    EXPECT_EQ(lod.texture, std::string(40, 'b'));
    EXPECT_EQ(lod.vertices.size(), 3u);
    EXPECT_EQ(lod.texCoords[1][0], 1.0f);
    EXPECT_EQ(lod.triangles.size(), 1u);
    EXPECT_EQ(lod.image, -1);
    EXPECT_EQ(skinned->lodTextures, (std::vector<std::vector<std::int32_t>>{{30000}, {30000}}));
    EXPECT_EQ(skinned->lodNormalMaps[1], std::vector<std::int32_t>{30000});
}

TEST_F(GlbLoaderTest, CutsPrimitivesIntoLegacySizedMeshes)
{
    struct Case {
        const char* name;
        PrimitiveSpec primitive;
        std::vector<int> vertices;
        std::vector<int> triangles;
        float secondPartFirstX;  // where the second part starts
    };
    PrimitiveSpec strip;  // 20000 vertices, each triangle adding one
    for (int v = 0; v < 20000; ++v)
        strip.positions.push_back({static_cast<float>(v), static_cast<float>(v % 2), 0});
    for (std::uint32_t t = 0; t + 2 < 20000; ++t)
        strip.indices.insert(strip.indices.end(), {t, t + 1, t + 2});
    PrimitiveSpec repeated = Triangle();  // 40000 triangles over three vertices
    for (int t = 1; t < 40000; ++t)
        repeated.indices.insert(repeated.indices.end(), {0, 1, 2});
    const Case cases[] = {
        {"VertexLimitCopiesTheSharedVertices", strip, {15000, 5002}, {14998, 5000}, 14998.0f},
        {"TriangleLimit", repeated, {3, 3}, {32767, 7233}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildModel(SmallModel(), model);
        GlbScene scene;
        AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}});
        AddMeshNode(scene, {c.primitive});
        ASSERT_TRUE(Load(scene.Glb())) << error;
        ASSERT_EQ(model.NumMeshes, 2);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(model.Meshes[m].NumVertices, c.vertices[static_cast<std::size_t>(m)]);
            EXPECT_EQ(model.Meshes[m].NumTriangles, c.triangles[static_cast<std::size_t>(m)]);
        }
        EXPECT_EQ(model.GltfModel->meshVertices[1][0].position[0], c.secondPartFirstX);
    }
}

TEST_F(GlbLoaderTest, LodZeroHoldsAtMostFiftyMeshes)
{
    for (const int pieces : {50, 51}) {
        SCOPED_TRACE(pieces);
        BuildModel(SmallModel(), model);
        GlbScene scene;
        AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}});
        AddMeshNode(scene, std::vector<PrimitiveSpec>(static_cast<std::size_t>(pieces), Triangle()));
        EXPECT_EQ(Load(scene.Glb()), pieces == 50);
        if (pieces == 51)
            EXPECT_EQ(error, "its LOD 0 needs 51 BMD meshes, at most 50 are allowed");
        else
            EXPECT_EQ(model.NumMeshes, 50);
    }
}

TEST_F(GlbLoaderTest, RecordsEmbeddedImagesOnce)
{
    GlbScene scene;
    AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}});
    const std::vector<std::uint8_t> png = PngBytes(2, 2, true);
    const int texture = AddEmbeddedTexture(scene, png, "image/png");
    const int outside = scene.Append("images", {{"uri", "normal.png"}});
    const int outsideTexture = scene.Append("textures", {{"source", outside}});
    const int material = scene.Append(
        "materials", {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", texture}}}}},
                      {"normalTexture", {{"index", outsideTexture}, {"scale", 0.5}}}});
    PrimitiveSpec p = Triangle();
    p.material = material;
    AddMeshNode(scene, {p, p});
    ASSERT_TRUE(Load(scene.Glb())) << error;
    const auto* skinned = model.GltfModel.get();

    ASSERT_EQ(skinned->images.size(), 1u);
    EXPECT_EQ(skinned->images[0].name, "image0");
    EXPECT_EQ(skinned->images[0].mimeType, "image/png");
    EXPECT_EQ(skinned->images[0].bytes, png);
    EXPECT_EQ(skinned->meshImage, (std::vector<std::int32_t>{0, 0}));
    // A normal map outside the file is none and needs no tangents.
    EXPECT_EQ(skinned->meshNormalImage[1].image, -1);
    EXPECT_EQ(skinned->meshNormalImage[1].scale, 1.0f);
}

TEST_F(GlbLoaderTest, AnEmbeddedNormalMapBringsTangents)
{
    GlbScene scene;
    AddSkin(scene, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}});
    const std::vector<std::uint8_t> png = PngBytes(2, 2, false);
    const int texture = AddEmbeddedTexture(scene, png, "image/png", "bumps");
    const int material = scene.Append("materials", {{"normalTexture", {{"index", texture}, {"scale", 0.5}}}});
    PrimitiveSpec p = Triangle();
    p.material = material;
    AddMeshNode(scene, {p});
    const std::vector<float> tangents = {1, 0, 0, -0.5f, 1, 0, 0, 1, 0, 1, 0, 0};
    Primitive(scene)["attributes"]["TANGENT"] = scene.Floats(tangents, "VEC4");
    ASSERT_TRUE(Load(scene.Glb())) << error;
    const auto* skinned = model.GltfModel.get();

    EXPECT_EQ(skinned->meshImage[0], -1);  // no metallic-roughness block
    EXPECT_EQ(skinned->meshNormalImage[0].image, 0);
    EXPECT_EQ(skinned->meshNormalImage[0].scale, 0.5f);
    EXPECT_EQ(skinned->images[0].name, "bumps");
    EXPECT_EQ(skinned->meshVertices[0][0].tangent[3], -1.0f);
    EXPECT_EQ(skinned->meshVertices[0][1].tangent[3], 1.0f);
    EXPECT_EQ(skinned->meshVertices[0][2].tangent[1], 1.0f);
}

// Files that follow the conventions in less common ways.
struct AcceptedCase {
    const char* name;
    std::function<void(GlbScene&)> change;
};

class GlbLoaderAccepts : public GlbLoaderTest, public testing::WithParamInterface<AcceptedCase> {};

TEST_P(GlbLoaderAccepts, LoadsTheFile)
{
    GlbScene scene = BasicScene();
    GetParam().change(scene);
    EXPECT_TRUE(Load(scene.Glb())) << error;
    EXPECT_NE(model.GltfModel, nullptr);
}

const AcceptedCase kAccepted[] = {
    {"ScaleKeysOfOne", [](GlbScene& s) { AddAnimation(s, "a", {{0, "scale", {0, 1}, {1, 1, 1, 1.0005f, 1, 1}}}); }},
    {"RepeatedKeyTimes",
     [](GlbScene& s) { AddAnimation(s, "a", {{0, "translation", {0, 0.5f, 0.5f, 1}, std::vector<float>(12, 1.0f)}}); }},
    {"StepChannelOnAMeshNode",
     [](GlbScene& s) { AddAnimation(s, "a", {{2, "translation", {0}, {0, 0, 0}, "STEP"}}); }},
    {"MorphWeightsChannel", [](GlbScene& s) { AddAnimation(s, "a", {{0, "weights", {0}, {0.5f}}}); }},
    {"UnsignedShortJoints",
     [](GlbScene& s) {
         const std::vector<std::uint32_t> joints(12, 0);
         Primitive(s)["attributes"]["JOINTS_0"] = s.Integers(joints, 5123, "VEC4");
     }},
    {"ExtrasThatAreNoObject", [](GlbScene& s) { MeshNode(s)["extras"] = {1, 2}; }},
    {"LodOfZeroAsBoolean", [](GlbScene& s) { MeshNode(s)["extras"] = {{"lod", false}}; }},
    {"TwoHundredJoints",
     [](GlbScene& s) {
         GlbScene fresh;
         std::vector<JointSpec> joints = {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}};
         for (int j = 2; j < 200; ++j)
             joints.push_back({"extra" + std::to_string(j), 0, {}});
         AddSkin(fresh, joints);
         AddMeshNode(fresh, {Triangle()});
         s = fresh;
     }},
};

INSTANTIATE_TEST_SUITE_P(Conventions, GlbLoaderAccepts, testing::ValuesIn(kAccepted),
                         [](const auto& param) { return std::string(param.param.name); });

// Files that break a convention: the load fails with its message, logged,
// and the model stays as it was.
struct RefusedCase {
    const char* name;
    std::function<void(GlbScene&)> change;
    std::string message;
    std::function<std::vector<std::uint8_t>(const GlbScene&)> bytes = [](const GlbScene& s) { return s.Glb(); };
    ActionClips clips = {};
};

class GlbLoaderRefuses : public GlbLoaderTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(GlbLoaderRefuses, KeepsTheModel)
{
    GlbScene scene = BasicScene();
    GetParam().change(scene);
    const _Mesh_t* meshes = model.Meshes;
    const Bone_t* bones = model.Bones;
    LogCapture log("render");

    EXPECT_FALSE(Load(GetParam().bytes(scene), GetParam().clips));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_EQ(log.CountExact("warning", "Model file Data/Model/test.glb is not used, " + GetParam().message +
                                            "; the BMD stays."),
              1u)
        << log.Text();
    EXPECT_EQ(model.GltfModel, nullptr);
    EXPECT_EQ(model.Meshes, meshes);
    EXPECT_EQ(model.Bones, bones);
    EXPECT_EQ(model.NumBones, 2);
    EXPECT_EQ(model.NumMeshes, 1);
    EXPECT_STREQ(model.Textures[0], "skin_R.jpg");
}

std::vector<std::uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

void Replace(GlbScene& s, const std::vector<JointSpec>& joints, const std::vector<PrimitiveSpec>& primitives = {Triangle()})
{
    s = GlbScene();
    AddSkin(s, joints);
    AddMeshNode(s, primitives);
}

const std::vector<JointSpec> kJoints = {{"Bip01", -1, {}}, {"Bip01 Head", 0, {0, 2, 0}}};

const RefusedCase kRefused[] = {
    {"Garbage", [](GlbScene&) {}, "it is no glTF file that can be read",
     [](const GlbScene&) { return Text("no model at all"); }},
    {"TruncatedGlb", [](GlbScene&) {}, "it is no glTF file that can be read",
     [](const GlbScene& s) {
         auto bytes = s.Glb();
         bytes.resize(bytes.size() / 2);
         return bytes;
     }},
    {"EmptyFile", [](GlbScene&) {}, "it is no glTF file that can be read",
     [](const GlbScene&) { return std::vector<std::uint8_t>{}; }},
    {"DataUriBuffer", [](GlbScene&) {}, "buffer 0 names a URI; the conventions want a self-contained file",
     [](const GlbScene& s) { return Text(s.JsonWithDataUri()); }},
    {"BufferPastTheBinaryChunk",
     [](GlbScene& s) { s.json["buffers"] = {{{"byteLength", s.bin.size() + 64}}}; }, "its buffers cannot be read"},
    {"AccessorPastItsView", [](GlbScene& s) { s.json["accessors"][0]["count"] = 1000; }, "it is no valid glTF file"},
    {"NodeOutOfRange", [](GlbScene& s) { MeshNode(s)["children"] = {99}; }, "it is no valid glTF file"},
    {"NoSkin",
     [](GlbScene& s) {
         s.json.erase("skins");
         MeshNode(s).erase("skin");
     },
     "it has 0 skins, the conventions want one"},
    {"TwoSkins", [](GlbScene& s) { s.Append("skins", s.json["skins"][0]); }, "it has 2 skins, the conventions want one"},
    {"TooManyJoints",
     [](GlbScene& s) {
         std::vector<JointSpec> joints = kJoints;
         for (int j = 2; j < 201; ++j)
             joints.push_back({"extra" + std::to_string(j), 0, {}});
         Replace(s, joints);
     },
     "it has 201 joints, at most 200 are allowed"},
    {"NoInverseBinds", [](GlbScene& s) { s.json["skins"][0].erase("inverseBindMatrices"); },
     "its skin has no inverse bind matrix per joint"},
    {"InverseBindsNotFloat", [](GlbScene& s) { s.json["accessors"][0]["componentType"] = 5125; },
     "its inverse bind matrices are no FLOAT MAT4"},
    {"NanInverseBind",
     [](GlbScene& s) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(s.bin.data() + 4, &nan, 4);
     },
     "its inverse bind matrices hold a value that is not finite"},
    {"JointNameTwice", [](GlbScene& s) { Replace(s, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {}}, {"Bip01", 1, {}}}); },
     "joint name \"Bip01\" occurs more than once"},
    {"MissingBone", [](GlbScene& s) { Replace(s, {{"Bip01", -1, {}}}); },
     "it lacks the bone \"Bip01 Head\" (1) of the BMD"},
    {"BoneBelowExtraJoint",
     [](GlbScene& s) { Replace(s, {{"Bip01", -1, {}}, {"Bip01 Head", 2, {}}, {"Neck", 0, {}}}); },
     "the BMD's bone \"Bip01 Head\" hangs below the extra joint \"Neck\""},
    {"BoneParentDiffers", [](GlbScene& s) { Replace(s, {{"Bip01", -1, {}}, {"Bip01 Head", -1, {}}}); },
     "the BMD's bone \"Bip01 Head\" hangs below no joint, in the BMD below \"Bip01\""},
    {"JointBelowANodeBelowAJoint",
     [](GlbScene& s) {
         Replace(s, {{"Bip01", -1, {}}, {"Bip01 Head", 0, {}}, {"Tail", -1, {}}});
         auto& scene = s.json["scenes"][0]["nodes"];
         scene.erase(std::find(scene.begin(), scene.end(), 2));
         const int holder = s.Append("nodes", {{"name", "holder"}, {"children", {2}}});
         s.json["nodes"][1]["children"] = {holder};
     },
     "joint \"Tail\" hangs below a node that is no joint"},
    {"ScaledSceneRoot",
     [](GlbScene& s) {
         const int root = s.Append("nodes", {{"name", "Armature"}, {"scale", {0.01, 0.01, 0.01}}, {"children", {0}}});
         s.json["scenes"][0]["nodes"] = {root, 2};
     },
     "the nodes above joint \"Bip01\" scale or mirror the skeleton"},
    {"ScaledJoint", [](GlbScene& s) { s.json["nodes"][1]["scale"] = {2, 2, 2}; },
     "joint \"Bip01 Head\" is scaled or mirrored; joints may only rotate and move"},
    {"MirroredJoint", [](GlbScene& s) { s.json["nodes"][1]["scale"] = {-1, 1, 1}; },
     "joint \"Bip01 Head\" is scaled or mirrored; joints may only rotate and move"},
    {"StepInterpolation", [](GlbScene& s) { AddAnimation(s, "action00", {{0, "translation", {0}, {0, 0, 0}, "STEP"}}); },
     "clip \"action00\", joint \"Bip01\": only LINEAR interpolation is supported"},
    {"KeyTimesOutOfOrder",
     [](GlbScene& s) { AddAnimation(s, "walk", {{1, "translation", {0, 1, 0.5f}, std::vector<float>(9, 0.0f)}}); },
     "clip \"walk\", joint \"Bip01 Head\": key times are missing or not in order"},
    {"NanKeyValue",
     [](GlbScene& s) {
         AddAnimation(s, "walk", {{1, "translation", {0}, {0, std::numeric_limits<float>::infinity(), 0}}});
     },
     "clip \"walk\", joint \"Bip01 Head\": a key value is not finite"},
    {"KeyValuesDoNotMatch",
     [](GlbScene& s) {
         std::vector<float> times;
         for (int k = 0; k < 10; ++k)
             times.push_back(static_cast<float>(k));
         AddAnimation(s, "walk", {{1, "translation", times, std::vector<float>(29, 0.0f)}});
     },
     "clip \"walk\", joint \"Bip01 Head\": the key values do not match the key times"},
    {"ScaledKey", [](GlbScene& s) { AddAnimation(s, "walk", {{0, "scale", {0, 1}, {1, 1, 1, 1.01f, 1, 1}}}); },
     "clip \"walk\", joint \"Bip01\": joints may not be scaled"},
    {"MissingNamedClip", [](GlbScene&) {}, "it has no clip \"wave\" for action 1",
     [](const GlbScene& s) { return s.Glb(); }, ActionClips{{1, {"wave", std::nullopt}}}},
    {"LodThree", [](GlbScene& s) { MeshNode(s)["extras"] = {{"lod", 3}}; },
     "mesh node \"body\" has LOD 3, the conventions allow 0 to 2"},
    {"LodMinusOne", [](GlbScene& s) { MeshNode(s)["extras"] = {{"lod", -1}}; },
     "mesh node \"body\" has LOD -1, the conventions allow 0 to 2"},
    {"LodOfText", [](GlbScene& s) { MeshNode(s)["extras"] = {{"lod", "1"}}; },
     "mesh node \"body\" has a lod extra that is no number: type must be number, but is string"},
    {"OnlyCoarserLevels", [](GlbScene& s) { MeshNode(s)["extras"] = {{"lod", true}}; }, "it has no LOD 0 mesh"},
    {"LodTwoWithoutOne", [](GlbScene& s) { AddMeshNode(s, {Triangle()}, "far", {{"lod", 2}}); },
     "it has a LOD 2 but no LOD 1"},
    {"LodWithoutTriangles",
     [](GlbScene& s) {
         PrimitiveSpec empty = Triangle();
         empty.indices = {0, 1};
         AddMeshNode(s, {empty}, "far", {{"lod", 1}});
     },
     "its LOD 1 needs 0 BMD meshes, from 1 to LOD 0's 1 are allowed"},
    {"LodWithMoreMeshes", [](GlbScene& s) { AddMeshNode(s, {Triangle(), Triangle()}, "far", {{"lod", 1}}); },
     "its LOD 1 needs 2 BMD meshes, from 1 to LOD 0's 1 are allowed"},
    {"MeshNotOnTheSkin", [](GlbScene& s) { MeshNode(s).erase("skin"); }, "mesh node \"body\" is not on the skin"},
    {"CoarserMeshNotOnTheSkin",
     [](GlbScene& s) {
         const int far = AddMeshNode(s, {Triangle()}, "far", {{"lod", 1}});
         s.json["nodes"][static_cast<std::size_t>(far)].erase("skin");
     },
     "mesh node \"far\" is not on the skin"},
    {"NoTriangle",
     [](GlbScene& s) {
         PrimitiveSpec p = Triangle();
         p.indices = {0, 1};
         Replace(s, kJoints, {p});
     },
     "its LOD 0 has no triangle"},
    {"TextureExtraOfNumber", [](GlbScene& s) { Primitive(s)["extras"] = {{"texture", 5}}; },
     "a mesh's texture extra is no text: type must be string, but is number"},
    {"Lines", [](GlbScene& s) { Primitive(s)["mode"] = 1; }, "a mesh is not made of indexed triangles"},
    {"NotIndexed", [](GlbScene& s) { Primitive(s).erase("indices"); }, "a mesh is not made of indexed triangles"},
    {"NoNormal", [](GlbScene& s) { Primitive(s)["attributes"].erase("NORMAL"); }, "a mesh lacks NORMAL"},
    {"TexCoordOfThree",
     [](GlbScene& s) { Primitive(s)["attributes"]["TEXCOORD_0"] = Primitive(s)["attributes"]["POSITION"]; },
     "a mesh lacks TEXCOORD_0"},
    {"FewerNormals",
     [](GlbScene& s) {
         const std::vector<float> two(6, 0.0f);
         Primitive(s)["attributes"]["NORMAL"] = s.Floats(two, "VEC3");
     },
     "a mesh has another count of NORMAL than of POSITION"},
    {"NormalisedJoints",
     [](GlbScene& s) {
         const std::vector<std::uint32_t> joints(12, 0);
         Primitive(s)["attributes"]["JOINTS_0"] = s.Integers(joints, 5121, "VEC4", true);
     },
     "a mesh's JOINTS_0 is no UNSIGNED_BYTE or UNSIGNED_SHORT"},
    {"NanPosition",
     [](GlbScene& s) {
         PrimitiveSpec p = Triangle();
         p.positions[1][2] = std::numeric_limits<float>::quiet_NaN();
         Replace(s, kJoints, {p});
     },
     "a mesh's POSITION holds a value that is not finite"},
    {"NegativeWeight",
     [](GlbScene& s) {
         PrimitiveSpec p = Triangle();
         p.weights = {{1, -0.5f, 0, 0}};
         Replace(s, kJoints, {p});
     },
     "a mesh has a negative weight"},
    {"NormalMapWithoutTangents",
     [](GlbScene& s) {
         const std::vector<std::uint8_t> png = PngBytes(1, 1, false);
         const int texture = AddEmbeddedTexture(s, png, "image/png");
         Primitive(s)["material"] = s.Append("materials", {{"normalTexture", {{"index", texture}}}});
     },
     "a mesh with a normal map lacks TANGENT (4 components per vertex)"},
    {"IndexAtTheVertexCount",
     [](GlbScene& s) {
         PrimitiveSpec p = Triangle();
         p.indices = {0, 1, 3};
         Replace(s, kJoints, {p});
     },
     "a mesh has an index beyond its vertices"},
    {"JointPastTheSkin",
     [](GlbScene& s) {
         PrimitiveSpec p = Triangle();
         p.joints = {{0, 2, 0, 0}};
         Replace(s, kJoints, {p});
     },
     "a vertex names a joint the skin does not have"},
};

INSTANTIATE_TEST_SUITE_P(Conventions, GlbLoaderRefuses, testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
