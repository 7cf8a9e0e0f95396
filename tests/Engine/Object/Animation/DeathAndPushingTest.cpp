#include "Engine/Object/Animation/DeathAndPushing.h"

#include <gtest/gtest.h>

#include <string>

#include "AnimationTestFixture.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/HeroStatServices.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "World/MapManager/MapManager.h"

namespace AnimationTest {
namespace {

using Engine::Object::MotionStateOf;

using DeathAndPushingTest = AnimationFixture;

// Runs DeadCharacter frame by frame; the frame on which the body vanished
// (0 when it never did) and how far it sank.
struct FadeRun {
    int fullOpacityFrames = 0;
    int vanishedOn = 0;
    float sunk = 0.0f;
};

FadeRun RunDeath(CHARACTER* c, int frames)
{
    FadeRun run;
    c->DeathTime = 1.0f;
    c->Object.Alpha = 1.0f;
    const float z = c->Object.Position[2];
    for (int frame = 1; frame <= frames; ++frame) {
        DeadCharacter(c, &c->Object, nullptr);
        if (c->Object.Alpha == 1.0f && z == c->Object.Position[2])
            run.fullOpacityFrames = frame;
        if (!c->Object.Live && run.vanishedOn == 0)
            run.vanishedOn = frame;
    }
    run.sunk = z - c->Object.Position[2];
    return run;
}

TEST_F(DeathAndPushingTest, DeadMonsterFadesSinksAndVanishes)
{
    CHARACTER* m = Make(4, 900);
    m->Object.Buff.RegisterBuff(61);
    const FadeRun run = RunDeath(m, 120);
    EXPECT_FALSE(m->Object.Buff.isBuff(61));
    EXPECT_NEAR(run.fullOpacityFrames, 50, 1);
    EXPECT_NEAR(run.vanishedOn, 100, 1);
    EXPECT_NEAR(run.sunk, 0.4f * 50.0f, 0.81f);
}

TEST_F(DeathAndPushingTest, DeadHeroFadesButStays)
{
    Hero->Object.Type = 900;
    Hero->Object.Live = true;
    const FadeRun run = RunDeath(Hero, 150);
    EXPECT_TRUE(Hero->Object.Live);
    EXPECT_EQ(run.vanishedOn, 0);
    EXPECT_LT(Hero->Object.Alpha, 0.01f);
}

struct PushCase {
    const char* name;
    int world;
    float endX;
    float endY;
};

class PushTest : public AnimationFixture, public testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, EndsOnTheTargetTile)
{
    const PushCase& tc = GetParam();
    gMapManager.WorldActive = tc.world;
    CHARACTER* c = Make(4, 900);
    c->TargetX = 12;
    c->TargetY = 7;
    c->PushTime = 1.0f;
    c->FlightPivotShift[0] = 3.0f;
    for (int frame = 0; frame < 20 && c->PushTime > 0.0f; ++frame)
        PushingCharacter(c, &c->Object);
    EXPECT_EQ(c->PushTime, 0.0f) << tc.name;
    EXPECT_EQ(c->Object.Position[0], tc.endX);
    EXPECT_EQ(c->Object.Position[1], tc.endY);
    EXPECT_EQ(c->PositionX, 12);
    EXPECT_EQ(c->PositionY, 7);
}

INSTANTIATE_TEST_SUITE_P(Table, PushTest,
                         testing::Values(PushCase{"TileCentre", 0, 1250.0f, 750.0f},
                                         PushCase{"VuzavUdurozCorner", 18, 1200.0f, 700.0f}),
                         CaseNameOf{});

TEST_F(DeathAndPushingTest, SpinTurnsAndRunsOut)
{
    CHARACTER* c = Make(4, 900);
    c->SpinTime = 2.0f;
    PushingCharacter(c, &c->Object);
    PushingCharacter(c, &c->Object);
    PushingCharacter(c, &c->Object);
    EXPECT_EQ(c->Object.Angle[2], 20.0f + 10.0f);
    EXPECT_EQ(c->SpinTime, 0.0f);
}

TEST_F(DeathAndPushingTest, Model289BouncesUntilItRests)
{
    CHARACTER* c = Make(4, 900);
    c->Object.Type = 289;
    c->Object.Position[2] = 300.0f;
    auto& m = MotionStateOf(*c);
    m.spin[0] = 10.0f;
    float firstBounce = 0.0f;
    float lastDown = 0.0f;
    for (int frame = 0; frame < 400; ++frame) {
        const float before = m.verticalSpeed;
        PushingCharacter(c, &c->Object);
        if (m.verticalSpeed > 0.0f && firstBounce == 0.0f) {
            firstBounce = m.verticalSpeed;
            lastDown = before - 6.0f;
        }
    }
    EXPECT_NEAR(firstBounce, -0.4f * lastDown, 1e-3f);
    EXPECT_NEAR(c->Object.Position[2], 30.0f, 6.0f);
    EXPECT_GE(c->Object.Position[2], 30.0f);
    EXPECT_NEAR(m.spin[0], 0.0f, 1e-3f);
}

TEST_F(DeathAndPushingTest, ThrownBodyFliesAlongItsLaunch)
{
    CHARACTER* c = Make(4, 900);
    auto& m = MotionStateOf(*c);
    m.launchPoint[0] = 1000.0f;
    m.launchPoint[2] = 50.0f;
    m.speed = 10.0f;
    m.verticalSpeed = 8.0f;
    m.gravity = 2.0f;
    FallingCharacter(c, &c->Object);
    FallingCharacter(c, &c->Object);
    EXPECT_NEAR(c->Object.Position[1], 10.0f, 1e-3f);  // the distance before the second step
    EXPECT_EQ(c->Object.Position[2], 50.0f + 8.0f + 6.0f);
    EXPECT_EQ(c->Object.Angle[0], -10.0f);
}

TEST_F(DeathAndPushingTest, VuzavUdurozBombsOnOddFrames)
{
    gMapManager.WorldActive = 20;
    CHARACTER* c = Make(4, 900);
    c->DeathTime = 1.0f;
    int bombs = 0;
    for (int t = 1; t <= 30; ++t) {
        c->DeathTime = static_cast<float>(t);
        Engine::Object::ClearAnimationCallLog();
        DeadCharacter(c, &c->Object, nullptr);
        for (const auto& call : Engine::Object::AnimationCallLog())
            bombs += call.name == "CreateBomb" ? 1 : 0;
    }
    EXPECT_EQ(bombs, 6);  // 15, 17, 19, 21, 23, 25
}

TEST_F(DeathAndPushingTest, MoveEyeWritesOnlyGivenBones)
{
    vaar::test::BuildModel(vaar::test::SmallModel(), Models[500]);
    Models[500].Scale = 1.0f;
    float bones[200][3][4] = {};
    bones[1][0][3] = 5.0f;
    OBJECT o;
    o.BoneTransform = bones;
    o.EyeLeft2[0] = 99.0f;
    o.EyeRight3[0] = 98.0f;
    MoveEye(&o, &Models[500], 0, 1, -1, -1, -1, -1);
    EXPECT_EQ(o.EyeLeft2[0], 99.0f);
    EXPECT_EQ(o.EyeRight3[0], 98.0f);
    EXPECT_NE(o.EyeLeft[0], o.EyeRight[0]);
    Models[500].Release();
}

TEST_F(DeathAndPushingTest, HeroTimedStatesExpire)
{
    int damageRebuilds = 0;
    Engine::Object::GetHeroStatServices().calculateDamage = [&damageRebuilds] { ++damageRebuilds; };
    CharacterAttribute->HeroStateFlags = 0x0B;
    CharacterAttribute->HeroStateTimers[0] = 2.0f;
    CharacterAttribute->HeroStateTimers[1] = 1.0f;
    CharacterAttribute->HeroStateTimers[2] = 5.0f;
    HeroAttributeCalc(Hero);
    EXPECT_EQ(CharacterAttribute->HeroStateFlags, 0x09);
    EXPECT_EQ(damageRebuilds, 1);
    HeroAttributeCalc(Hero);
    EXPECT_EQ(CharacterAttribute->HeroStateFlags, 0x08);
    EXPECT_EQ(damageRebuilds, 2);
    HeroAttributeCalc(Make(4, 900));
    EXPECT_EQ(damageRebuilds, 2);
    Engine::Object::ResetHeroStatServices();
}

}  // namespace
}  // namespace AnimationTest
