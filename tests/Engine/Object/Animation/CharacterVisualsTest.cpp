#include "Engine/Object/Animation/CharacterVisuals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace AnimationTest {
namespace {

using Engine::Object::AnimationCall;
using Engine::Object::AnimationCallLog;
using Engine::Object::ClearAnimationCallLog;
using Engine::Object::GetAnimationServices;

// Monster models of the looks under test, with four actions of ten keys.
constexpr int kLookTypes[] = {717, 722, 729};

class CharacterVisualsTest : public AnimationFixture {
protected:
    CharacterVisualsTest() : m_actions(4)
    {
        for (auto& action : m_actions)
            action.NumKeys = 10;
        for (int type : kLookTypes) {
            Models[type].NumActions = static_cast<std::int16_t>(m_actions.size());
            Models[type].Actions = m_actions.data();
        }
    }
    ~CharacterVisualsTest() override
    {
        for (int type : kLookTypes) {
            Models[type].NumActions = 0;
            Models[type].Actions = nullptr;
        }
        Engine::Object::ResetCharacterUpdateSteps();
    }

    /// A visible character with a pose buffer (its own, else a borrowed one).
    CHARACTER* Shown(int slot, int type)
    {
        CHARACTER* c = Make(slot, type);
        c->Object.Visible = true;
        if (c->Object.BoneTransform == nullptr)
            c->Object.BoneTransform = reinterpret_cast<BoneMatrix34*>(m_pose.data());
        return c;
    }

    static std::vector<AnimationCall> Calls(const std::string& name)
    {
        std::vector<AnimationCall> calls;
        for (const auto& call : AnimationCallLog())
            if (call.name == name)
                calls.push_back(call);
        return calls;
    }
    static int Count(const std::string& name) { return static_cast<int>(Calls(name).size()); }

    std::vector<Action_t> m_actions;
    std::vector<float> m_pose = std::vector<float>(kMaxBones * 12);
};

TEST_F(CharacterVisualsTest, DarkKnightOfSubTypeOneDarkensTheGround)
{
    CHARACTER* c = Shown(3, 722);
    c->Object.SubType = 1;
    MoveCharacterVisual(c, &c->Object);
    const auto lights = Calls("AddTerrainLight");
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0].args[0], c->Object.Position[0]);
    EXPECT_EQ(lights[0].args[1], c->Object.Position[1]);
    for (int i = 2; i < 5; ++i)
        EXPECT_FLOAT_EQ(static_cast<float>(lights[0].args[i]), -1.3f);
    EXPECT_EQ(lights[0].args[5], 3.0);

    ClearAnimationCallLog();
    c->Object.SubType = 0;
    MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(Count("AddTerrainLight"), 0);
}

struct WeaponLightCase {
    const char* name;
    int pkLevel;
    int rightHand;
    int leftHand;
    std::vector<double> ranges;
};

class WeaponLightTest : public CharacterVisualsTest, public testing::WithParamInterface<WeaponLightCase> {};

TEST_P(WeaponLightTest, GlowingWeaponsLightTheGroundUpToLevelFive)
{
    const WeaponLightCase& param = GetParam();
    CHARACTER* c = Shown(3, kPlayerModelType);
    c->PkLevel = static_cast<std::uint8_t>(param.pkLevel);
    c->Weapons[0].Type = static_cast<short>(param.rightHand);
    c->Weapons[1].Type = static_cast<short>(param.leftHand);
    MoveCharacterVisual(c, &c->Object);
    std::vector<double> ranges;
    for (const auto& call : Calls("AddTerrainLight"))
        ranges.push_back(call.args[5]);
    EXPECT_EQ(ranges, param.ranges);
}

INSTANTIATE_TEST_SUITE_P(Table, WeaponLightTest,
                         testing::Values(WeaponLightCase{"BrightSword", 5, 1218, -1, {3.0}},
                                         WeaponLightCase{"BothHands", 0, 1218, 3272, {3.0, 2.0}},
                                         WeaponLightCase{"LeftHandOnly", 2, -1, 2243, {2.0}},
                                         WeaponLightCase{"PlainSword", 0, kSword, -1, {}},
                                         WeaponLightCase{"LevelSix", 6, 1218, 1225, {}},
                                         WeaponLightCase{"LevelSeven", 7, 3776, -1, {}}),
                         CaseNameOf{});

// The hero walks three cycles of an eight-key walk at 60 frames per second;
// the animation step clears the footstep flags when a cycle restarts.
TEST_F(CharacterVisualsTest, HeroPlaysTwoFootstepsPerWalkCycle)
{
    FPS_ANIMATION_FACTOR = 25.0f / 60.0f;
    int footsteps = 0;
    GetAnimationServices().playHeroFootstep = [&footsteps] { ++footsteps; };
    CHARACTER* hero = Shown(0, kPlayerModelType);
    ASSERT_EQ(hero, Hero);
    hero->Object.CurrentAction = 15;
    int cycles = 0;
    for (float frame = 0.0f; cycles < 3;) {
        hero->Object.AnimationFrame = frame;
        MoveCharacterVisual(hero, &hero->Object);
        frame += 0.5f * FPS_ANIMATION_FACTOR;
        if (frame >= 8.0f) {
            frame -= 8.0f;
            hero->FootstepFlags[0] = hero->FootstepFlags[1] = 0;
            ++cycles;
        }
    }
    EXPECT_EQ(footsteps, 6);

    // Another player walking plays none.
    footsteps = 0;
    CHARACTER* other = Shown(5, kPlayerModelType);
    other->Object.CurrentAction = 15;
    other->Object.AnimationFrame = 5.0f;
    MoveCharacterVisual(other, &other->Object);
    EXPECT_EQ(footsteps, 0);
}

// At 60 frames per second the reference-frame gate passes on about 5 frames
// of 12: the glow of action 73 shows on some frames, that of action 72 on all.
TEST_F(CharacterVisualsTest, BodyGlowOfActionSeventyThreeIsGated)
{
    FPS_ANIMATION_FACTOR = 25.0f / 60.0f;
    CHARACTER* c = Shown(3, kPlayerModelType);
    const auto framesWithGlow = [c](int action) {
        c->Object.CurrentAction = static_cast<std::uint16_t>(action);
        ClearAnimationCallLog();
        for (int frame = 0; frame < 120; ++frame)
            MoveCharacterVisual(c, &c->Object);
        return Count("CreateForce");
    };
    EXPECT_EQ(framesWithGlow(72), 120);
    const int gated = framesWithGlow(73);
    EXPECT_GT(gated, 20);
    EXPECT_LT(gated, 100);
    EXPECT_EQ(framesWithGlow(1), 0);
}

TEST_F(CharacterVisualsTest, GlowParticlesFollowTheShadowKind)
{
    CHARACTER* c = Shown(3, kPlayerModelType);
    BMD& body = Models[kPlayerModelType];
    std::vector<Bone_t> bones(6);
    bones[2].Dummy = true;
    body.Bones = bones.data();
    body.NumBones = static_cast<std::int16_t>(bones.size());
    c->Object.CurrentAction = 72;
    c->Object.ShadowState = 2;
    MoveCharacterVisual(c, &c->Object);
    body.Bones = nullptr;
    body.NumBones = 0;
    // Bones 0 and 4 (2 is a dummy), three particles each.
    const auto glows = Calls("CreateParticle");
    ASSERT_EQ(glows.size(), 6u);
    for (const auto& glow : glows) {
        EXPECT_EQ(glow.args[0], 32002.0);
        EXPECT_EQ(glow.args[4], 6.0);
        EXPECT_FLOAT_EQ(static_cast<float>(glow.args[5]), 2 * 0.08f + 1.3f);
    }
}

class GlowFadeTest : public CharacterVisualsTest, public testing::WithParamInterface<double> {};

TEST_P(GlowFadeTest, HydraGlowMovesByATenthPerReferenceFrame)
{
    FPS_ANIMATION_FACTOR = static_cast<float>(std::min(1.0, 25.0 / GetParam()));
    const int framesPerHalf = static_cast<int>(std::lround(5.0 / FPS_ANIMATION_FACTOR));
    CHARACTER* c = Shown(3, 717);
    c->Object.CurrentAction = 1;
    c->Object.BlendMeshLight = 1.0f;
    for (int i = 0; i < framesPerHalf; ++i)
        MoveCharacterVisual(c, &c->Object);
    EXPECT_NEAR(c->Object.BlendMeshLight, 0.5f, 0.1f * FPS_ANIMATION_FACTOR + 1e-4f);
    for (int i = 0; i < 3 * framesPerHalf; ++i)
        MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(c->Object.BlendMeshLight, 0.0f);
    c->Object.CurrentAction = 3;
    for (int i = 0; i < 3 * framesPerHalf; ++i)
        MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(c->Object.BlendMeshLight, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GlowFadeTest, testing::Values(25.0, 60.0, 144.0));

TEST_F(CharacterVisualsTest, InvisibleCharacterOnlyResetsItsNod)
{
    CHARACTER* c = Shown(3, 900);
    c->Object.Visible = false;
    c->AppearTime = 5.0f;
    TerrainWall[100 * 256 + 100] = 1;
    MoveCharacterVisual(c, &c->Object);
    EXPECT_TRUE(AnimationCallLog().empty());
    EXPECT_EQ(c->SafeZone, 0);
    EXPECT_EQ(c->AppearTime, 5.0f);
}

struct LookCase {
    const char* name;
    int type;
    bool mapHooks;
};

class ModelLookTest : public CharacterVisualsTest, public testing::WithParamInterface<LookCase> {};

TEST_P(ModelLookTest, TypesWithoutALookGoToTheMapHooks)
{
    CHARACTER* c = Shown(3, GetParam().type);
    MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(Count("RunWaitingSpawnEffects"), 1);
    EXPECT_EQ(Count("ShowOnScreen"), 1);
    const auto hooks = Calls("MapMonsterVisuals");
    ASSERT_EQ(hooks.size(), GetParam().mapHooks ? 1u : 0u);
    if (GetParam().mapHooks) {
        EXPECT_EQ(hooks[0].args[1], static_cast<double>(GetParam().type));
        EXPECT_EQ(AnimationCallLog().back().name, "MapMonsterVisuals");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ModelLookTest,
                         testing::Values(LookCase{"BelowTheLooks", 39, true}, LookCase{"InsideWithoutARow", 741, true},
                                         LookCase{"AboveWithoutARow", 900, true}, LookCase{"RowOfNothing", 729, false},
                                         LookCase{"Blacksmith", 1084, false}, LookCase{"Player", kPlayerModelType, false}),
                         CaseNameOf{});

TEST_F(CharacterVisualsTest, ModelWithoutActionsOnlySetsItsBox)
{
    CHARACTER* c = Shown(3, 2000);
    OBJECT& o = c->Object;
    const float position[3] = {100.0f, 200.0f, 5.0f};
    const float low[3] = {-10.0f, -20.0f, 0.0f};
    const float high[3] = {30.0f, 40.0f, 80.0f};
    for (int i = 0; i < 3; ++i) {
        o.Position[i] = position[i];
        o.BoundingBoxMin[i] = low[i];
        o.BoundingBoxMax[i] = high[i];
    }
    MoveCharacterVisual(c, &o);
    EXPECT_TRUE(AnimationCallLog().empty());
    const float origin[3] = {90.0f, 180.0f, 5.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(o.OBB.origin[i], origin[i]);
        EXPECT_EQ(o.OBB.edge0[i], i == 0 ? 40.0f : 0.0f);
        EXPECT_EQ(o.OBB.edge1[i], i == 1 ? 60.0f : 0.0f);
        EXPECT_EQ(o.OBB.edge2[i], i == 2 ? 80.0f : 0.0f);
    }
}

TEST_F(CharacterVisualsTest, SafeZoneFollowsTheTileAndTheHeadTurns)
{
    CHARACTER* c = Shown(3, 900);
    TerrainWall[static_cast<std::size_t>(c->PositionY & 255) * 256 + static_cast<std::size_t>(c->PositionX & 255)] = 1;
    MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(c->SafeZone, 1);
    EXPECT_EQ(Count("MoveHead"), 1);
    TerrainWall.fill(0);
    MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(c->SafeZone, 0);

    // A held head (buff 61) still marks the zone, but does not turn.
    ClearAnimationCallLog();
    c->Object.Buff.RegisterBuff(61);
    TerrainWall.fill(1);
    MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(c->SafeZone, 1);
    EXPECT_EQ(Count("MoveHead"), 0);
    c->Object.Buff.UnRegisterBuff(61);

    // Player bodies do not run the monster head turn.
    CHARACTER* player = Shown(4, kPlayerModelType);
    ClearAnimationCallLog();
    MoveCharacterVisual(player, &player->Object);
    EXPECT_EQ(Count("MoveHead"), 0);
}

TEST_F(CharacterVisualsTest, StoneBurstRunsDownAndStopsAtZero)
{
    CHARACTER* c = Shown(3, 900);
    c->AppearTime = 1.5f;
    c->Object.Light[0] = 0.2f;
    MoveCharacterVisual(c, &c->Object);
    EXPECT_FLOAT_EQ(c->AppearTime, 0.5f);
    EXPECT_EQ(c->Object.Light[0], 1.0f);
    MoveCharacterVisual(c, &c->Object);
    EXPECT_FLOAT_EQ(c->AppearTime, -0.5f);
    MoveCharacterVisual(c, &c->Object);
    EXPECT_EQ(c->AppearTime, 0.0f);
    for (const auto& effect : Calls("CreateEffect"))
        EXPECT_TRUE(effect.args[0] == 236.0 || effect.args[0] == 237.0);
}

TEST_F(CharacterVisualsTest, PerFrameUpdateRunsTheVisualUpkeep)
{
    auto& steps = Engine::Object::GetCharacterUpdateSteps();
    bool inView = false;
    steps.viewTest = [&inView](float, float, float) { return inView; };
    CHARACTER* c = Make(3, 900);
    MoveCharacterClient(c);
    EXPECT_EQ(Count("RunWaitingSpawnEffects"), 0);
    inView = true;
    ClearAnimationCallLog();
    MoveCharacterClient(c);
    EXPECT_EQ(Count("RunWaitingSpawnEffects"), 1);
    EXPECT_EQ(Count("MapMonsterVisuals"), 1);
}

}  // namespace
}  // namespace AnimationTest
