#include "Engine/Object/Animation/PoseCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AnimationTestFixture.h"
#include "Engine/Object/Animation/AnimationTaskPool.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"

namespace AnimationTest {
namespace {

constexpr int kBonedType = 500;

class PoseCacheTest : public AnimationFixture {
protected:
    PoseCacheTest() { vaar::test::BuildModel(vaar::test::SmallModel(), Models[kBonedType]); }
    ~PoseCacheTest() override
    {
        Models[kBonedType].Release();
        Engine::Characters::Detail::s_enhancedMovement = false;
    }

    CHARACTER* Boned(int slot)
    {
        CHARACTER* c = Make(slot, kBonedType);
        c->Object.Visible = true;
        return c;
    }
};

constexpr float kSentinel = 12345.0f;

TEST_F(PoseCacheTest, FreshCharacterIsEvaluatedOnceAFrame)
{
    CHARACTER* c = Boned(3);
    EXPECT_EQ(c->Object.PoseCache.Type, -1);
    EXPECT_FALSE(Engine::Object::Pose::IsCurrent(&c->Object, &Models[kBonedType], false));
    AnimateCharacterBones(&c->Object);
    EXPECT_TRUE(c->Object.PoseInUse);
    EXPECT_TRUE(Engine::Object::Pose::IsCurrent(&c->Object, &Models[kBonedType], false));
    c->Object.BoneTransform[0][0][0] = kSentinel;
    AnimateCharacterBones(&c->Object);
    EXPECT_EQ(c->Object.BoneTransform[0][0][0], kSentinel);
    c->Object.AnimationFrame = 0.5f;
    AnimateCharacterBones(&c->Object);
    EXPECT_NE(c->Object.BoneTransform[0][0][0], kSentinel);
}

TEST_F(PoseCacheTest, WorldAfterBuildRecomputesThenCaches)
{
    CHARACTER* c = Boned(3);
    Engine::Object::Pose::Build(&c->Object, &Models[kBonedType]);
    c->Object.BoneTransform[0][0][0] = kSentinel;
    auto* bones = Engine::Object::Pose::World(&c->Object, &Models[kBonedType]);
    EXPECT_NE(bones[0][0][0], kSentinel);
    bones[0][0][0] = kSentinel;
    EXPECT_EQ(Engine::Object::Pose::World(&c->Object, &Models[kBonedType])[0][0][0], kSentinel);
}

TEST_F(PoseCacheTest, NanAngleIsAlwaysStale)
{
    CHARACTER* c = Boned(3);
    c->Object.Angle[1] = std::numeric_limits<float>::quiet_NaN();
    Engine::Object::Pose::Build(&c->Object, &Models[kBonedType]);
    EXPECT_FALSE(Engine::Object::Pose::IsCurrent(&c->Object, &Models[kBonedType], false));
}

TEST_F(PoseCacheTest, ModelWithoutBonesLeavesPoseUnused)
{
    CHARACTER* c = Make(3, 900);
    AnimateCharacterBones(&c->Object);
    EXPECT_FALSE(c->Object.PoseInUse);
}

TEST_F(PoseCacheTest, WorldAllocatesAndReleaseFreesOnlyOwnBuffers)
{
    OBJECT loose;
    loose.Type = kBonedType;
    ASSERT_NE(Engine::Object::Pose::World(&loose, &Models[kBonedType]), nullptr);
    EXPECT_TRUE(loose.OwnsBoneBuffer);
    EXPECT_TRUE(loose.PoseInUse);
    Engine::Object::Pose::Release(&loose);
    EXPECT_EQ(loose.BoneTransform, nullptr);

    float borrowed[Engine::Object::Pose::kPoseBones][3][4] = {};
    OBJECT borrower;
    borrower.BoneTransform = borrowed;
    Engine::Object::Pose::Release(&borrower);
    EXPECT_EQ(borrower.BoneTransform, borrowed);
}

TEST_F(PoseCacheTest, MovementKeyOfOtherObjectsAndWithoutEnhancedMovement)
{
    OBJECT loose;
    loose.Position[0] = 5.0f;
    Engine::Characters::Detail::s_enhancedMovement = true;
    const auto key = Engine::Characters::CurrentMovementPoseKey(&loose);
    EXPECT_EQ(key[0], 1.0f);
    for (std::size_t i = 1; i < key.size(); ++i)
        EXPECT_EQ(key[i], 0.0f) << i;
    Engine::Characters::Detail::s_enhancedMovement = false;
    CHARACTER* c = Boned(3);
    c->Object.Position[2] = 7.0f;
    const auto characterKey = Engine::Characters::CurrentMovementPoseKey(&c->Object);
    EXPECT_EQ(characterKey[0], 0.0f);
    EXPECT_EQ(characterKey[8], 7.0f);
}

struct FadeCase {
    const char* name;
    bool enhanced;
    int from;
    int to;
    float duration;  // 0: no fade
};

class PoseFadeTest : public AnimationFixture, public testing::WithParamInterface<FadeCase> {
protected:
    ~PoseFadeTest() override { Engine::Characters::Detail::s_enhancedMovement = false; }
};

TEST_P(PoseFadeTest, StartsFadesByTheNewAction)
{
    const FadeCase& tc = GetParam();
    Engine::Characters::Detail::s_enhancedMovement = tc.enhanced;
    CHARACTER* c = Make(3, kPlayerModelType);
    c->FadeWeight = 0.5f;
    c->FadeAction = 3;
    c->FadeDuration = 1.0f;
    c->AnimatedAction = tc.from;
    c->AnimatedFrame = 2.0f;
    c->Object.CurrentAction = static_cast<std::uint16_t>(tc.to);
    Engine::Characters::UpdatePoseFade(c, &c->Object, 0.3f);
    if (tc.duration == 0.0f) {
        EXPECT_EQ(c->FadeWeight, 0.0f) << tc.name;
        return;
    }
    EXPECT_EQ(c->FadeWeight, 1.0f);
    EXPECT_FLOAT_EQ(c->FadeDuration, tc.duration);
    EXPECT_EQ(c->FadeAction, tc.from);
    EXPECT_EQ(c->FadeFrame, 2.0f);
    EXPECT_EQ(c->Object.PriorAction, tc.to);
}

INSTANTIATE_TEST_SUITE_P(Table, PoseFadeTest,
                         testing::Values(FadeCase{"WalkToWalk", true, 15, 16, 0.25f},
                                         FadeCase{"ToMountedAttack", true, 15, 90, 0.08f},
                                         FadeCase{"ToStandZero", true, 15, 0, 0.08f},
                                         FadeCase{"ToDyingNone", true, 15, 231, 0.0f},
                                         FadeCase{"EnhancedOffNone", false, 15, 16, 0.0f}),
                         CaseNameOf{});

TEST_F(PoseCacheTest, RunningFadeDecaysOverItsDuration)
{
    Engine::Characters::Detail::s_enhancedMovement = true;
    CHARACTER* c = Make(3, kPlayerModelType);
    Models[kPlayerModelType].Actions[16].NumKeys = 10;
    Models[kPlayerModelType].Actions[15].NumKeys = 8;
    Models[kPlayerModelType].Actions[15].PlaySpeed = 0.5f;
    c->AnimatedAction = 16;
    c->Object.CurrentAction = 16;
    c->FadeAction = 15;
    c->FadeWeight = 1.0f;
    c->FadeDuration = 0.25f;
    c->FadeFrame = 7.8f;
    Engine::Characters::UpdatePoseFade(c, &c->Object, 0.3f);
    EXPECT_FLOAT_EQ(c->FadeWeight, 1.0f - 0.04f / 0.25f);
    EXPECT_NEAR(c->FadeFrame, 0.3f, 1e-5f);  // wrapped past the last key
    BMD::PoseBlend blend;
    ASSERT_NE(Engine::Characters::CharacterPoseFade(c, &blend), nullptr);
    const float w = c->FadeWeight;
    EXPECT_FLOAT_EQ(blend.Weight, (3.0f - 2.0f * w) * w * w);
    for (int i = 0; i < 10; ++i)
        Engine::Characters::UpdatePoseFade(c, &c->Object, 0.3f);
    EXPECT_EQ(c->FadeWeight, 0.0f);
    EXPECT_EQ(Engine::Characters::CharacterPoseFade(c, &blend), nullptr);
}

}  // namespace
}  // namespace AnimationTest
