#include "Render/Models/Gltf/SkinnedModel.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace Render::Models::Gltf;

// One joint with a clip of translation keys at the given times (x = index)
// and two rotation keys.
SkinnedModel OneJoint(std::vector<float> times)
{
    SkinnedModel model;
    model.joints.resize(1);
    model.joints[0].restTranslation = {9, 9, 9};
    Clip clip;
    clip.duration = 2.0f;
    JointTrack track;
    track.translationTimes = times;
    for (std::size_t i = 0; i < times.size(); ++i)
        track.translations.push_back({static_cast<float>(i), 0, 0});
    clip.tracks.push_back(track);
    model.clips.push_back(clip);
    model.actionClip = {0, -1};
    return model;
}

struct SearchCase {
    const char* name;
    std::vector<float> times;
    float frame;  // of 10 intervals over the 2-second clip: t = frame / 5
    float expectedX;
};

const SearchCase kSearch[] = {
    {"OneKey", {0.5f}, 7.0f, 0.0f},
    {"BeforeFirst", {0.5f, 1.0f}, 1.0f, 0.0f},
    {"AfterLast", {0.0f, 1.0f}, 9.0f, 1.0f},
    {"OnInnerKey", {0.0f, 1.0f, 2.0f}, 5.0f, 1.0f},
    {"Between", {0.0f, 1.0f, 2.0f}, 2.5f, 0.5f},
    {"RepeatedTimesTakeTheLater", {0.0f, 1.0f, 1.0f, 2.0f}, 5.0f, 2.0f},
};

class SkinnedModelSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(SkinnedModelSearch, SamplesTheTranslationChannel)
{
    const SkinnedModel model = OneJoint(GetParam().times);
    JointPose pose;
    model.SampleJoint(0, 0, GetParam().frame, 10, pose);
    EXPECT_NEAR(pose.translation[0], GetParam().expectedX, 1e-5f);
    EXPECT_FLOAT_EQ(pose.translation[1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, SkinnedModelSearch, testing::ValuesIn(kSearch),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SkinnedModelTest, ClipTimeAndIntervals)
{
    EXPECT_FLOAT_EQ(SkinnedModel::ClipTime(5.0f, 10, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(SkinnedModel::ClipTime(0.0f, 10, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(SkinnedModel::ClipTime(3.0f, 0, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(SkinnedModel::ClipTime(3.0f, 10, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(SkinnedModel::ClipTime(30.0f, 10, 2.0f), 2.0f);
    EXPECT_EQ(SkinnedModel::ClipKeyIntervals(1, true, false), 1);
    EXPECT_EQ(SkinnedModel::ClipKeyIntervals(0, false, false), 1);
    EXPECT_EQ(SkinnedModel::ClipKeyIntervals(10, false, true), 9);
}

TEST(SkinnedModelTest, ActionsWithoutAClipKeepTheRestPoseWithTheRootTransform)
{
    SkinnedModel model = OneJoint({0.0f, 1.0f});
    model.joints[0].rootTranslation = {0, 0, 5};
    const float s = std::sqrt(0.5f);
    model.joints[0].rootRotation = {0, 0, s, s};  // 90 degrees about z
    for (int action : {-1, 1, 2}) {
        JointPose pose;
        model.SampleJoint(0, action, 3.0f, 10, pose);
        EXPECT_NEAR(pose.translation[0], -9.0f, 1e-4f) << action;
        EXPECT_NEAR(pose.translation[1], 9.0f, 1e-4f) << action;
        EXPECT_NEAR(pose.translation[2], 14.0f, 1e-4f) << action;
        EXPECT_NEAR(pose.rotation[2], s, 1e-6f) << action;
    }
}

TEST(SkinnedModelTest, OppositeRotationKeysAreNotBlendedThroughZero)
{
    SkinnedModel model = OneJoint({});
    JointTrack& track = model.clips[0].tracks[0];
    track.rotationTimes = {0.0f, 2.0f};
    track.rotations = {{0, 0, 0.6f, 0.8f}, {0, 0, -0.6f, -0.8f}};
    JointPose pose;
    model.SampleJoint(0, 0, 5.0f, 10, pose);
    EXPECT_FLOAT_EQ(pose.rotation[2], 0.6f);
    EXPECT_FLOAT_EQ(pose.rotation[3], 0.8f);
}

TEST(SkinnedModelTest, SkinsByWeightsAndRenormalisesOnlyBlends)
{
    SkinnedModel model;
    SkinnedVertex one;
    one.count = 1;
    one.weights[0] = 1.0f;
    one.offsets[0][0] = 1.0f;
    one.normalOffsets[0][0] = 2.0f;  // deliberately long
    SkinnedVertex two = one;
    two.count = 2;
    two.joints[1] = 1;
    two.weights[0] = two.weights[1] = 0.5f;
    two.normalOffsets[1][1] = 2.0f;
    two.offsets[1][0] = 1.0f;
    model.meshVertices = {{one, two}};
    float bones[2][3][4] = {{{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}}, {{1, 0, 0, 0}, {0, 1, 0, 20}, {0, 0, 1, 0}}};
    float out[3];
    model.SkinPosition(0, 1, bones, 1.0f, 0.0f, out);
    EXPECT_FLOAT_EQ(out[0], 6.0f);  // (11,0,0) and (1,20,0) halved
    EXPECT_FLOAT_EQ(out[1], 10.0f);
    model.SkinPosition(0, 0, bones, 2.0f, 3.0f, out);
    EXPECT_FLOAT_EQ(out[0], 12.0f);  // bone scale 2, the 3 ignored
    model.SkinPosition(0, 0, bones, 1.0f, 3.0f, out);
    EXPECT_FLOAT_EQ(out[0], 13.0f);
    model.SkinNormal(0, 0, bones, out);
    EXPECT_FLOAT_EQ(out[0], 2.0f);
    model.SkinNormal(0, 1, bones, out);
    EXPECT_NEAR(out[0], std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(out[1], std::sqrt(0.5f), 1e-6f);
    SkinnedVertex none;
    SkinnedModel::SkinPosition(none, bones, 1.0f, 0.0f, out);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(SkinnedModelTest, RestPoseChainsJointsAndBoundsCoverTheVertices)
{
    SkinnedModel model;
    model.joints.resize(2);
    model.joints[0].restTranslation = {1, 0, 0};
    model.joints[1].parent = 0;
    model.joints[1].restTranslation = {0, 2, 0};
    const auto pose = model.RestPose();
    EXPECT_FLOAT_EQ(pose[1][0][3], 1.0f);
    EXPECT_FLOAT_EQ(pose[1][1][3], 2.0f);
    SkinnedVertex v;
    v.count = 1;
    v.joints[0] = 1;
    v.weights[0] = 1.0f;
    v.offsets[0][2] = -3.0f;
    SkinnedVertex w = v;
    w.joints[0] = 0;
    w.offsets[0][2] = 4.0f;
    model.meshVertices = {{v, w}};
    model.ComputeRestBounds();
    EXPECT_FLOAT_EQ(model.restBoundsMin[2], -3.0f);
    EXPECT_FLOAT_EQ(model.restBoundsMax[2], 4.0f);
    EXPECT_FLOAT_EQ(model.restBoundsMax[1], 2.0f);
}

TEST(SkinnedModelTest, LodMeshesAndNormalMaps)
{
    SkinnedModel model;
    model.lods.resize(2);
    model.lods[0].resize(3);
    model.lods[0][1].normalScale = 0.5f;
    model.lodNormalMaps = {{30000, 41000, 30000}};
    model.meshNormalMap = {30000, 40000};
    model.meshNormalImage = {{-1, 1.0f}, {0, 0.7f}};
    bool outOfRange = true;
    EXPECT_EQ(model.LodMeshFor(3, 0, outOfRange), nullptr);
    EXPECT_FALSE(outOfRange);
    EXPECT_EQ(model.LodMeshFor(1, 5, outOfRange), nullptr);
    EXPECT_TRUE(outOfRange);
    EXPECT_NE(model.LodMeshFor(1, 2, outOfRange), nullptr);
    EXPECT_EQ(model.NormalMapTextureFor(0, 0), (std::pair<std::int32_t, float>{0, 0.0f}));
    EXPECT_EQ(model.NormalMapTextureFor(0, 1), (std::pair<std::int32_t, float>{40000, 0.7f}));
    EXPECT_EQ(model.NormalMapTextureFor(1, 1), (std::pair<std::int32_t, float>{41000, 0.5f}));
    EXPECT_EQ(model.NormalMapTextureFor(1, 5), (std::pair<std::int32_t, float>{0, 0.0f}));
    EXPECT_EQ(model.NormalMapTextureFor(2, 0), (std::pair<std::int32_t, float>{0, 0.0f}));  // no entry yet
}

TEST(SkinnedModelTest, TurnHeadTurnsAboutOwnXThenParentZ)
{
    Quaternion q{0, 0, 0, 1};
    SkinnedModel::TurnHead(q, 0.0f, 3.14159265f);
    EXPECT_NEAR(std::fabs(q[2]), 1.0f, 1e-6f);
    EXPECT_NEAR(q[0], 0.0f, 1e-6f);
}

}  // namespace
