#include "Engine/Object/CharacterDrawing/LinkedParts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CharacterDrawingFixture.h"
#include "Core/Random/Random.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ItemObjects.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

using CharacterDrawingTest::CharacterDrawingFixture;
namespace At = Engine::Object::Attachments;
using namespace Engine::Object;

constexpr int kSword = 1210;
constexpr int kShield = 4280;
constexpr int kWing = 7350;

// A small model: three bones in a chain, one action of four keys.
vaar::test::ModelRecipe Chain()
{
    vaar::test::ModelRecipe recipe;
    recipe.name = "chain";
    recipe.actions = {{4, false, {}}, {4, false, {}}, {4, false, {}}};
    for (int b = 0; b < 3; ++b) {
        vaar::test::BoneSpec bone;
        bone.name = "Bone" + std::to_string(b);
        bone.parent = static_cast<std::int16_t>(b - 1);
        for (int a = 0; a < 3; ++a) {
            std::vector<vaar::test::KeySpec> keys;
            for (int k = 0; k < 4; ++k)
                keys.push_back({{0.0f, 0.0f, 10.0f * static_cast<float>(b)}, {0.0f, 0.0f, 0.1f * static_cast<float>(k)}});
            bone.keys.push_back(std::move(keys));
        }
        recipe.bones.push_back(std::move(bone));
    }
    return recipe;
}

class LinkedPartsTest : public CharacterDrawingFixture {
protected:
    LinkedPartsTest()
    {
        for (int type : {kSword, kShield, kWing})
            vaar::test::BuildModel(Chain(), Models[type]);
        for (float (&m)[3][4] : m_pose) {
            std::memset(m, 0, sizeof m);
            m[0][0] = m[1][1] = m[2][2] = 1.0f;
        }
    }
    ~LinkedPartsTest() override
    {
        for (int type : {kSword, kShield, kWing})
            Models[type].Release();
        for (int i = 0; i < kMaxCharactersClient; ++i)
            if (CharactersClient[i].Object.BoneTransform == m_pose)
                CharactersClient[i].Object.BoneTransform = nullptr;
    }

    CHARACTER* Armed(int slot)
    {
        CHARACTER* c = Make(slot, kPlayerModelType, 1);
        c->Object.BoneTransform = m_pose;
        c->Object.Position[0] = 500.0f;
        c->Weapons[0].Type = kSword;
        c->Weapons[0].LinkBone = 33;
        c->Weapons[1].Type = kShield;
        c->Weapons[1].LinkBone = 42;
        c->Wing.Type = kWing;
        return c;
    }

    static std::vector<int> PlannedTypes(const CHARACTER* c)
    {
        std::vector<int> types;
        At::ForEachPlanned(c, [&](At::Slot& s) { types.push_back(s.Type); });
        return types;
    }

    float m_pose[200][3][4];
};

TEST_F(LinkedPartsTest, PlansWingThenHeldWeaponsAndPosesThem)
{
    CHARACTER* c = Armed(2);
    struct Spawned {
        int type;
        OBJECT* partObject;
        float position[3];
    };
    std::vector<Spawned> spawned;
    Engine::Object::GetCharacterEffectServices().spawnLinkedPartEffects =
        [&spawned](CHARACTER&, int type, OBJECT* partObject, float (*)[3][4], const float*) {
            Spawned s{type, partObject, {}};
            std::memcpy(s.position, partObject->Position, sizeof s.position);
            spawned.push_back(s);
        };
    UpdateAttachedParts(c);
    EXPECT_EQ(PlannedTypes(c), (std::vector<int>{kWing, kSword, kShield}));
    EXPECT_EQ(c->Wing.LinkBone, 47) << "a wing that is no linked cape hangs on bone 47";
    EXPECT_FLOAT_EQ(c->Wing.PlaySpeed, 0.25f);

    At::BeginFrame();
    At::Slot* sword = At::Find(c, &c->Weapons[0], kSword, true);
    ASSERT_NE(sword, nullptr);
    const Placement fresh = PlaceLinkedPart(0, 0, 0, c, 33, 1.0f, kSword, false, true);
    At::Posed expected = sword->Pose;
    std::memcpy(expected.ParentMatrix, fresh.ParentMatrix, sizeof expected.ParentMatrix);
    std::memcpy(expected.Position, fresh.Position, sizeof expected.Position);
    EXPECT_TRUE(sword->Pose == expected) << "the drawing finds the placement unchanged";
    EXPECT_FLOAT_EQ(sword->Pose.Position[0], 500.0f);
    // Bone 1 of the chain lies 10 above bone 0: the bones were evaluated.
    EXPECT_NE(At::Bones(*sword)[1][2][3], 0.0f);
    // Each posed part spawns its effects once, through its item object
    // template placed where the part is.
    ASSERT_EQ(spawned.size(), 3u);
    for (const Spawned& s : spawned) {
        EXPECT_EQ(s.partObject, ItemObjectOf(s.type));
        EXPECT_EQ(s.partObject->Type, s.type);
    }
    EXPECT_FLOAT_EQ(spawned[1].position[0], 500.0f) << "the sword's template stands at the sword";
}

TEST_F(LinkedPartsTest, TemplateTakesItemDefaultsAndTheCharactersDrawState)
{
    CHARACTER* c = Armed(2);
    c->Object.Buff.RegisterBuff(61);
    c->Object.ShadowState = 3;
    c->Object.RenderShadow = true;
    OBJECT* sword = ItemObjectOf(kSword);
    sword->StateValue = 41;  // a look's own value survives the frame
    sword->Light[0] = 5.0f;
    UpdateAttachedParts(c);
    EXPECT_FLOAT_EQ(sword->Scale, 0.8f);
    EXPECT_FLOAT_EQ(sword->Light[0], 0.3f);
    EXPECT_EQ(sword->HiddenMesh, -1);
    EXPECT_EQ(sword->ShadowState, 3);
    EXPECT_TRUE(sword->RenderShadow);
    EXPECT_TRUE(sword->Buff.isBuff(61)) << "the character's buffs";
    EXPECT_FALSE(sword->ForceShadow);
    EXPECT_EQ(sword->StateValue, 41);
}

TEST_F(LinkedPartsTest, ShadowCopyMakesNoEffects)
{
    CHARACTER* c = Armed(2);
    c->Object.ForceShadow = true;
    int spawned = 0;
    Engine::Object::GetCharacterEffectServices().spawnLinkedPartEffects =
        [&spawned](CHARACTER&, int, OBJECT*, float (*)[3][4], const float*) { ++spawned; };
    UpdateAttachedParts(c);
    EXPECT_EQ(PlannedTypes(c).size(), 3u) << "still planned and posed";
    EXPECT_EQ(spawned, 0);
    EXPECT_TRUE(ItemObjectOf(kSword)->ForceShadow);
}

TEST_F(LinkedPartsTest, SafeZoneCarriesWeaponsOnTheBack)
{
    CHARACTER* c = Armed(2);
    c->SafeZone = 1;
    UpdateAttachedParts(c);
    std::vector<bool> onBack;
    std::vector<bool> primary;
    At::ForEachPlanned(c, [&](At::Slot& s) {
        onBack.push_back(s.OnBack);
        primary.push_back(s.PrimaryHand);
    });
    EXPECT_EQ(PlannedTypes(c), (std::vector<int>{kSword, kShield, kWing}));
    EXPECT_EQ(onBack, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(primary, (std::vector<bool>{true, false, true}));
    At::BeginFrame();
    _PART_t neutral;
    EXPECT_NE(At::Find(c, &neutral, kShield, false), nullptr) << "back weapons are kept as copies";
}

TEST_F(LinkedPartsTest, InvisibleCharacterPlansNothing)
{
    CHARACTER* c = Armed(2);
    c->Object.Buff.RegisterBuff(18);
    UpdateAttachedParts(c);
    EXPECT_TRUE(PlannedTypes(c).empty());
}

TEST_F(LinkedPartsTest, CharacterWithoutTablePlansNothingButIsPlaced)
{
    CHARACTER preview;
    preview.Object.Type = kPlayerModelType;
    preview.Object.BoneTransform = m_pose;
    preview.Weapons[0].Type = kSword;
    preview.Weapons[1].Type = -1;
    preview.Wing.Type = -1;
    UpdateAttachedParts(&preview);
    EXPECT_FALSE(At::HasSlots(&preview));
    const Placement p = PlaceLinkedPart(1, 2, 3, &preview, 0, 1.0f, kSword, false, true);
    EXPECT_FLOAT_EQ(p.Offset[0], 1.0f);
    EXPECT_FLOAT_EQ(p.Offset[2], 3.0f);
    preview.Object.BoneTransform = nullptr;
}

TEST_F(LinkedPartsTest, CommonWeaponOnTheBackIsSmaller)
{
    CHARACTER* c = Armed(2);
    GetCharacterEffectServices().isZevazuvazarCommonWeapon = [](int, int type) { return type == kSword; };
    const Placement first = PlaceLinkedPart(0, 0, 15, c, 47, 1.0f, kSword, true, true);
    EXPECT_FLOAT_EQ(first.Scale, 0.9f);
    EXPECT_FLOAT_EQ(first.ParentMatrix[1][3], 15.0f) << "translation y 5 + 10";
    EXPECT_FLOAT_EQ(first.ParentMatrix[2][3], 65.0f) << "translation z 40 + 25";
    const Placement second = PlaceLinkedPart(0, 0, 15, c, 47, 1.0f, kSword, true, false);
    EXPECT_NE(std::memcmp(first.ParentMatrix, second.ParentMatrix, sizeof first.ParentMatrix), 0);
    const Placement shield = PlaceLinkedPart(0, 0, 15, c, 47, 1.0f, kShield, true, false);
    const Placement shieldFirst = PlaceLinkedPart(0, 0, 15, c, 47, 1.0f, kShield, true, true);
    EXPECT_EQ(std::memcmp(shield.ParentMatrix, shieldFirst.ParentMatrix, sizeof shield.ParentMatrix), 0)
        << "a shield never takes the second-hand rotation";
}

TEST_F(LinkedPartsTest, BackBowAnimatesThroughTheLeftWeapon)
{
    CHARACTER* c = Armed(2);
    c->SafeZone = 1;
    c->Weapons[0].Type = 3277;
    c->Weapons[1].Type = -1;
    PrepareCarriedParts(c);
    EXPECT_EQ(c->Weapons[1].PartAction, 2);
    EXPECT_FLOAT_EQ(c->Weapons[1].PlaySpeed, 0.25f);
}

struct HeldCase {
    const char* name;
    int weapon;
    int action;
    int partAction;
    float frame;
};

class HeldWeaponTest : public LinkedPartsTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldWeaponTest, SetsActionAndSpeed)
{
    const HeldCase& k = GetParam();
    CHARACTER* c = Armed(2);
    c->Weapons[0].Type = static_cast<std::int16_t>(k.weapon);
    c->Weapons[0].PartFrame = 1.0f;
    c->Object.CurrentAction = static_cast<std::uint16_t>(k.action);
    PrepareHeldWeapons(c);
    EXPECT_EQ(c->Weapons[0].PartAction, k.partAction);
    EXPECT_FLOAT_EQ(c->Weapons[0].PartFrame, k.frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldWeaponTest,
                         testing::Values(HeldCase{"SwordStanding", kSword, 1, 0, 1.0f},
                                         HeldCase{"BackBowAttacking", 3277, 50, 1, 1.0f},
                                         HeldCase{"Mace2232Swing", 2232, 39, 2, 1.0f},
                                         HeldCase{"Mace2232Standing", 2232, 1, 1, 1.0f},
                                         HeldCase{"OtherModelFrozen", 4000, 1, 0, 0.001f}),
                         CharacterDrawingTest::CaseName());

struct BodyPartsCase {
    const char* name;
    float alpha;
    int subType;
    bool transformed;
    std::vector<std::string> calls;
};

class BodyPartClothTest : public LinkedPartsTest, public testing::WithParamInterface<BodyPartsCase> {};

TEST_P(BodyPartClothTest, MirrorsTheDrawingBranches)
{
    const BodyPartsCase& k = GetParam();
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Object.Alpha = k.alpha;
    c->Object.SubType = k.subType;
    c->Transformed = k.transformed ? 1 : 0;
    c->BodyParts[BODYPART_ARMOR].Type = 9448;
    c->BodyParts[BODYPART_BOOTS].Type = 9520;
    UpdatePlayerBodyParts(c);
    std::vector<std::string> names;
    for (const auto& call : AnimationCallLog())
        names.push_back(call.name + ":" + std::to_string(static_cast<int>(call.args.size() > 1 ? call.args[1] : -1)));
    EXPECT_EQ(names, k.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyPartClothTest,
    testing::Values(BodyPartsCase{"Ordinary",
                                  1.0f,
                                  0,
                                  false,
                                  {"StepPartClothShadow:9520", "StepPartClothShadow:9448", "StepPartCloth:9520",
                                   "StepPartCloth:9448", "RefreshStunSkull:-1"}},
                    BodyPartsCase{"FaintHasNoShadow",
                                  0.4f,
                                  0,
                                  false,
                                  {"StepPartCloth:9520", "StepPartCloth:9448", "RefreshStunSkull:-1"}},
                    BodyPartsCase{"SubTypeBodyOnlyShadow",
                                  1.0f,
                                  199,
                                  false,
                                  {"StepPartClothShadow:9520", "StepPartClothShadow:9448"}},
                    BodyPartsCase{"TransformedOnlyShadow",
                                  1.0f,
                                  0,
                                  true,
                                  {"StepPartClothShadow:9520", "StepPartClothShadow:9448"}},
                    BodyPartsCase{"InvisibleNothing", 0.01f, 0, false, {}}),
    CharacterDrawingTest::CaseName());

TEST_F(LinkedPartsTest, ImpLightIsRedAndUsesTheLegacyStream)
{
    CHARACTER* c = Armed(2);
    Random::SetSeed(11);
    const int draw = Random::Rand() % 30;
    Random::SetSeed(11);
    SpawnImpLight(c, &c->Object);
    const auto sprites = Calls("CreateSprite");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], 32002.0);
    EXPECT_FLOAT_EQ(static_cast<float>(sprites[0].args[5]), static_cast<float>(70 + draw) / 100.0f * 0.5f);
    EXPECT_EQ(sprites[0].args[6], 0.0);
}

}  // namespace
