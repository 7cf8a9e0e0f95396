#include "Engine/Object/CharacterDrawing/LinkedPartEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "CharacterDrawingFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "EffectPoolProbe.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ItemObjects.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace {

using CharacterDrawingTest::CaseName;
using CharacterDrawingTest::CharacterDrawingFixture;
using CharacterDrawingTest::ClearEffectPools;
using CharacterDrawingTest::LiveParticles;
using CharacterDrawingTest::QueuedSprites;
using CharacterDrawingTest::RandReplay;
using CharacterDrawingTest::Requests;
using Render::EffectPools::RequestKind;

constexpr int kPartBones = 64;
constexpr float kOrigin[3] = {1000.0f, 2000.0f, 300.0f};

// Bone k of the test part stands at (10 k, 0, 0) in the part's frame, so that
// bone k + (x, y, z) lands at the origin plus (10 k + x, y, z).
class LinkedPartEffectsTest : public CharacterDrawingFixture {
protected:
    LinkedPartEffectsTest()
    {
        ClearEffectPools();
        Engine::Object::ResetLinkedPartEffectsForTests();
        Engine::Object::WorldObjects::ResetItemObjectsForTests();
        for (int k = 0; k < kPartBones; ++k) {
            std::memset(m_bones[k], 0, sizeof m_bones[k]);
            m_bones[k][0][0] = m_bones[k][1][1] = m_bones[k][2][2] = 1.0f;
            m_bones[k][0][3] = 10.0f * static_cast<float>(k);
        }
        m_c = Make(2, kPlayerModelType, 1);
        m_c->Object.Light[0] = m_c->Object.Light[1] = m_c->Object.Light[2] = 0.5f;
    }
    ~LinkedPartEffectsTest() override
    {
        for (int model : m_models) {
            Models[model].NumBones = 0;
            Models[model].Scale = 0.0f;
        }
        ClearEffectPools();
        Engine::Object::ResetLinkedPartEffectsForTests();
        Engine::Object::WorldObjects::ResetItemObjectsForTests();
        gMapManager.WorldActive = 0;
    }

    OBJECT* Spawn(int model, int bones = kPartBones)
    {
        BMD& b = Models[model];
        b.NumBones = static_cast<std::int16_t>(bones);
        b.Scale = 1.0f;
        std::memcpy(b.Origin, kOrigin, sizeof b.Origin);
        m_models.insert(model);
        OBJECT* part = ItemObjectOf(model);
        part->Type = model;
        const float offset[3] = {};
        SpawnLinkedPartEffects(m_c, model, part, m_bones, offset);
        return part;
    }

    static void ExpectAt(const float* p, int bone, float x, float y, float z)
    {
        EXPECT_NEAR(p[0], kOrigin[0] + 10.0f * static_cast<float>(bone) + x, 1e-3f);
        EXPECT_NEAR(p[1], kOrigin[1] + y, 1e-3f);
        EXPECT_NEAR(p[2], kOrigin[2] + z, 1e-3f);
    }

    CHARACTER* m_c = nullptr;
    float m_bones[kPartBones][3][4];
    std::set<int> m_models;
};

// --- Structure of the rows: what each makes in one frame at 25 fps. ---

struct RowCase {
    const char* name;
    int model;
    int sprites;
    int particles;
    int effects;
    int joints;
};

class LinkedPartRowTest : public LinkedPartEffectsTest, public testing::WithParamInterface<RowCase> {};

TEST_P(LinkedPartRowTest, MakesTheRowsCreations)
{
    const RowCase& row = GetParam();
    Spawn(row.model);
    EXPECT_EQ(static_cast<int>(QueuedSprites().size()), row.sprites);
    EXPECT_EQ(static_cast<int>(LiveParticles().size()), row.particles);
    EXPECT_EQ(static_cast<int>(Requests(RequestKind::CreateEffect).size()), row.effects);
    EXPECT_EQ(static_cast<int>(Requests(RequestKind::CreateJoint).size()), row.joints);
}

// Rows whose counts do not hang on a random draw (at 25 fps every chance of
// one in one holds).
INSTANTIATE_TEST_SUITE_P(Rows, LinkedPartRowTest,
                         testing::Values(RowCase{"PartModel557", 557, 3, 0, 0, 0},
                                         RowCase{"Marks627", 627, 16, 0, 0, 0},
                                         RowCase{"Sword1226", 1226, 4, 0, 0, 0},
                                         RowCase{"Sword1228", 1228, 2, 0, 0, 0},
                                         RowCase{"Sword1229", 1229, 7, 0, 0, 0},
                                         RowCase{"Sword1230", 1230, 5, 0, 0, 0},
                                         RowCase{"Sword1231", 1231, 9, 0, 0, 0},
                                         RowCase{"Sword1232", 1232, 13, 0, 0, 0},
                                         RowCase{"Sword1234", 1234, 14, 0, 0, 1},
                                         RowCase{"Mace2237", 2237, 2, 0, 0, 0},
                                         RowCase{"Mace2238", 2238, 4, 0, 0, 0},
                                         RowCase{"Mace2239", 2239, 5, 0, 0, 0},
                                         RowCase{"Mace2240", 2240, 5, 0, 0, 0},
                                         RowCase{"Mace2241", 2241, 7, 0, 0, 0},
                                         RowCase{"Mace2242", 2242, 3, 0, 0, 0},
                                         RowCase{"Mace2244", 2244, 5, 0, 0, 0},
                                         RowCase{"Mace2245", 2245, 4, 0, 0, 0},
                                         RowCase{"Mace2247", 2247, 6, 0, 0, 0},
                                         RowCase{"Spear2752", 2752, 8, 0, 0, 0},
                                         RowCase{"Spear2753", 2753, 5, 0, 0, 0},
                                         RowCase{"Bow3258", 3258, 2, 0, 0, 0},
                                         RowCase{"Bow3260", 3260, 6, 0, 0, 0},
                                         RowCase{"Bow3271", 3271, 10, 0, 0, 0},
                                         RowCase{"Bow3273", 3273, 10, 0, 0, 0},
                                         RowCase{"Bow3274InTheField", 3274, 5, 0, 0, 0},
                                         RowCase{"Bow3277", 3277, 43, 0, 0, 0},
                                         RowCase{"Staff3777", 3777, 9, 0, 0, 0},
                                         RowCase{"Staff3778", 3778, 10, 1, 0, 1},
                                         RowCase{"Staff3779", 3779, 17, 0, 0, 0},
                                         RowCase{"Staff3796", 3796, 10, 0, 0, 1},
                                         RowCase{"Staff3797", 3797, 10, 1, 0, 1},
                                         RowCase{"Staff3798", 3798, 10, 0, 0, 0},
                                         RowCase{"Staff3799", 3799, 24, 0, 1, 0},
                                         RowCase{"Staff3800", 3800, 9, 0, 0, 0},
                                         RowCase{"Shield4293", 4293, 2, 0, 0, 0},
                                         RowCase{"Shield4295", 4295, 10, 0, 0, 0},
                                         RowCase{"Shield4296", 4296, 1, 1, 0, 0},
                                         RowCase{"Shield4298", 4298, 6, 0, 0, 0},
                                         RowCase{"Shield4299", 4299, 10, 0, 0, 0},
                                         RowCase{"NoRow1235", 1235, 0, 0, 0, 0},
                                         RowCase{"NoRow4294", 4294, 0, 0, 0, 0}),
                         CaseName{});

// --- The random draws, in the rows' order. ---

TEST_F(LinkedPartEffectsTest, FlickerIsOneDrawThenTheRowsDrawsFollow)
{
    RandReplay replay;
    Spawn(1229);
    replay.Rewind();
    const int flicker = replay.R(30);
    (void)flicker;
    const float a = static_cast<float>(replay.R(60)) / 20.0f - 1.5f;
    const float s = 1.5f + static_cast<float>(replay.R(30)) / 20.0f;
    EXPECT_TRUE(replay.EndsWhereTheCallEnded()) << "the flicker and the two draws of the row, nothing more";

    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 7u);
    ExpectAt(sprites[0].position, 4, 0.0f, a, a);
    EXPECT_FLOAT_EQ(sprites[0].scale, s);
    EXPECT_FLOAT_EQ(sprites[1].scale, s - 0.4f);
    EXPECT_EQ(sprites[2].type, 32002);
    ExpectAt(sprites[3].position, 4, 30.0f, 0.0f, 0.0f);
    ExpectAt(sprites[6].position, 8, 0.0f, 0.0f, 0.0f);
    for (const auto& sprite : sprites)
        EXPECT_EQ(sprite.owner, &m_c->Object) << "sprites belong to the carrier";
}

TEST_F(LinkedPartEffectsTest, FlickerScalesTheLightOfTheRow)
{
    RandReplay replay;
    Spawn(2752);
    replay.Rewind();
    const float l = static_cast<float>(replay.R(30) + 70) * 0.005f;
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    EXPECT_GE(l, 0.35f);
    EXPECT_LE(l, 0.495f);
    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        ExpectAt(sprites[k].position, k + 1, 0.0f, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(sprites[k].light[0], 0.2f * l);
        EXPECT_FLOAT_EQ(sprites[k].light[2], 0.8f * l);
    }
}

TEST_F(LinkedPartEffectsTest, ThreeSpotsDrawTheirOffsetsAndScalesInOrder)
{
    RandReplay replay;
    Spawn(2244);
    replay.Rewind();
    (void)replay.R(30);
    const float a = static_cast<float>(replay.R(60)) / 20.0f - 1.5f;
    const float s1 = static_cast<float>(replay.R(10)) / 20.0f + 1.4f;
    const float b = static_cast<float>(replay.R(60)) / 20.0f - 1.5f;
    const float s2 = static_cast<float>(replay.R(10)) / 20.0f + 1.0f;
    const float d = static_cast<float>(replay.R(40)) / 20.0f - 1.0f;
    const float s3 = static_cast<float>(replay.R(8)) / 20.0f + 0.4f;
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 5u);
    ExpectAt(sprites[0].position, 0, 0.0f, a - 100.0f, a);
    EXPECT_FLOAT_EQ(sprites[0].scale, s1);
    EXPECT_FLOAT_EQ(sprites[1].rotation, 20.0f);
    ExpectAt(sprites[2].position, 0, 0.0f, b - 100.0f, b);
    EXPECT_FLOAT_EQ(sprites[2].scale, s2 + 0.3f);
    ExpectAt(sprites[3].position, 0, 0.0f, d + 100.0f, d);
    EXPECT_FLOAT_EQ(sprites[4].scale, s3 - 0.2f);
    EXPECT_FLOAT_EQ(sprites[4].rotation, 90.0f);
}

TEST_F(LinkedPartEffectsTest, SparkleDrawsItsRotationOnlyWhenItShines)
{
    RandReplay replay;
    Spawn(1225);
    replay.Rewind();
    (void)replay.R(30);
    std::vector<int> expectedTypes;
    std::vector<float> rotations;
    for (int k = 2; k <= 8; ++k) {
        if (replay.R(3) == 0) {
            expectedTypes.push_back(32114);
            rotations.push_back(static_cast<float>(replay.R(360)));
        }
        expectedTypes.push_back(32002);
    }
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), expectedTypes.size());
    std::size_t r = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i].type, expectedTypes[i]) << i;
        if (sprites[i].type == 32114)
            EXPECT_FLOAT_EQ(sprites[i].rotation, rotations[r++]);
    }
}

TEST_F(LinkedPartEffectsTest, LightningSwordKeepsItsTextureChoiceInTheTemplate)
{
    // The first 100 ms of a world-time second pick the texture and drifts.
    WorldTime = 20050.0;
    RandReplay replay;
    OBJECT* part = Spawn(2247);
    replay.Rewind();
    (void)replay.R(30);
    const int stateValue = replay.R(100);
    float drift1[3];
    float drift3[3];
    for (float& v : drift1)
        v = static_cast<float>(replay.R(10) - 5);
    for (float& v : drift3)
        v = static_cast<float>(replay.R(10) - 5) * 1.2f;
    const float firstScale = static_cast<float>(replay.R(10)) / 10.0f + 1.0f;
    const float firstTurn = static_cast<float>(replay.R(380));
    const float boltScale = static_cast<float>(replay.R(11) - 20) / 100.0f + 0.5f;
    (void)replay.R(10);
    (void)replay.R(380);
    (void)replay.R(11);
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    EXPECT_EQ(part->StateValue, stateValue);
    EXPECT_FLOAT_EQ(Engine::Object::EyePoint(*part, 3)[2], drift3[2]);

    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 6u);
    const int bolt = 32387 + (stateValue / 10) % 3;
    EXPECT_FLOAT_EQ(sprites[0].scale, firstScale);
    EXPECT_EQ(sprites[2].type, bolt);
    EXPECT_EQ(sprites[5].type, bolt);
    EXPECT_FLOAT_EQ(sprites[2].rotation, firstTurn);
    EXPECT_LT(sprites[2].rotation, 380.0f);
    EXPECT_FLOAT_EQ(sprites[2].scale, boltScale);
    ExpectAt(sprites[2].position, 3, drift1[0], drift1[1], drift1[2]);

    // Later in the second the template keeps its choice without new draws.
    ClearEffectPools();
    WorldTime = 20500.0;
    RandReplay later;
    Spawn(2247);
    later.Rewind();
    for (int n : {30, 10, 380, 11, 10, 380, 11})
        (void)later.R(n);
    EXPECT_TRUE(later.EndsWhereTheCallEnded());
    EXPECT_EQ(part->StateValue, stateValue);
}

// --- Frame-rate scaled chances: the rate per second stays the same. ---

struct RateCase {
    const char* name;
    float frameFactor;  // 1 at 25 fps, 0.25 at 100 fps
    int frames;
    int minimum;
    int maximum;
};

class LinkedPartRateTest : public LinkedPartEffectsTest, public testing::WithParamInterface<RateCase> {};

TEST_P(LinkedPartRateTest, ChanceOfOneInOneHoldsByTheFrameFactor)
{
    const RateCase& rate = GetParam();
    FPS_ANIMATION_FACTOR = rate.frameFactor;
    int particles = 0;
    int joints = 0;
    int sprites = 0;
    for (int frame = 0; frame < rate.frames; ++frame) {
        ClearEffectPools();
        Spawn(3797);
        particles += static_cast<int>(LiveParticles().size());
        joints += static_cast<int>(Requests(RequestKind::CreateJoint).size());
        sprites += static_cast<int>(QueuedSprites().size());
    }
    EXPECT_GE(particles, rate.minimum);
    EXPECT_LE(particles, rate.maximum);
    EXPECT_EQ(joints, particles) << "the particle and the joint share one chance";
    EXPECT_EQ(sprites, 10 * rate.frames) << "the sprites come every frame";
}

// 100 frames at 25 fps are four seconds; 400 frames at 100 fps as well.
INSTANTIATE_TEST_SUITE_P(Rates, LinkedPartRateTest,
                         testing::Values(RateCase{"At25Fps", 1.0f, 100, 100, 100},
                                         RateCase{"At100Fps", 0.25f, 400, 70, 130}),
                         CaseName{});

TEST_F(LinkedPartEffectsTest, RandDrawsDoNotDependOnTheFrameRate)
{
    // Chances use an engine of their own: a row draws the same legacy numbers
    // at any frame rate.
    for (float factor : {1.0f, 0.25f}) {
        FPS_ANIMATION_FACTOR = factor;
        ClearEffectPools();
        RandReplay replay;
        Spawn(3797);
        replay.Rewind();
        (void)replay.R(30);
        (void)replay.R(15);
        EXPECT_TRUE(replay.EndsWhereTheCallEnded()) << factor;
    }
}

// --- Edge cases. ---

TEST_F(LinkedPartEffectsTest, SilentItemsDrawOnceAndLeaveTheStunSkull)
{
    for (int model : {7892, 7399, 7480, 7485}) {
        ClearEffectPools();
        m_c->Object.Buff.RegisterBuff(61);
        OBJECT* part = ItemObjectOf(model);
        part->Buff.RegisterBuff(61);
        RandReplay replay;
        Spawn(model);
        replay.Rewind();
        (void)replay.R(1);
        EXPECT_TRUE(replay.EndsWhereTheCallEnded()) << model;
        EXPECT_TRUE(QueuedSprites().empty()) << model;
        EXPECT_TRUE(Render::EffectPools::EffectRequests().empty()) << model;
    }
}

TEST_F(LinkedPartEffectsTest, ModelWithoutRowStillDrawsTheFlicker)
{
    RandReplay replay;
    Spawn(3261);
    replay.Rewind();
    (void)replay.R(30);
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    EXPECT_TRUE(QueuedSprites().empty());
}

TEST_F(LinkedPartEffectsTest, PoseIsLentForTheCallOnly)
{
    OBJECT* part = ItemObjectOf(1229);
    float own[1][3][4] = {};
    part->BoneTransform = own;
    bool sawBones = false;
    Engine::Object::GetCharacterEffectServices().spawnPartObjectEffect =
        [&](BMD*, OBJECT& o, int, const float (*)[3][4]) { sawBones = o.BoneTransform == m_bones; };
    Spawn(1229);
    EXPECT_TRUE(sawBones) << "effects that look bones up through the part find the part's pose";
    EXPECT_EQ(part->BoneTransform, own);
}

struct LightningCase {
    const char* name;
    int action;
    int world;
    bool rezo;
    bool expected;
};

class SwordLightningTest : public LinkedPartEffectsTest, public testing::WithParamInterface<LightningCase> {};

TEST_P(SwordLightningTest, StrikesOnlyInTheStrikeAction)
{
    const LightningCase& row = GetParam();
    m_c->Object.CurrentAction = static_cast<std::uint16_t>(row.action);
    gMapManager.WorldActive = row.world;
    Engine::Object::GetCharacterEffectServices().rezoScene = [rezo = row.rezo] { return rezo; };
    // A chance of one in two: 40 frames make sure it held at least once.
    int joints = 0;
    int particles = 0;
    for (int frame = 0; frame < 40; ++frame) {
        ClearEffectPools();
        Spawn(1227);
        joints += static_cast<int>(Requests(RequestKind::CreateJoint).size());
        particles += static_cast<int>(LiveParticles().size());
    }
    EXPECT_EQ(joints > 0, row.expected);
    EXPECT_EQ(joints % 4, 0) << "four joints a strike";
    EXPECT_EQ(particles, joints);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwordLightningTest,
                         testing::Values(LightningCase{"Strike", 144, 0, false, true},
                                         LightningCase{"OtherAction", 143, 0, false, false},
                                         LightningCase{"World10", 144, 10, false, false},
                                         LightningCase{"RezoScene", 144, 0, true, false}),
                         CaseName{});

TEST_F(LinkedPartEffectsTest, SharedDropClimbsThenRestartsOnANewBone)
{
    // From a fresh start the drop runs on bone 0 and climbs 1.5 a call.
    for (int call = 1; call <= 14; ++call) {
        ClearEffectPools();
        Spawn(1231);
        const auto sprites = QueuedSprites();
        ASSERT_EQ(sprites.size(), 9u);
        ExpectAt(sprites[2].position, 0, 0.0f, 1.5f * static_cast<float>(call), 0.0f);
    }
    // The call after it reached 21 restarts at height 0 on a bone 2 to 6.
    ClearEffectPools();
    RandReplay replay;
    Spawn(1231);
    replay.Rewind();
    (void)replay.R(30);
    (void)replay.R(30);
    const int bone = replay.R(5) + 2;
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    ExpectAt(QueuedSprites()[2].position, bone, 0.0f, 0.0f, 0.0f);
}

TEST_F(LinkedPartEffectsTest, BowLightsVanishInTheSafeZone)
{
    m_c->SafeZone = 1;
    Spawn(3274);
    EXPECT_EQ(QueuedSprites().size(), 2u);
}

TEST_F(LinkedPartEffectsTest, FeatherBowSkipsBoneOneAndDropsFeathersInItsFrames)
{
    RandReplay replay;
    m_c->Object.AnimationFrame = 4.75f;
    Spawn(3277);
    replay.Rewind();
    (void)replay.R(30);
    const int n = replay.R(3);
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 43u);
    ExpectAt(sprites[0].position, 0, 0.0f, 0.0f, 0.0f);
    ExpectAt(sprites[1].position, 2, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(sprites[1].owner, ItemObjectOf(3277)) << "owned by the bow";
    const auto feathers = Requests(RequestKind::CreateEffect);
    ASSERT_EQ(static_cast<int>(feathers.size()), 4 * n);
    for (std::size_t i = 0; i < feathers.size(); ++i) {
        EXPECT_EQ(feathers[i].type, 300);
        EXPECT_EQ(feathers[i].subType, static_cast<int>(i % 2));
    }
}

TEST_F(LinkedPartEffectsTest, ShortModelSkipsMissingBonesButKeepsItsDraws)
{
    RandReplay replay;
    Spawn(3277, 5);
    replay.Rewind();
    (void)replay.R(30);
    (void)replay.R(3);
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    EXPECT_EQ(QueuedSprites().size(), 4u) << "bones 0, 2, 3 and 4";
}

TEST_F(LinkedPartEffectsTest, StaffPulseStartsFreshAndFades)
{
    OBJECT* part = Spawn(3798);
    EXPECT_FLOAT_EQ(part->BouncePhase, 0.15f) << "a fresh template resets at once";
    EXPECT_FLOAT_EQ(Engine::Object::EyePoint(*part, 1)[0], 0.7f);
    // From 0.5 on, the colour fades by 0.95 a reference frame.
    part->BouncePhase = 0.6f;
    ClearEffectPools();
    Spawn(3798);
    EXPECT_FLOAT_EQ(part->BouncePhase, 0.61f);
    EXPECT_NEAR(Engine::Object::EyePoint(*part, 1)[0], 0.7f * 0.95f, 1e-5f);
    const auto sprites = QueuedSprites();
    EXPECT_FLOAT_EQ(sprites[4].scale, 0.61f);
    EXPECT_NEAR(sprites[4].light[0], 0.7f * 0.95f, 1e-5f);
}

TEST_F(LinkedPartEffectsTest, EnergyStaffAnchorsItsJointOnTheCarrier)
{
    Spawn(3797);
    const auto joints = Requests(RequestKind::CreateJoint);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0].type, 32223);
    EXPECT_EQ(joints[0].subType, 17);
    EXPECT_EQ(joints[0].owner, &m_c->Object);
    ExpectAt(m_c->Object.EyeLeft, 5, 0.0f, 0.0f, 0.0f);
}

TEST_F(LinkedPartEffectsTest, BoneAndEyeLightsSitOnTheBodyBones)
{
    CHARACTER* monster = Make(4, CharacterDrawingTest::kMonsterModel, 2);
    BMD& body = Models[CharacterDrawingTest::kMonsterModel];
    body.NumBones = kPartBones;
    body.Scale = 1.0f;
    std::memcpy(body.Origin, kOrigin, sizeof body.Origin);
    m_models.insert(CharacterDrawingTest::kMonsterModel);
    monster->Object.BoneTransform = m_bones;

    SpawnBoneLight(&monster->Object, 32048, 4.0f, 9, 0.0f, 0.0f, 5.0f);
    SpawnEyeLights(&monster->Object, 22, 23, 2.0f);
    SpawnBoneLight(&monster->Object, 32048, 4.0f, kPartBones, 0.0f, 0.0f, 0.0f);
    monster->Object.BoneTransform = nullptr;

    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 3u) << "a bone the model lacks makes nothing";
    ExpectAt(sprites[0].position, 9, 0.0f, 0.0f, 5.0f);
    EXPECT_EQ(sprites[0].owner, &monster->Object);
    const float h = static_cast<float>(std::sin(0.002 * WorldTime)) * 0.3f + 0.7f;
    EXPECT_FLOAT_EQ(sprites[0].light[1], 0.6f * h);
    ExpectAt(sprites[1].position, 22, 5.0f, 0.0f, 0.0f);
    ExpectAt(sprites[2].position, 23, -5.0f, 0.0f, 0.0f);
    EXPECT_EQ(sprites[2].owner, nullptr);
    ExpectAt(monster->Object.EyeLeft, 23, -5.0f, 0.0f, 0.0f);
}

}  // namespace
