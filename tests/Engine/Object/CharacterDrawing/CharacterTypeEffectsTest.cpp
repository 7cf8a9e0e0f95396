#include "Engine/Object/CharacterDrawing/CharacterTypeEffects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "CharacterDrawingFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "EffectPoolProbe.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/PartyList.h"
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
using Engine::Object::GetCharacterEffectServices;
using Render::EffectPools::RequestKind;

constexpr int kBodyBones = 80;
constexpr float kOrigin[3] = {3000.0f, 4000.0f, 100.0f};
constexpr int kRightBone = 33;
constexpr int kLeftBone = 42;

// Bone k of every test body stands at (10 k, 0, 0) from the model's origin.
class CharacterTypeEffectsTest : public CharacterDrawingFixture {
protected:
    CharacterTypeEffectsTest()
    {
        ClearEffectPools();
        for (int k = 0; k < kBodyBones; ++k) {
            std::memset(m_bones[k], 0, sizeof m_bones[k]);
            m_bones[k][0][0] = m_bones[k][1][1] = m_bones[k][2][2] = 1.0f;
            m_bones[k][0][3] = 10.0f * static_cast<float>(k);
        }
        PartyNumber = 0;
    }
    ~CharacterTypeEffectsTest() override
    {
        for (int type : m_types) {
            Models[type].NumBones = 0;
            Models[type].Bones = nullptr;
        }
        for (int i = 0; i < kMaxCharactersClient; ++i)
            CharactersClient[i].Object.BoneTransform = nullptr;
        ClearEffectPools();
        PartyNumber = 0;
        REFERENCE_FRAME_STEP = 0;
    }

    CHARACTER* Body(int slot, int type, int kind)
    {
        BMD& b = Models[type];
        b.NumBones = kBodyBones;
        b.Scale = 1.0f;
        std::memcpy(b.Origin, kOrigin, sizeof b.Origin);
        m_types.insert(type);
        CHARACTER* c = Make(slot, type, kind);
        c->Object.BoneTransform = m_bones;
        return c;
    }

    CHARACTER* Player(int slot = 2)
    {
        CHARACTER* c = Body(slot, kPlayerModelType, 1);
        c->Weapons[0].LinkBone = kRightBone;
        c->Weapons[1].LinkBone = kLeftBone;
        return c;
    }

    static int Run(CHARACTER* c)
    {
        return UpdateCharacterTypeEffects(c, &c->Object, &Models[c->Object.Type]);
    }

    static void ExpectAt(const float* p, int bone, float x, float y, float z)
    {
        EXPECT_NEAR(p[0], kOrigin[0] + 10.0f * static_cast<float>(bone) + x, 1e-3f);
        EXPECT_NEAR(p[1], kOrigin[1] + y, 1e-3f);
        EXPECT_NEAR(p[2], kOrigin[2] + z, 1e-3f);
    }

    static std::vector<int> SpriteTypes()
    {
        std::vector<int> types;
        for (const auto& s : QueuedSprites())
            types.push_back(s.type);
        return types;
    }

    float m_bones[kBodyBones][3][4];
    std::set<int> m_types;
};

// --- Monster bodies. ---

struct MonsterCase {
    const char* name;
    int type;
    int level;
    int handled;
    int sprites;
};

class MonsterTypeTest : public CharacterTypeEffectsTest, public testing::WithParamInterface<MonsterCase> {};

TEST_P(MonsterTypeTest, GlowsFromItsBones)
{
    const MonsterCase& row = GetParam();
    CHARACTER* c = Body(3, row.type, 2);
    c->Level = static_cast<std::uint16_t>(row.level);
    EXPECT_EQ(Run(c), row.handled);
    EXPECT_EQ(static_cast<int>(QueuedSprites().size()), row.sprites);
}

INSTANTIATE_TEST_SUITE_P(Types, MonsterTypeTest,
                         testing::Values(MonsterCase{"BullFighterAtLevel1", 680, 1, 1, 2},
                                         MonsterCase{"BullFighterOtherLevelsDark", 680, 0, 1, 0},
                                         MonsterCase{"DeathCow", 710, 0, 1, 2},
                                         MonsterCase{"Crust", 732, 0, 1, 2},
                                         MonsterCase{"Bahamut", 713, 0, 1, 2},
                                         MonsterCase{"Vepar", 714, 0, 1, 6},
                                         MonsterCase{"Lizard", 716, 0, 1, 10},
                                         MonsterCase{"Hydra", 717, 0, 1, 2},
                                         MonsterCase{"Type1094", 1094, 0, 1, 1},
                                         MonsterCase{"Type1120", 1120, 0, 1, 1},
                                         MonsterCase{"Type1095", 1095, 0, 1, 2},
                                         MonsterCase{"Type1155", 1155, 0, 1, 4},
                                         MonsterCase{"Type1167", 1167, 0, 1, 1},
                                         MonsterCase{"Type1168", 1168, 0, 1, 2},
                                         MonsterCase{"OtherTypeNotHandled", CharacterDrawingTest::kMonsterModel, 0, 0,
                                                     0}),
                         CaseName{});

TEST_F(CharacterTypeEffectsTest, VeparLightsAlternateItsTwoBones)
{
    CHARACTER* c = Body(3, 714, 2);
    ASSERT_EQ(Run(c), 1);
    EXPECT_EQ(SpriteTypes(), (std::vector<int>{32066, 32066, 32048, 32048, 32115, 32115}));
    const auto sprites = QueuedSprites();
    ExpectAt(sprites[0].position, 30, 0.0f, 0.0f, -5.0f);
    ExpectAt(sprites[1].position, 39, 0.0f, 0.0f, -5.0f);
    EXPECT_FLOAT_EQ(sprites[2].scale, 4.0f);
}

TEST_F(CharacterTypeEffectsTest, ShadowSkipsItsLimbsAndDummyBones)
{
    std::vector<Bone_t> bones(kBodyBones);
    bones[3].Dummy = true;
    CHARACTER* c = Body(3, 708, 2);
    Models[708].Bones = bones.data();
    c->Level = 0;
    ASSERT_EQ(Run(c), 1);
    auto sprites = QueuedSprites();
    // 80 bones less 15-20, 27-32 and the dummy bone 3.
    ASSERT_EQ(sprites.size(), 67u);
    for (const auto& s : sprites) {
        EXPECT_EQ(s.type, 32114);
        EXPECT_EQ(s.subType, 1) << "white glints at level 0";
        const int bone = static_cast<int>((s.position[0] - kOrigin[0]) / 10.0f + 0.5f);
        EXPECT_FALSE(bone == 3 || (bone >= 15 && bone <= 20) || (bone >= 27 && bone <= 32)) << bone;
    }
    ClearEffectPools();
    c->Level = 5;
    c->Object.CurrentAction = 3;
    ASSERT_EQ(Run(c), 1);
    sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 67u);
    EXPECT_EQ(sprites[0].type, 32141);
    EXPECT_FLOAT_EQ(sprites[0].light[1], 0.7f);
    EXPECT_LE(LiveParticles().size(), 67u) << "at most one energy particle a bone";
}

// --- The player body. ---

TEST_F(CharacterTypeEffectsTest, AuraSparklesOnlyInAStandingAction)
{
    CHARACTER* c = Player();
    c->AuraFlag = 1;
    c->AuraTime = 99.0f;
    REFERENCE_FRAME_STEP = 1;
    c->Object.CurrentAction = 20;  // walking
    ASSERT_EQ(Run(c), 1);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateEffect, 32002), 0);
    EXPECT_FLOAT_EQ(c->AuraTime, 100.0f);
    Run(c);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateEffect, 32002), 0)
        << "reaching 100 while walking does not sparkle";
    EXPECT_FLOAT_EQ(c->AuraTime, 101.0f);

    c->Object.CurrentAction = 1;  // standing
    Run(c);
    const auto effects = Requests(RequestKind::CreateEffect);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].type, 32002);
    EXPECT_EQ(effects[0].subType, 3);
    EXPECT_FLOAT_EQ(c->AuraTime, 1.0f) << "reset, then this frame's step";
}

struct SetCase {
    const char* name;
    int cls;
    bool invisible;
    float offsetX;  // expected offset of the weapon sparkle from its bone
    float offsetY;
    int sparkles;
};

class FullSetSparkleTest : public CharacterTypeEffectsTest, public testing::WithParamInterface<SetCase> {};

TEST_P(FullSetSparkleTest, SitsOnTheWeaponBones)
{
    const SetCase& row = GetParam();
    CHARACTER* c = Player();
    c->Class = static_cast<std::uint8_t>(row.cls);
    if (row.invisible)
        c->Object.Buff.RegisterBuff(18);
    GetCharacterEffectServices().checkFullSet = [](CHARACTER&) { return 9; };
    GetCharacterEffectServices().partObjectColor = [](int, float, float, float* out, bool) {
        out[0] = 0.25f;
        out[1] = 0.5f;
        out[2] = 0.75f;
    };
    ASSERT_EQ(Run(c), 1);
    const auto sprites = QueuedSprites();
    ASSERT_EQ(static_cast<int>(sprites.size()), row.sparkles);
    if (row.sparkles == 0)
        return;
    const int bones[6] = {kRightBone, kRightBone - 6, kRightBone - 7, kLeftBone, kLeftBone - 6, kLeftBone - 7};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sprites[i].type, 32002);
        EXPECT_FLOAT_EQ(sprites[i].scale, 1.3f);
        EXPECT_FLOAT_EQ(sprites[i].light[2], 0.75f);
        ExpectAt(sprites[i].position, bones[i], row.offsetX, row.offsetY, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, FullSetSparkleTest,
                         testing::Values(SetCase{"OrdinaryClass", 4, false, 0.0f, 0.0f, 6},
                                         SetCase{"Class8IsOffset", 8, false, -4.0f, 11.0f, 6},
                                         SetCase{"InvisibleHasNone", 8, true, 0.0f, 0.0f, 0}),
                         CaseName{});

TEST_F(CharacterTypeEffectsTest, NoFullSetWithoutShadowOrBelowRenderLevel2)
{
    CHARACTER* c = Player();
    GetCharacterEffectServices().checkFullSet = [](CHARACTER&) { return 9; };
    c->NoShadow = 1;
    Run(c);
    EXPECT_TRUE(QueuedSprites().empty());
    c->NoShadow = 0;
    GetCharacterEffectServices().effectiveRenderLevel = [] { return 1; };
    Run(c);
    EXPECT_TRUE(QueuedSprites().empty());
}

struct BootsCase {
    const char* name;
    int boots;
    int setLevel;
    int trailParticles;  // per frame at 25 fps
    int glowSprites;
};

class BootsTrailTest : public CharacterTypeEffectsTest, public testing::WithParamInterface<BootsCase> {};

TEST_P(BootsTrailTest, FollowsTheSetLevel)
{
    const BootsCase& row = GetParam();
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(18);  // keeps the weapon sparkle out of the count
    c->BodyParts[BODYPART_BOOTS].Type = row.boots;
    const float light[3] = {0.3f, 0.2f, 0.1f};
    std::memcpy(c->Object.Light, light, sizeof light);
    GetCharacterEffectServices().checkFullSet = [level = row.setLevel](CHARACTER&) { return level; };
    ASSERT_EQ(Run(c), 1);

    int trail = 0;
    for (const PARTICLE& p : LiveParticles())
        if (p.Type == 32287) {
            ++trail;
            EXPECT_EQ(p.SubType, 3);
        }
    EXPECT_EQ(trail, row.trailParticles);
    int glow = 0;
    for (const auto& s : QueuedSprites())
        glow += s.type == 32119 || s.type == 32374 ? 1 : 0;
    EXPECT_EQ(glow, row.glowSprites);
    EXPECT_FLOAT_EQ(c->Object.Light[0], 0.3f) << "the light is restored after the set looks";
    EXPECT_FLOAT_EQ(c->Object.Light[2], 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Boots, BootsTrailTest,
                         testing::Values(BootsCase{"TrailBootsBelow10EndThePass", 6867, 9, 0, 0},
                                         BootsCase{"TrailAt13AlwaysAt25Fps", 6868, 13, 3, 0},
                                         BootsCase{"Level15GlowsBothSides", 6881, 15, 3, 4},
                                         BootsCase{"OtherBootsAt15StillGlow", 5530, 15, 0, 4}),
                         CaseName{});

TEST_F(CharacterTypeEffectsTest, TrailParticlesTakeTheBootsColour)
{
    CHARACTER* c = Player();
    c->BodyParts[BODYPART_BOOTS].Type = 6870;
    GetCharacterEffectServices().checkFullSet = [](CHARACTER&) { return 14; };
    Run(c);
    std::vector<PARTICLE> trail;
    for (const PARTICLE& p : LiveParticles())
        if (p.Type == 32287)
            trail.push_back(p);
    ASSERT_EQ(trail.size(), 3u);
    EXPECT_FLOAT_EQ(trail[0].Light[0], 0.5f);
    EXPECT_FLOAT_EQ(trail[0].Light[1], 0.24f);
    ExpectAt(trail[0].Position, 0, 0.0f, -20.0f, 50.0f);
    ExpectAt(trail[1].Position, 0, 0.0f, 0.0f, 70.0f);
    ExpectAt(trail[2].Position, 0, 0.0f, 20.0f, 50.0f);
}

TEST_F(CharacterTypeEffectsTest, Level15GlowKeepsItsAnchorsAndJoints)
{
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(18);
    GetCharacterEffectServices().checkFullSet = [](CHARACTER&) { return 15; };
    Run(c);
    ExpectAt(c->Object.ExtraPosition1, 20, 13.0f, 10.0f, 3.0f);
    ExpectAt(c->Object.ExtraPosition2, 20, 13.0f, 10.0f, -3.0f);
    std::vector<int> subTypes;
    for (const auto& j : Requests(RequestKind::CreateJoint))
        if (j.type == 32223)
            subTypes.push_back(j.subType);
    EXPECT_EQ(subTypes, (std::vector<int>{55, 56}));
    // Below render level 4 the glow stays off.
    ClearEffectPools();
    GetCharacterEffectServices().effectiveRenderLevel = [] { return 3; };
    Run(c);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateJoint, 32223), 0);
}

TEST_F(CharacterTypeEffectsTest, SetLevel9MakesNoSparksAtAnyRate)
{
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(18);
    GetCharacterEffectServices().checkFullSet = [](CHARACTER&) { return 9; };
    for (int frame = 0; frame < 200; ++frame)
        Run(c);
    EXPECT_TRUE(LiveParticles().empty());
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateJoint), 0);
}

TEST_F(CharacterTypeEffectsTest, VuzavUdurozKeepsBuffLooksButNoAuraOrSets)
{
    CHARACTER* c = Player();
    gMapManager.WorldActive = 18;
    c->AuraFlag = 1;
    c->AuraTime = 200.0f;
    c->Object.Buff.RegisterBuff(71);
    GetCharacterEffectServices().checkFullSet = [](CHARACTER&) { return 15; };
    ASSERT_EQ(Run(c), 1);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateJoint, 32131), 1) << "the buff look";
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateEffect, 32002), 0) << "no aura";
    EXPECT_TRUE(QueuedSprites().empty()) << "no full-set sparkle or glow";
    EXPECT_FLOAT_EQ(c->AuraTime, 200.0f);
}

struct BuffLookCase {
    const char* name;
    int buff;
    RequestKind kind;
    int type;
    int created;  // creations when the buff starts
};

class BuffLookTest : public CharacterTypeEffectsTest, public testing::WithParamInterface<BuffLookCase> {};

TEST_P(BuffLookTest, IsMadeOnceAndEndsWithTheBuff)
{
    const BuffLookCase& row = GetParam();
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(static_cast<eBuffState>(row.buff));
    for (int frame = 0; frame < 3; ++frame)
        Run(c);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(row.kind, row.type), row.created) << "found again, not remade";
    EXPECT_TRUE(row.kind == RequestKind::CreateJoint ? SearchJoint(row.type, &c->Object)
                                                     : SearchEffect(row.type, &c->Object));
    c->Object.Buff.UnRegisterBuff(static_cast<eBuffState>(row.buff));
    Run(c);
    EXPECT_FALSE(row.kind == RequestKind::CreateJoint ? SearchJoint(row.type, &c->Object)
                                                      : SearchEffect(row.type, &c->Object));
}

INSTANTIATE_TEST_SUITE_P(Buffs, BuffLookTest,
                         testing::Values(BuffLookCase{"SpearBuff", 40, RequestKind::CreateJoint, 323, 3},
                                         BuffLookCase{"Buff71", 71, RequestKind::CreateJoint, 32131, 1},
                                         BuffLookCase{"Buff81Aurora", 81, RequestKind::CreateEffect, 32377, 4},
                                         BuffLookCase{"Buff73", 73, RequestKind::CreateEffect, 219, 1},
                                         BuffLookCase{"Buff82", 82, RequestKind::CreateEffect, 506, 1}),
                         CaseName{});

TEST_F(CharacterTypeEffectsTest, Buff82LookWaitsWhileInvisible)
{
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(82);
    c->Object.Buff.RegisterBuff(18);
    Run(c);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateEffect, 506), 0);
}

struct SkillCase {
    const char* name;
    int skill;
    int sprites;
    int spriteSubType;
    int firstSparkSubType;
    int secondSparkSubType;
};

class SkillLookTest : public CharacterTypeEffectsTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillLookTest, FollowsTheHerosCurrentSkill)
{
    const SkillCase& row = GetParam();
    CHARACTER* c = Player(5);  // another player: the hero's skill still chooses
    c->Object.CurrentAction = 157;
    GetCharacterEffectServices().heroCurrentSkill = [skill = row.skill] { return skill; };
    RandReplay replay;
    ASSERT_EQ(Run(c), 1);
    replay.Rewind();
    float pinTurns[2] = {};
    if (row.sprites > 0)
        for (float& turn : pinTurns)
            turn = static_cast<float>(replay.R(360));
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());

    const auto sprites = QueuedSprites();
    ASSERT_EQ(static_cast<int>(sprites.size()), row.sprites);
    if (row.sprites == 0)
        return;
    EXPECT_EQ(SpriteTypes(), (std::vector<int>{32118, 32118, 32374, 32374}));
    for (const auto& s : sprites) {
        EXPECT_EQ(s.subType, row.spriteSubType);
        ExpectAt(s.position, 37, 0.0f, 0.0f, 0.0f);
    }
    EXPECT_FLOAT_EQ(sprites[2].rotation, pinTurns[0]);
    EXPECT_FLOAT_EQ(sprites[3].rotation, pinTurns[1]);
    const auto particles = LiveParticles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].Type, 32004);
    EXPECT_EQ(particles[0].SubType, row.firstSparkSubType);
    EXPECT_EQ(particles[1].Type, 32260);
    EXPECT_EQ(particles[1].SubType, row.secondSparkSubType);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillLookTest,
                         testing::Values(SkillCase{"Skill217", 217, 4, 0, 0, 3},
                                         SkillCase{"Skill469", 469, 4, 0, 0, 3},
                                         SkillCase{"Skill220White", 220, 4, 1, 4, 5},
                                         SkillCase{"OtherSkillNothing", 100, 0, 0, 0, 0}),
                         CaseName{});

TEST_F(CharacterTypeEffectsTest, PartyLightningReachesOtherMembersInView)
{
    CHARACTER* c = Player(2);
    c->Class = 4;
    c->Object.CurrentAction = 152;
    c->Object.AnimationFrame = 1.3f;
    CHARACTER* mate = Player(7);
    mate->Object.Position[0] = 700.0f;
    PartyNumber = 3;
    Engine::Object::GetAnimationServices().isPartyMember = [](const CHARACTER&) { return true; };
    GetCharacterEffectServices().partyMemberSlot = [](int entry) { return entry == 0 ? 2 : (entry == 1 ? 7 : -1); };
    ASSERT_EQ(Run(c), 1);
    const auto joints = Requests(RequestKind::CreateJoint);
    ASSERT_EQ(joints.size(), 2u) << "itself and the member out of view are skipped";
    EXPECT_EQ(joints[0].subType, 12);
    EXPECT_EQ(joints[1].subType, 13);
    EXPECT_FLOAT_EQ(joints[0].position[0], 700.0f);
    EXPECT_FLOAT_EQ(joints[0].position[2], 150.0f);
    EXPECT_EQ(Render::EffectPools::CountEffectRequests(RequestKind::CreateEffect, 32217), 1)
        << "the gathering between frames 1.2 and 1.6";
}

TEST_F(CharacterTypeEffectsTest, WeaponAuraDrawsOneFlickerPerWeaponInOrder)
{
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(1);
    RandReplay replay;
    UpdateBuffAuraEffects(c, &c->Object, &Models[kPlayerModelType]);
    replay.Rewind();
    const float right = static_cast<float>(replay.R(30) + 70) * 0.01f;
    const float left = static_cast<float>(replay.R(30) + 70) * 0.01f;
    EXPECT_TRUE(replay.EndsWhereTheCallEnded());
    const auto sprites = QueuedSprites();
    ASSERT_EQ(sprites.size(), 6u);
    EXPECT_FLOAT_EQ(sprites[0].light[0], right);
    EXPECT_FLOAT_EQ(sprites[3].light[0], left);
    ExpectAt(sprites[1].position, kRightBone - 6, 0.0f, 0.0f, 0.0f);
    ExpectAt(sprites[5].position, kLeftBone - 7, 0.0f, 0.0f, 0.0f);
}

TEST_F(CharacterTypeEffectsTest, InvisibleBodyHasNoAuras)
{
    CHARACTER* c = Player();
    c->Object.Buff.RegisterBuff(1);
    c->Object.Buff.RegisterBuff(3);
    c->Object.Buff.RegisterBuff(18);
    int defence = 0;
    Engine::Object::GetAnimationServices().spawnDefenseAura = [&defence](OBJECT&, int) { ++defence; };
    UpdateBuffAuraEffects(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_TRUE(QueuedSprites().empty());
    EXPECT_EQ(defence, 0);
    c->Object.Buff.UnRegisterBuff(18);
    UpdateBuffAuraEffects(c, &c->Object, &Models[kPlayerModelType]);
    EXPECT_EQ(defence, 1) << "buff 3 also raises the defence aura";
}

}  // namespace
