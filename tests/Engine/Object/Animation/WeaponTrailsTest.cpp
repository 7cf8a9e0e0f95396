#include "Engine/Object/Animation/WeaponTrails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace AnimationTest {
namespace {

using WeaponTrailsTest = AnimationFixture;

std::vector<Engine::Object::AnimationCall> Blurs()
{
    std::vector<Engine::Object::AnimationCall> blurs;
    for (const auto& call : Engine::Object::AnimationCallLog())
        if (call.name == "CreateBlur")
            blurs.push_back(call);
    return blurs;
}

constexpr int kOtherSingleSword = 1206 + 6;  // item 0/6

TEST_F(WeaponTrailsTest, LeftHandSwingUsesTheLeftWeapon)
{
    CHARACTER* c = Make(4, kPlayerModelType, 1);
    c->Weapons[0].Type = kTwoHandedSword;
    c->Weapons[0].Level = 0;
    c->Weapons[1].Type = kOtherSingleSword;
    c->Weapons[1].Level = 5;
    c->Object.CurrentAction = 41;
    c->Object.AnimationFrame = 3.5f;
    CreateWeaponBlur(c, &c->Object, &Models[kPlayerModelType]);
    const auto blurs = Blurs();
    ASSERT_EQ(blurs.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(blurs[0].args[7]), 0.2f);  // level 5: (0.2, 0.4, 1.0)
    EXPECT_FLOAT_EQ(static_cast<float>(blurs[0].args[8]), 0.4f);
    EXPECT_EQ(blurs[0].args[10], 0.0);  // kind 0
    EXPECT_EQ(blurs[0].args[11], 0.0);  // one segment, not sampled
    EXPECT_EQ(Engine::Object::AnimationCallLog().back().name, "MapBlurHooks");
}

TEST_F(WeaponTrailsTest, EarlyFramesOnlyFollowThePosition)
{
    CHARACTER* c = Make(4, kPlayerModelType, 1);
    c->Weapons[0].Type = kTwoHandedSword;
    c->Object.CurrentAction = 39;
    c->Object.AnimationFrame = 2.0f;
    c->Object.Position[0] = 321.0f;
    CreateWeaponBlur(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(c->Object.StartPosition[0], 321.0f);
    EXPECT_TRUE(Engine::Object::AnimationCallLog().empty());
    c->Object.CurrentAction = 145;
    c->Object.StartPosition[0] = 0.0f;
    CreateWeaponBlur(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(c->Object.StartPosition[0], 0.0f);
    ASSERT_EQ(Blurs().size(), 1u);
    EXPECT_EQ(Blurs()[0].args[10], 1.0);  // kind 1 in action 145
}

TEST_F(WeaponTrailsTest, NoTrailStillRunsTheMapHooks)
{
    CHARACTER* c = Make(4, kPlayerModelType, 1);
    c->Object.CurrentAction = 1;
    c->Object.AnimationFrame = 4.0f;
    CreateWeaponBlur(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"MapBlurHooks"}));
}

struct ColourCase {
    const char* name;
    int model;
    int level;
    int kind;
    float r, g, b;
};

class TrailColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(TrailColourTest, ByWeaponAndLevel)
{
    const ColourCase& tc = GetParam();
    float colour[3];
    Engine::Object::TrailColour(tc.model, tc.level, tc.kind, colour);
    EXPECT_FLOAT_EQ(colour[0], tc.r) << tc.name;
    EXPECT_FLOAT_EQ(colour[1], tc.g);
    EXPECT_FLOAT_EQ(colour[2], tc.b);
}

INSTANTIATE_TEST_SUITE_P(Table, TrailColourTest,
                         testing::Values(ColourCase{"Red", 1219, 0, 1, 1.0f, 0.2f, 0.2f},
                                         ColourCase{"Level99", 1206, 99, 0, 0.3f, 0.2f, 1.0f},
                                         ColourCase{"Low", 1206, 2, 0, 0.8f, 0.8f, 0.8f},
                                         ColourCase{"Three", 1206, 3, 0, 1.0f, 0.2f, 0.2f},
                                         ColourCase{"Six", 1206, 6, 0, 0.2f, 0.4f, 1.0f},
                                         ColourCase{"Seven", 1206, 7, 0, 1.0f, 0.6f, 0.2f},
                                         ColourCase{"OtherKind", 1206, 7, 2, 1.0f, 1.0f, 1.0f}),
                         CaseNameOf{});

struct ChoiceCase {
    const char* name;
    int type;
    int monsterIndex;
    int action;
    int weapon;
    int kind;
};

class TrailChoiceTest : public AnimationFixture, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(TrailChoiceTest, ChoosesTheKind)
{
    const ChoiceCase& tc = GetParam();
    CHARACTER* c = Make(4, tc.type);
    c->MonsterIndex = tc.monsterIndex;
    c->Weapons[0].Type = static_cast<std::int16_t>(tc.weapon);
    c->Object.CurrentAction = static_cast<std::uint16_t>(tc.action);
    c->Object.AnimationFrame = 4.0f;
    EXPECT_EQ(Engine::Object::ChooseTrail(*c, c->Object).kind, tc.kind) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(Table, TrailChoiceTest,
                         testing::Values(ChoiceCase{"SwordSwing", kPlayerModelType, 0, 39, 1206, 0},
                                         ChoiceCase{"SpecialSword", kPlayerModelType, 0, 39, 1223, 6},
                                         ChoiceCase{"UnarmedSwing", kPlayerModelType, 0, 39, -1, -1},
                                         ChoiceCase{"MagicAction", kPlayerModelType, 0, 80, -1, 2},
                                         ChoiceCase{"SpearThrust", kPlayerModelType, 0, 49, 2742, 1},
                                         ChoiceCase{"MonsterSword", 900, 0, 3, 1206, 0},
                                         ChoiceCase{"MonsterKind71", 900, 71, 4, -1, 6},
                                         ChoiceCase{"MonsterIdle", 900, 0, 0, 1206, -1}),
                         CaseNameOf{});

// A swing of action 176 played at 0.5 keys per reference frame: the trail
// starts on the first rendered frame at or past key 3, ends after key 8 and
// adds one segment on each rendered frame between, whatever the frame rate.
class TrailFrameRateTest : public WeaponTrailsTest, public testing::WithParamInterface<double> {};

TEST_P(TrailFrameRateTest, TrailSpansTheSameKeysAtAnyFrameRate)
{
    FPS_ANIMATION_FACTOR = static_cast<float>(std::min(1.0, 25.0 / GetParam()));
    const float step = 0.5f * FPS_ANIMATION_FACTOR;
    CHARACTER* c = Make(4, kPlayerModelType, 1);
    c->Weapons[0].Type = kTwoHandedSword;
    c->Object.CurrentAction = 176;
    float first = -1.0f;
    float last = -1.0f;
    int framesWithTrail = 0;
    for (float frame = 0.0f; frame < 12.0f; frame += step) {
        c->Object.AnimationFrame = frame;
        c->Object.Position[0] = frame;
        Engine::Object::ClearAnimationCallLog();
        CreateWeaponBlur(c, &c->Object, &Models[kPlayerModelType]);
        const std::size_t segments = Blurs().size();
        ASSERT_LE(segments, 1u) << "frame " << frame;
        if (segments == 0)
            continue;
        EXPECT_EQ(Blurs()[0].args[10], 2.0) << "kind 2 at frame " << frame;
        if (first < 0.0f)
            first = frame;
        last = frame;
        ++framesWithTrail;
    }
    EXPECT_GE(first, 3.0f);
    EXPECT_LT(first - step, 3.0f);
    EXPECT_LE(last, 8.0f);
    EXPECT_GT(last + step, 8.0f);
    EXPECT_EQ(framesWithTrail, static_cast<int>(std::lround((last - first) / step)) + 1);
    // Before the swing showed, the start point followed the body.
    EXPECT_LT(c->Object.StartPosition[0], 3.0f);
    EXPECT_GE(c->Object.StartPosition[0], 3.0f - step);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TrailFrameRateTest, testing::Values(25.0, 60.0, 144.0));

}  // namespace
}  // namespace AnimationTest
