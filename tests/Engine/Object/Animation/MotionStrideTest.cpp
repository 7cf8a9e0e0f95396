#include "Engine/Object/Animation/MotionStride.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Animation/AnimationStepping.h"
#include "Engine/Object/Animation/PoseCache.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace AnimationTest {
namespace {

namespace Characters = Engine::Characters;

// A player body with two legs and a spine. Action 0 stands (one key), the
// others move only the feet forward and back; each list gives the forward
// position (minus y) of the left and the right foot per key.
struct FootTrack {
    std::vector<float> left;
    std::vector<float> right;
};

enum Bone { kRoot, kLeftThigh, kLeftCalf, kLeftFoot, kLeftToe, kRightThigh, kRightCalf, kRightFoot, kSpine, kBoneCount };

// The knee sits 10 units in front of the hip-ankle line, so the legs bend.
constexpr float kHipHeight = 90.0f;
constexpr float kShin = 40.0f;

vaar::test::ModelRecipe LeggedBody(const std::vector<FootTrack>& tracks)
{
    vaar::test::ModelRecipe recipe;
    recipe.name = "legged body";
    recipe.actions.push_back({1, false, {}});
    for (const FootTrack& track : tracks)
        recipe.actions.push_back({static_cast<int>(track.left.size()), false, {}});
    const auto bone = [&](const char* name, std::int16_t parent, float x, float y, float z, int footOf) {
        vaar::test::BoneSpec made;
        made.name = name;
        made.parent = parent;
        made.keys.push_back({{{x, y, z}, {0, 0, 0}}});
        for (const FootTrack& track : tracks) {
            std::vector<vaar::test::KeySpec> keys;
            const std::vector<float>* forward = footOf == 0 ? &track.left : footOf == 1 ? &track.right : nullptr;
            for (std::size_t k = 0; k < track.left.size(); ++k)
                keys.push_back({{x, forward != nullptr ? y - (*forward)[k] : y, z}, {0, 0, 0}});
            made.keys.push_back(std::move(keys));
        }
        recipe.bones.push_back(std::move(made));
    };
    bone("Bip01", -1, 0, 0, kHipHeight, -1);
    bone("Bip01 L Thigh", kRoot, -10, 0, 0, -1);
    bone("Bip01 L Calf", kLeftThigh, 0, -10, -kShin, -1);
    bone("Bip01 L Foot", kLeftCalf, 0, 10, -kShin, 0);
    bone("Bip01 L Toe0", kLeftFoot, 0, -10, -5, -1);
    bone("Bip01 R Thigh", kRoot, 10, 0, 0, -1);
    bone("Bip01 R Calf", kRightThigh, 0, -10, -kShin, -1);
    bone("Bip01 R Foot", kRightCalf, 0, 10, -kShin, 1);
    bone("Bip01 Spine1", kRoot, 0, 0, 20, -1);
    return recipe;
}

/// Bone matrices kept as plain floats, 12 per bone.
using Pose = std::vector<float>;

BoneMatrix34* Matrices(Pose& pose)
{
    return reinterpret_cast<BoneMatrix34*>(pose.data());
}

class MotionStrideTest : public AnimationFixture {
protected:
    MotionStrideTest()
    {
        Characters::ResetStrides();
        Characters::Detail::s_enhancedMovement = true;
        SceneFlag = 5;
        std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), 0.0f);
    }
    ~MotionStrideTest() override
    {
        Characters::Detail::s_enhancedMovement = false;
        std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), 0.0f);
        TerrainWall.fill(0);
        g_fSpecialHeight = m_specialHeight;
        SceneFlag = 0;
        Models[kPlayerModelType].Release();
        Characters::ResetStrides();
    }

    float m_specialHeight = g_fSpecialHeight;

    static BMD& Body(const std::vector<FootTrack>& tracks = {})
    {
        vaar::test::BuildModel(LeggedBody(tracks), Models[kPlayerModelType]);
        return Models[kPlayerModelType];
    }

    /// The standing pose in model space.
    static Pose StandingPose(BMD& body)
    {
        Pose bones(kMaxBones * 12);
        const float zero[3] = {};
        body.Animation(Matrices(bones), 0.0f, 0.0f, 0, zero, zero, false, false, nullptr, 0, kMaxBones);
        return bones;
    }

    /// A player standing just inside tile (50, 50): its left foot stands on
    /// tile (49, 50), its right foot on its own tile.
    CHARACTER* Standing()
    {
        CHARACTER* c = Make(2, kPlayerModelType);
        c->Object.Position[0] = 5005.0f;
        c->Object.Position[1] = 5050.0f;
        c->Object.Scale = 1.0f;
        return c;
    }

    /// Lowers the ground of tile (49, 50), under the left foot, by `depth`.
    static void DipUnderLeftFoot(float depth)
    {
        TerrainWall[50 * 256 + 49] |= TW_HEIGHT;
        g_fSpecialHeight = -depth;
    }

    /// Translation row `row` of bone `bone`.
    static float At(const Pose& bones, int bone, int row)
    {
        return bones[static_cast<std::size_t>(bone * 12 + row * 4 + 3)];
    }
    static float Z(const Pose& bones, int bone) { return At(bones, bone, 2); }
    static float Length(const Pose& bones, int a, int b)
    {
        const float dx = At(bones, a, 0) - At(bones, b, 0);
        const float dy = At(bones, a, 1) - At(bones, b, 1);
        const float dz = At(bones, a, 2) - At(bones, b, 2);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
};

const FootTrack kWalk = {{10, -5, -20, -35, -10, 15, 40, 25}, {-35, -10, 15, 40, 25, 10, -5, -20}};
const FootTrack kShuffle = {{4, 2, 0, -2, -4, -2, 0, 2}, {-4, -2, 0, 2, 4, 2, 0, -2}};
// Drops of 10, 20 and 2: the upper half (10 and 20) averages to 15.
const FootTrack kUneven = {{60, 50, 30, 28}, {0, 0, 0, 0}};
const FootTrack kOneKey = {{0}, {0}};

struct StrideCase {
    const char* name;
    int action;
    float step;
    float phase;
};

class StrideTableTest : public MotionStrideTest, public testing::WithParamInterface<StrideCase> {};

TEST_P(StrideTableTest, MeasuresTheStepOfAPlantedFoot)
{
    const BMD& body = Body({kWalk, kShuffle, kUneven, kOneKey});
    const StrideCase& param = GetParam();
    const Characters::Stride stride = Characters::MeasureStride(body, param.action);
    EXPECT_NEAR(stride.stepPerKey, param.step, 1e-3f);
    EXPECT_NEAR(stride.phase, param.phase, 1e-6f);
    EXPECT_EQ(Characters::StepPerKey(body, param.action), stride.stepPerKey);
}

INSTANTIATE_TEST_SUITE_P(Actions, StrideTableTest,
                         testing::Values(StrideCase{"StandingHasOneKey", 0, 0.0f, 0.0f},
                                         StrideCase{"Walk", 1, 15.0f, 0.75f},
                                         StrideCase{"ShuffleBelowTenPerKey", 2, 0.0f, 0.0f},
                                         StrideCase{"UpperHalfOfTheDrops", 3, 15.0f, 0.0f},
                                         StrideCase{"OneKeyWalk", 4, 0.0f, 0.0f},
                                         StrideCase{"PastTheLastAction", 5, 0.0f, 0.0f},
                                         StrideCase{"NegativeAction", -1, 0.0f, 0.0f}),
                         CaseNameOf{});

TEST_F(MotionStrideTest, StrideIsMeasuredOnceAndOnlyOnThePlayerBody)
{
    EXPECT_NEAR(Characters::StepPerKey(Body({kWalk}), 1), 15.0f, 1e-3f);
    // A measured entry stays while the action count stays.
    EXPECT_NEAR(Characters::StepPerKey(Body({kShuffle}), 1), 15.0f, 1e-3f);
    Characters::ResetStrides();
    EXPECT_EQ(Characters::StepPerKey(Models[kPlayerModelType], 1), 0.0f);
    // A body with another action count measures anew.
    EXPECT_NEAR(Characters::StepPerKey(Body({kShuffle, kWalk}), 2), 15.0f, 1e-3f);

    // Another model with the same skeleton has no stride.
    vaar::test::BuildModel(LeggedBody({kWalk}), Models[kPlayerModelType + 1]);
    EXPECT_EQ(Characters::StepPerKey(Models[kPlayerModelType + 1], 1), 0.0f);
    Models[kPlayerModelType + 1].Release();
}

TEST_F(MotionStrideTest, BodyWithoutFeetHasNoStride)
{
    vaar::test::ModelRecipe recipe = LeggedBody({kWalk});
    recipe.bones[kLeftFoot].name = "Bip01 L Heel";
    vaar::test::BuildModel(recipe, Models[kPlayerModelType]);
    EXPECT_EQ(Characters::StepPerKey(Models[kPlayerModelType], 1), 0.0f);
}

TEST_F(MotionStrideTest, WalkPlaySpeedFollowsTheStride)
{
    BMD& body = Body({kWalk});
    body.Actions[1].PlaySpeed = 0.3f;
    CHARACTER* c = Standing();
    c->Object.Scale = 0.8f;
    c->Object.CurrentAction = 1;
    c->AnimatedAction = 1;
    c->Walking = 1;
    c->Momentum = 0.5f;
    c->Object.AnimationFrame = 1.0f;
    const float speed = CharacterMoveSpeed(c);
    CharacterAnimation(c, &c->Object);
    EXPECT_NEAR(c->Object.AnimationFrame, 1.0f + speed * 0.5f / (15.0f * 0.8f), 1e-5f);

    // Not walking: the model's own speed.
    c->Walking = 0;
    c->Object.AnimationFrame = 1.0f;
    CharacterAnimation(c, &c->Object);
    EXPECT_NEAR(c->Object.AnimationFrame, 1.3f, 1e-5f);
}

// The same walk as kWalk, a half cycle later: its first foot is farthest
// forward at key 2 of 8.
const FootTrack kWalkLater = {{-10, 15, 40, 25, 10, -5, -20, -35}, {25, 10, -5, -20, -35, -10, 15, 40}};

TEST_F(MotionStrideTest, WalkCrossfadeStartsTheNewCycleInStep)
{
    const BMD& body = Body({kWalk, kWalkLater});
    ASSERT_NEAR(Characters::MeasureStride(body, 2).phase, 0.25f, 1e-6f);
    CHARACTER* c = Standing();
    c->AnimatedAction = 1;
    c->AnimatedFrame = 7.0f;
    c->Object.CurrentAction = 2;
    Characters::UpdatePoseFade(c, &c->Object, 0.3f);
    // 7 of 8 keys is 1/8 past the first foot's front point (at 0.75); the new
    // walk starts 1/8 past its own (0.25): key 3.
    EXPECT_NEAR(c->Object.AnimationFrame, 3.0f, 1e-4f);
    EXPECT_EQ(c->FadeAction, 1);
    EXPECT_EQ(c->FadeWeight, 1.0f);
}

TEST_F(MotionStrideTest, FlatGroundLeavesTheFeet)
{
    BMD& body = Body();
    CHARACTER* c = Standing();
    Pose pose = StandingPose(body);
    const Pose before = pose;
    Characters::PlaceFeet(&c->Object, body, Matrices(pose));
    EXPECT_EQ(pose, before);
}

TEST_F(MotionStrideTest, DipSinksTheBodyAndBendsTheOtherLeg)
{
    BMD& body = Body();
    CHARACTER* c = Standing();
    c->Object.Scale = 2.0f;
    DipUnderLeftFoot(10.0f);
    Pose pose = StandingPose(body);
    const Pose before = pose;
    Characters::PlaceFeet(&c->Object, body, Matrices(pose));
    // The body sinks by 10 world units, 5 model units at scale 2.
    EXPECT_NEAR(Z(pose, kRoot), Z(before, kRoot) - 5.0f, 1e-4f);
    EXPECT_NEAR(Z(pose, kSpine), Z(before, kSpine) - 5.0f, 1e-4f);
    // The left foot reaches the bottom of the dip with its toe.
    EXPECT_NEAR(Z(pose, kLeftFoot), Z(before, kLeftFoot) - 5.0f, 1e-3f);
    EXPECT_NEAR(Z(pose, kLeftToe), Z(before, kLeftToe) - 5.0f, 1e-3f);
    // The right foot stays on its ground: its leg bends by the same amount.
    EXPECT_NEAR(Z(pose, kRightFoot), Z(before, kRightFoot), 1e-3f);
    EXPECT_LT(Length(pose, kRightThigh, kRightFoot), Length(before, kRightThigh, kRightFoot) - 4.0f);
    // Bone lengths stay.
    EXPECT_NEAR(Length(pose, kRightThigh, kRightCalf), Length(before, kRightThigh, kRightCalf), 1e-3f);
    EXPECT_NEAR(Length(pose, kRightCalf, kRightFoot), Length(before, kRightCalf, kRightFoot), 1e-3f);
}

struct RiseCase {
    const char* name;
    float depth;  // of the dip under the left foot
    float sink;   // of the body, world units
};

class FootRiseTest : public MotionStrideTest, public testing::WithParamInterface<RiseCase> {};

TEST_P(FootRiseTest, RiseDifferenceIsCappedAtForty)
{
    BMD& body = Body();
    CHARACTER* c = Standing();
    DipUnderLeftFoot(GetParam().depth);
    Pose pose = StandingPose(body);
    const float rootBefore = Z(pose, kRoot);
    Characters::PlaceFeet(&c->Object, body, Matrices(pose));
    EXPECT_NEAR(Z(pose, kRoot), rootBefore - GetParam().sink, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Depths, FootRiseTest,
                         testing::Values(RiseCase{"Small", 3.0f, 3.0f}, RiseCase{"Forty", 40.0f, 40.0f},
                                         RiseCase{"Beyond", 75.0f, 40.0f}),
                         CaseNameOf{});

struct SkipCase {
    const char* name;
    bool enhanced;
    int type;
    int action;
    float deathTime;
    int mount;
    float scale;
};

class PlaceFeetSkipTest : public MotionStrideTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(PlaceFeetSkipTest, LeavesThePose)
{
    const SkipCase& param = GetParam();
    BMD& body = Body();
    CHARACTER* c = Standing();
    Characters::Detail::s_enhancedMovement = param.enhanced;
    c->Object.Type = param.type;
    c->Object.CurrentAction = static_cast<std::uint16_t>(param.action);
    c->DeathTime = param.deathTime;
    c->Companion.Type = param.mount;
    c->Object.Scale = param.scale;
    DipUnderLeftFoot(10.0f);
    Pose pose = StandingPose(body);
    const Pose before = pose;
    Characters::PlaceFeet(&c->Object, body, Matrices(pose));
    EXPECT_EQ(pose, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceFeetSkipTest,
                         testing::Values(SkipCase{"MotionFeelOff", false, kPlayerModelType, 1, 0.0f, -1, 1.0f},
                                         SkipCase{"NotAPlayerBody", true, 700, 1, 0.0f, -1, 1.0f},
                                         SkipCase{"Flying", true, kPlayerModelType, 11, 0.0f, -1, 1.0f},
                                         SkipCase{"Dying", true, kPlayerModelType, 1, 2.0f, -1, 1.0f},
                                         SkipCase{"Riding", true, kPlayerModelType, 1, 0.0f, 7866, 1.0f},
                                         SkipCase{"NoScale", true, kPlayerModelType, 1, 0.0f, -1, 0.0f}),
                         CaseNameOf{});

TEST_F(MotionStrideTest, LegOutOfReachIsStretchedToItsLimit)
{
    BMD& body = Body();
    Pose pose = StandingPose(body);
    const float full = Length(pose, kRightThigh, kRightCalf) + Length(pose, kRightCalf, kRightFoot);
    const Characters::LegBones leg{kRightThigh, kRightCalf, kRightFoot};
    // Pull the foot far down: the leg cannot reach and is not straightened.
    Characters::BendLeg(body, Matrices(pose), leg, -200.0f);
    EXPECT_NEAR(Length(pose, kRightThigh, kRightFoot), Characters::kLegStretch * full, 1e-3f);
    EXPECT_LT(Length(pose, kRightThigh, kRightFoot), full);
}

TEST_F(MotionStrideTest, StraightLegIsLeftAlone)
{
    vaar::test::ModelRecipe recipe = LeggedBody({});
    recipe.bones[kRightCalf].keys[0][0].position = {0, 0, -kShin};
    recipe.bones[kRightFoot].keys[0][0].position = {0, 0, -kShin};
    vaar::test::BuildModel(recipe, Models[kPlayerModelType]);
    Pose pose = StandingPose(Models[kPlayerModelType]);
    const Pose before = pose;
    Characters::BendLeg(Models[kPlayerModelType], Matrices(pose), {kRightThigh, kRightCalf, kRightFoot}, 10.0f);
    EXPECT_EQ(pose, before);
}

}  // namespace
}  // namespace AnimationTest

namespace AnimationTest {
namespace {

class WingsOnBackTest : public MotionStrideTest {
protected:
    // A wing matrix turned a quarter about z, standing at (10, 0, 120).
    static void QuarterTurnedWing(float wing[3][4])
    {
        const float m[3][4] = {{0, -1, 0, 10}, {1, 0, 0, 0}, {0, 0, 1, 120}};
        std::memcpy(wing, m, sizeof m);
    }
};

TEST_F(WingsOnBackTest, TwistTurnsTheWingsAboutTheSpine)
{
    BMD& body = Body();
    Pose bones = StandingPose(body);
    CHARACTER* c = Standing();
    c->Object.HeadAngle[0] = 400.0f;  // 40 degrees once wrapped
    c->TurnLag = 18.0f;                // twist 0.3 x 40 + 18 = 30
    float wing[3][4];
    QuarterTurnedWing(wing);
    Characters::PlaceWingsOnBack(c, kSpine, Matrices(bones), wing);
    const float a = -30.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(wing[0][3], std::cos(a) * 10.0f, 1e-4f);
    EXPECT_NEAR(wing[1][3], std::sin(a) * 10.0f, 1e-4f);
    EXPECT_NEAR(wing[2][3], 120.0f, 1e-4f) << "height unchanged";
    EXPECT_NEAR(wing[0][1], -std::cos(a), 1e-4f) << "the rotation turns too";
}

TEST_F(WingsOnBackTest, NothingWithoutTwistOrWithTheFeelOff)
{
    BMD& body = Body();
    Pose bones = StandingPose(body);
    CHARACTER* c = Standing();
    float wing[3][4];
    float original[3][4];
    QuarterTurnedWing(wing);
    QuarterTurnedWing(original);
    Characters::PlaceWingsOnBack(c, kSpine, Matrices(bones), wing);
    EXPECT_EQ(std::memcmp(wing, original, sizeof wing), 0) << "no twist";
    c->TurnLag = 10.0f;
    Characters::Detail::s_enhancedMovement = false;
    Characters::PlaceWingsOnBack(c, kSpine, Matrices(bones), wing);
    EXPECT_EQ(std::memcmp(wing, original, sizeof wing), 0) << "the feel is off";
    Characters::PlaceWingsOnBack(c, kSpine, nullptr, wing);
    EXPECT_EQ(std::memcmp(wing, original, sizeof wing), 0) << "no pose";
}

TEST_F(WingsOnBackTest, FlyingCompanionTakesTheBonesOwnRotation)
{
    BMD& body = Body();
    Pose bones = StandingPose(body);
    CHARACTER* c = Standing();
    Characters::Detail::s_enhancedMovement = false;
    float wing[3][4];
    QuarterTurnedWing(wing);
    c->Companion.Type = 7864;
    Characters::PlaceWingsOnBack(c, kSpine, Matrices(bones), wing);
    // The spine's parent stands unturned and the spine's own base rotation is
    // none: the wings stand straight, where they were.
    EXPECT_NEAR(wing[0][0], 1.0f, 1e-5f);
    EXPECT_NEAR(wing[0][1], 0.0f, 1e-5f);
    EXPECT_NEAR(wing[1][1], 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(wing[0][3], 10.0f);
    // The root bone has no parent: left alone.
    QuarterTurnedWing(wing);
    Characters::PlaceWingsOnBack(c, kRoot, Matrices(bones), wing);
    EXPECT_FLOAT_EQ(wing[0][1], -1.0f);
}

}  // namespace
}  // namespace AnimationTest
