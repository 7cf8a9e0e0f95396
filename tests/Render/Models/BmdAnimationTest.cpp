#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Object.h"
#include "Render/Models/AnimationSampling.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

using namespace vaar::test;
namespace Sampling = Render::Models::AnimationSampling;

constexpr float kHalfPi = 1.5707964f;

Sampling::ActionTimeline Timeline(int keys, bool lock, bool holds = false, float speed = 0.3f)
{
    return {keys, lock, speed, holds};
}

TEST(AnimationSamplingTest, LockedActionsSkipTheirRepeatedLastKey)
{
    EXPECT_EQ(Sampling::KeyIntervals(Timeline(10, true)), 9);
    EXPECT_EQ(Sampling::KeyIntervals(Timeline(10, false)), 10);
    EXPECT_EQ(Sampling::KeyIntervals(Timeline(1, true)), 1);
    const auto sample = Sampling::SampleAt(Timeline(10, true), 2, 8.5f);
    EXPECT_EQ(sample.Key0, 8);
    EXPECT_EQ(sample.Key1, 0);
    EXPECT_FLOAT_EQ(sample.Fraction, 0.5f);
    EXPECT_EQ(Sampling::SampleAt(Timeline(10, false), 0, -1.5f).Key0, 8);
}

TEST(AnimationSamplingTest, SkippedKeysSampleTheTimeBeforeTheFrame)
{
    const auto plan = Sampling::PlanPose(Timeline(10, false), 1, 3.0f, Timeline(10, false), 1, 7.4f);
    EXPECT_EQ(plan.Mode, Sampling::PoseMode::SkippedKeys);
    EXPECT_NEAR(plan.From.Time, 6.4f, 1e-5f);
    EXPECT_EQ(plan.From.Key0, 6);
    EXPECT_FLOAT_EQ(plan.Weight, 0.0f);
}

TEST(AnimationSamplingTest, ActionChangeSamplesBothActionsAFrameBack)
{
    const auto plan = Sampling::PlanPose(Timeline(8, false), 0, 4.0f, Timeline(6, false), 3, 2.25f);
    EXPECT_EQ(plan.Mode, Sampling::PoseMode::ActionChange);
    EXPECT_FLOAT_EQ(plan.From.Time, 3.0f);
    EXPECT_FLOAT_EQ(plan.To.Time, 1.25f);
    EXPECT_FLOAT_EQ(plan.Weight, 0.25f);
    auto crossfade = plan;
    Sampling::SetCrossfadeLength(crossfade, 1.0f, 4.0f);
    EXPECT_FLOAT_EQ(crossfade.Weight, 0.25f);
    EXPECT_FLOAT_EQ(Sampling::CrossfadeKeyTime(Timeline(6, false, false, 0.5f), 20.0f), 5.5f);
}

ModelRecipe LoopingModel(int keys, bool holds)
{
    ModelRecipe recipe = SmallModel();
    recipe.actions = {{keys, false, {}}};
    for (auto& bone : recipe.bones)
        bone.keys.clear();
    (void)holds;
    return recipe;
}

struct PlayCase {
    const char* name;
    bool holds;
    float frame;
    float speed;
    float expectedFrame;
    bool expectedResult;
};

const PlayCase kPlayCases[] = {
    {"WrapsAtTheEnd", false, 9.5f, 1.0f, 0.5f, false},
    {"AdvancesInside", false, 8.2f, 1.0f, 9.2f, true},
    {"HoldsTheLastKey", true, 9.8f, 0.5f, 9.99f, false},
    {"BackwardWrapsToTheEnd", false, -0.5f, 0.0f, 8.5f, true},
};

class PlayAnimationTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayAnimationTest, AdvancesTheFrame)
{
    const PlayCase& c = GetParam();
    FPS_ANIMATION_FACTOR = 1.0f;
    SceneFlag = 5;
    BMD model;
    BuildModel(LoopingModel(10, c.holds), model);
    model.Actions[0].HoldsLastKey = c.holds;
    float frame = c.frame;
    float prior = -7.0f;
    std::uint16_t priorAction = 3;
    EXPECT_EQ(model.PlayAnimation(&frame, &prior, &priorAction, c.speed), c.expectedResult);
    EXPECT_NEAR(frame, c.expectedFrame, 1e-4f);
    EXPECT_NEAR(model.PlayingFrame, c.expectedFrame, 1e-4f);
    if (std::string(c.name) == "AdvancesInside") {
        EXPECT_FLOAT_EQ(prior, 8.0f);
        EXPECT_EQ(priorAction, 0);
        EXPECT_EQ(model.PlayingKey, 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimationTest, testing::ValuesIn(kPlayCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BmdAnimationTest, PlayAnimationIgnoresMissingPointersAndShortActions)
{
    BMD model;
    BuildModel(LoopingModel(1, false), model);
    float frame = 0.5f;
    float prior = 0.0f;
    std::uint16_t action = 0;
    EXPECT_TRUE(model.PlayAnimation(&frame, &prior, &action, 1.0f));
    EXPECT_FLOAT_EQ(frame, 0.5f);
    EXPECT_TRUE(model.PlayAnimation(nullptr, &prior, &action, 1.0f));
}

// Root turning from 0 to 90 degrees about z while moving from x 0 to 10;
// the head sits 2 units along the root's y.
ModelRecipe TurningModel()
{
    ModelRecipe recipe = SmallModel();
    recipe.bones[1].keys = {{{{0, 2, 0}, {0, 0, 0}}, {{0, 2, 0}, {0, 0, 0}}, {{0, 2, 0}, {0, 0, 0}}}};
    recipe.bones.push_back({"", 0, true, {}});
    return recipe;
}

void ExpectMatrix(const float m[3][4], const float expected[3][4])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m[r][c], expected[r][c], 1e-4f) << "row " << r << " column " << c;
}

TEST(BmdAnimationTest, InterpolatesKeysIntoHandComputedMatrices)
{
    BMD model;
    BuildModel(TurningModel(), model);
    model.Scale = 1.0f;
    model.Origin[0] = 100.0f;
    float bones[kMaxBones][3][4];
    const float angles[3] = {};
    const float head[2] = {};
    model.Animation(bones, 1.5f, 0.0f, 0, angles, head, false, true, nullptr, 0, kMaxBones);
    const float c = std::cos(kHalfPi / 2), s = std::sin(kHalfPi / 2);
    const float root[3][4] = {{c, -s, 0, 105}, {s, c, 0, 0}, {0, 0, 1, 0}};
    ExpectMatrix(bones[0], root);
    const float headBone[3][4] = {{c, -s, 0, 105 - 2 * s}, {s, c, 0, 2 * c}, {0, 0, 1, 0}};
    ExpectMatrix(bones[1], headBone);
    const float identity[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    ExpectMatrix(bones[2], identity);  // the dummy, although its parent moved
    ExpectMatrix(bones[3], identity);  // past the bones
}

TEST(BmdAnimationTest, LockedRootKeepsTheFirstKeyPositionPlusHeightOffset)
{
    BMD model;
    BuildModel(SmallModel(), model);
    model.Scale = 1.0f;
    model.HeightOffset = 0.5f;
    float bones[kMaxBones][3][4];
    const float zero[3] = {};
    model.Animation(bones, 2.5f, 2.0f, 1, zero, zero, false, true, nullptr, 1, kMaxBones);
    EXPECT_FLOAT_EQ(bones[0][0][3], 5.0f);
    EXPECT_FLOAT_EQ(bones[0][1][3], 6.0f);
    EXPECT_FLOAT_EQ(bones[0][2][3], 13.0f + 0.5f);  // key 2 z, plus the offset
}

TEST(BmdAnimationTest, HeadYawTurnsTheTurnBoneAndPonytailSwings)
{
    BMD model;
    BuildModel(TurningModel(), model);
    model.Scale = 1.0f;
    model.TurnBone = 1;
    float bones[kMaxBones][3][4];
    const float zero[3] = {};
    const float head[2] = {90.0f, 0.0f};
    model.Animation(bones, 0.0f, 0.0f, 0, zero, head, false, true, nullptr, 0, kMaxBones);
    // Key rotation x minus the yaw share: the head turns -90 degrees about x.
    EXPECT_NEAR(bones[1][1][1], 0.0f, 1e-5f);
    EXPECT_NEAR(bones[1][1][2], 1.0f, 1e-5f);
    EXPECT_NEAR(bones[1][2][1], -1.0f, 1e-5f);

    BMD tail;
    BuildModel(TurningModel(), tail);
    tail.Scale = 1.0f;
    tail.PonytailIndex = 1;
    const float none[2] = {};
    tail.Animation(bones, 0.0f, 0.0f, 0, zero, none, false, true, nullptr, 0, kMaxBones, 90.0f);
    EXPECT_NEAR(bones[1][1][2], -1.0f, 1e-5f);
    EXPECT_NEAR(bones[1][2][1], 1.0f, 1e-5f);
}

TEST(BmdAnimationTest, ThreadsGiveTheSameMatricesAsOneThread)
{
    BMD model;
    BuildModel(TurningModel(), model);
    model.Scale = 1.3f;
    const float angles[3] = {10, 20, 30};
    const float head[2] = {};
    constexpr int kFrames = 64;
    std::vector<std::vector<float>> single(kFrames, std::vector<float>(kMaxBones * 12));
    for (int f = 0; f < kFrames; ++f)
        model.Animation(reinterpret_cast<BoneMatrix34*>(single[f].data()), 0.05f * f, 0.05f * f - 1.0f, 0, angles,
                        head, false, true, nullptr, 0, kMaxBones);
    std::vector<std::vector<float>> threaded(kFrames, std::vector<float>(kMaxBones * 12));
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (int f = t; f < kFrames; f += 4)
                model.Animation(reinterpret_cast<BoneMatrix34*>(threaded[f].data()), 0.05f * f, 0.05f * f - 1.0f, 0,
                                angles, head, false, true, nullptr, 0, kMaxBones);
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(single, threaded);
}

TEST(BmdAnimationTest, BonePositionsAreTheMatricesTranslations)
{
    BMD model;
    BuildModel(TurningModel(), model);
    model.Scale = 1.0f;
    OBJECT object;
    object.AnimationFrame = 1.0f;
    object.PriorAnimationFrame = 1.0f;
    float positions[kMaxBones][3];
    ASSERT_TRUE(model.AnimationTransformOnlySelf(positions, &object));
    EXPECT_NEAR(positions[0][0], 10.0f, 1e-4f);
    EXPECT_NEAR(positions[1][0], 8.0f, 1e-4f);  // 2 along y turned 90 degrees
    BMD empty;
    EXPECT_FALSE(empty.AnimationTransformOnlySelf(positions, &object));
}

TEST(BmdAnimationTest, BonePositionsBetweenTicks)
{
    BMD model;
    BuildModel(TurningModel(), model);
    model.Scale = 1.0f;
    const float angles[3] = {};
    OBJECT object;
    object.PriorAnimationFrame = 0.0f;
    float at[2][kMaxBones][3];  // the first form at frames 1.5 and 2
    for (int i = 0; i < 2; ++i) {
        object.AnimationFrame = 1.5f + 0.5f * static_cast<float>(i);
        ASSERT_TRUE(model.AnimationTransformOnlySelf(at[i], &object));
    }
    ASSERT_NE(at[0][0][0], at[1][0][0]);
    struct Case {
        const char* name;
        float step;
        float fraction;
        int sameAs;
    };
    const Case cases[] = {
        {"HalfWayThroughATick", 1.0f, 0.5f, 0},
        {"NegativeFraction", 1.0f, -1.0f, 1},
        {"NoStep", 0.0f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float between[kMaxBones][3];
        ASSERT_TRUE(model.AnimationTransformOnlySelf(between, angles, &object, c.step, c.fraction));
        for (int b = 0; b < 2; ++b)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(between[b][k], at[c.sameAs][b][k], 1e-4f) << b << " " << k;
    }
    // Without an object: action 0 at frame 0.
    float between[kMaxBones][3];
    ASSERT_TRUE(model.AnimationTransformOnlySelf(between, angles, nullptr, 1.0f, 0.5f));
    EXPECT_NEAR(between[0][0], 0.0f, 1e-4f);
    EXPECT_NEAR(between[1][1], 2.0f, 1e-4f);
    BMD empty;
    EXPECT_FALSE(empty.AnimationTransformOnlySelf(between, angles, &object, 1.0f, 0.5f));
}

}  // namespace

namespace {

TEST(BmdAnimationTest, ReplacedModelsSampleTheirJointsAndSkinByWeights)
{
    BMD model;
    BuildModel(TurningModel(), model);
    model.Scale = 1.0f;
    auto skinned = std::make_shared<Render::Models::Gltf::SkinnedModel>();
    skinned->joints.resize(3);
    skinned->joints[1].parent = 0;
    skinned->joints[1].restTranslation = {0, 0, 4};
    Render::Models::Gltf::Clip clip;
    clip.duration = 1.0f;
    clip.tracks.resize(3);
    clip.tracks[0].translationTimes = {0.0f, 1.0f};
    clip.tracks[0].translations = {{0, 0, 0}, {30, 0, 0}};
    skinned->clips.push_back(clip);
    skinned->actionClip = {0};
    Render::Models::Gltf::SkinnedVertex vertex;
    vertex.count = 1;
    vertex.joints[0] = 1;
    vertex.weights[0] = 1.0f;
    vertex.offsets[0][1] = 1.0f;
    skinned->meshVertices = {{vertex, vertex, vertex}};
    model.GltfModel = skinned;

    float bones[kMaxBones][3][4];
    const float zero[3] = {};
    // Key 2 of an action of 3 intervals: two thirds into the clip.
    model.Animation(bones, 2.0f, 2.0f, 0, zero, zero, false, true, nullptr, 0, kMaxBones);
    EXPECT_NEAR(bones[0][0][3], 20.0f, 1e-4f);
    EXPECT_NEAR(bones[1][2][3], 4.0f, 1e-4f);
    model.TransformCheap(bones);
    model.EnsureCpuVertices(0);
    EXPECT_NEAR(VertexTransform[0][0][0], 20.0f, 1e-4f);
    EXPECT_NEAR(VertexTransform[0][0][1], 1.0f, 1e-4f);
    EXPECT_NEAR(VertexTransform[0][0][2], 4.0f, 1e-4f);
}

}  // namespace
