#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CharacterDrawingFixture.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "World/MapManager/MapManager.h"

namespace {

using CharacterDrawingTest::CharacterDrawingFixture;
using CharacterDrawingTest::kMonsterModel;
using namespace Engine::Object;

const CharacterDrawingTest::CaseName NameOf;

class LinkedPartRulesTest : public CharacterDrawingFixture {};

struct BackCase {
    const char* name;
    int world;
    int safeZone;
    int action;
    bool onBack;
};

class WeaponsOnBackTest : public CharacterDrawingFixture, public testing::WithParamInterface<BackCase> {};

TEST_P(WeaponsOnBackTest, FollowsZoneActionAndWorld)
{
    const BackCase& k = GetParam();
    gMapManager.WorldActive = k.world;
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->SafeZone = static_cast<std::uint8_t>(k.safeZone);
    c->Object.CurrentAction = static_cast<std::uint16_t>(k.action);
    EXPECT_EQ(AreWeaponsOnBack(c, &c->Object), k.onBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponsOnBackTest,
                         testing::Values(BackCase{"SafeZone", 0, 1, 0, true}, BackCase{"Field", 0, 0, 0, false},
                                         BackCase{"SittingAction", 0, 0, 190, true},
                                         BackCase{"Action24InWorld7", 7, 0, 24, true},
                                         BackCase{"Action24InWorld0", 0, 0, 24, false},
                                         BackCase{"Action33InVodaro", 25, 0, 33, true},
                                         BackCase{"SafeZoneInDederUvover", 12, 1, 0, false},
                                         BackCase{"SafeZoneInVuzavUduroz", 19, 1, 190, false}),
                         NameOf);

struct PlacementCase {
    const char* name;
    int type;
    bool primaryHand;
    bool common;  // a zeva zuvazar's common weapon
    std::array<float, 3> translation;
    float scale;
    bool secondHand;
    std::array<float, 3> secondAngles;
    float secondY;
};

class BackPlacementTest : public CharacterDrawingFixture, public testing::WithParamInterface<PlacementCase> {};

TEST_P(BackPlacementTest, UsesTheTableRowAndHandRules)
{
    const PlacementCase& k = GetParam();
    GetCharacterEffectServices().isZevazuvazarCommonWeapon = [&](int, int) { return k.common; };
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    const BackPlacement p = BackPlacementOf(c, k.type, nullptr, k.primaryHand, 1.0f);
    EXPECT_EQ(p.translation, k.translation);
    EXPECT_FLOAT_EQ(p.scale, k.scale);
    EXPECT_EQ(p.secondHand, k.secondHand);
    if (k.secondHand) {
        EXPECT_EQ(p.secondAngles, k.secondAngles);
        EXPECT_FLOAT_EQ(p.secondTranslation[1], k.secondY);
        EXPECT_FLOAT_EQ(p.secondTranslation[2], -30.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackPlacementTest,
    testing::Values(
        PlacementCase{"SwordFirstHand", 1210, true, false, {-20, 5, 40}, 1.0f, false, {}, 0},
        PlacementCase{"SwordSecondHand", 1210, false, false, {-20, 5, 40}, 1.0f, true, {145, 0, 275}, 10},
        PlacementCase{"CommonWeaponFirstHand", 1210, true, true, {-20, 15, 65}, 0.9f, false, {}, 0},
        PlacementCase{"CommonWeaponSecondHand", 1210, false, true, {-20, 15, 65}, 0.9f, true, {145, 0, 265}, 17},
        PlacementCase{"ShieldNeverSecondHand", 4280, false, false, {-10, 0, 0}, 1.0f, false, {}, 0},
        PlacementCase{"Model3274NeverSecondHand", 3274, false, false, {-5, 20, 0}, 1.0f, false, {}, 0},
        PlacementCase{"Bow", 3256, true, false, {-10, 5, 10}, 1.0f, false, {}, 0},
        PlacementCase{"Shield4293", 4293, true, false, {-28, 0, -25}, 1.0f, false, {}, 0},
        PlacementCase{"HighWing", 7395, true, false, {-47, -7, 0}, 1.0f, false, {}, 0}),
    NameOf);

TEST_F(LinkedPartRulesTest, PhoenixGlowTakesItsOffsetAsAngles)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    const float offset[3] = {80.0f, 10.0f, -75.0f};
    const BackPlacement p = BackPlacementOf(c, 627, offset, true, 1.0f);
    EXPECT_EQ(p.angles, (std::array<float, 3>{80, 10, -75}));
    EXPECT_EQ(p.translation, (std::array<float, 3>{15, -5, 0}));
}

struct SetCase {
    const char* name;
    int cls;
    std::array<int, 6> models;  // body parts head..boots; -1 empty
    std::array<int, 6> levels;
    bool full;
    int minLevel;
    bool counts;
};

class FullSetTest : public CharacterDrawingFixture, public testing::WithParamInterface<SetCase> {};

TEST_P(FullSetTest, ChecksThePiecesOfOtherCharacters)
{
    const SetCase& k = GetParam();
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Class = static_cast<std::uint8_t>(k.cls);
    for (int i = 0; i < MAX_BODYPART; ++i) {
        c->BodyParts[i].Type = static_cast<std::int16_t>(k.models[i]);
        c->BodyParts[i].Level = static_cast<std::uint8_t>(k.levels[i]);
    }
    int minLevel = -1;
    bool counts = false;
    EXPECT_EQ(FullSetOf(c, minLevel, counts), k.full);
    EXPECT_EQ(minLevel, k.minLevel);
    EXPECT_EQ(counts, k.counts);
}

// Item index 3 of groups 7 to 11 (helm, armour, pants, gloves, boots).
constexpr int kHelm = 1206 + 7 * 512 + 3;
constexpr int kArmour = 1206 + 8 * 512 + 3;
constexpr int kPants = 1206 + 9 * 512 + 3;
constexpr int kGloves = 1206 + 10 * 512 + 3;
constexpr int kBoots = 1206 + 11 * 512 + 3;

INSTANTIATE_TEST_SUITE_P(
    Cases, FullSetTest,
    testing::Values(
        SetCase{"FullAtTen", 0, {-1, kHelm, kArmour, kPants, kGloves, kBoots}, {0, 10, 11, 12, 10, 13}, true, 10, true},
        SetCase{"LevelEightFails", 0, {-1, kHelm, kArmour, kPants, kGloves, kBoots}, {0, 10, 8, 12, 10, 13}, false, 0,
                true},
        SetCase{"MissingGloves", 6, {-1, kHelm, kArmour, kPants, -1, kBoots}, {0, 10, 10, 10, 0, 10}, false, 0, true},
        SetCase{"MixedIndexFails", 0, {-1, kHelm + 1, kArmour, kPants, kGloves, kBoots}, {0, 9, 9, 9, 9, 9}, false, 0,
                true},
        SetCase{"LevelHighBitsIgnored", 0, {-1, kHelm, kArmour, kPants, kGloves, kBoots},
                {0, 0x19, 0x19, 0x19, 0x19, 0x19}, true, 9, true},
        SetCase{"BaseClass3StopsAfterPantsWithoutCountingArmour", 3, {-1, -1, -1, kPants, kGloves, kBoots},
                {0, 0, 0, 9, 9, 9}, true, 9, false},
        SetCase{"BaseClass3CountingArmour", 3, {-1, -1, 1206 + 4111, kPants, kGloves, kBoots}, {0, 0, 0, 9, 9, 9},
                true, 9, true}),
    NameOf);

TEST_F(LinkedPartRulesTest, HeroSetComesFromItsEquipment)
{
    CreateCharacterMachine();
    CHARACTER* hero = Make(0, kPlayerModelType, 1);
    ASSERT_EQ(hero, Hero);
    hero->Class = 6;
    tagITEM* e = CharacterMachine->Equipment;
    for (int slot : {EQUIPMENT_BOOTS, EQUIPMENT_PANTS, EQUIPMENT_ARMOR, EQUIPMENT_HELM}) {
        e[slot].Type = static_cast<std::int16_t>((slot + 5) * 512 + 4);
        e[slot].Level = 11;
    }
    e[EQUIPMENT_GLOVES].Type = -1;  // base class 6 needs no gloves
    int minLevel = 0;
    bool counts = false;
    EXPECT_TRUE(FullSetOf(hero, minLevel, counts));
    EXPECT_EQ(minLevel, 11);
    hero->Class = 0;
    EXPECT_FALSE(FullSetOf(hero, minLevel, counts)) << "other classes need the gloves";
    EXPECT_TRUE(counts);
    DestroyCharacterMachine();
}

struct BranchCase {
    const char* name;
    int kind;
    int type;
    int subType;
    int cls;
    int world;
    bool transformed;
    int branch;
};

class DrawBranchTest : public CharacterDrawingFixture, public testing::WithParamInterface<BranchCase> {};

TEST_P(DrawBranchTest, PicksTheBody)
{
    const BranchCase& k = GetParam();
    gMapManager.WorldActive = k.world;
    CHARACTER* c = Make(2, k.type, k.kind);
    c->Object.SubType = k.subType;
    c->Class = static_cast<std::uint8_t>(k.cls);
    c->Transformed = k.transformed ? 1 : 0;
    EXPECT_EQ(DrawBranchOf(c), k.branch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawBranchTest,
    testing::Values(BranchCase{"PlayerParts", 1, kPlayerModelType, 0, 0, 0, false, 3},
                    BranchCase{"PlayerWhereIdentityHidden", 1, kPlayerModelType, 0, 0, 18, false, 2},
                    BranchCase{"MonkOwnBody", 1, kPlayerModelType, 199, 6, 0, false, 1},
                    BranchCase{"OtherClassSubTypeBody", 1, kPlayerModelType, 199, 0, 0, false, 0},
                    BranchCase{"TransformedPlayer", 1, kPlayerModelType, 0, 0, 0, true, 0},
                    BranchCase{"PlayerInMonsterForm", 1, kMonsterModel, 0, 0, 18, false, 2},
                    BranchCase{"NpcSkeletonWorld0", 4, kPlayerModelType, 246, 0, 0, false, 0},
                    BranchCase{"NpcSkeletonWorld3", 4, kPlayerModelType, 246, 0, 3, false, 0},
                    BranchCase{"Monster", 2, kMonsterModel, 0, 0, 0, false, 3},
                    BranchCase{"TransformedMonster", 2, kMonsterModel, 0, 0, 0, true, 0}),
    NameOf);

TEST_F(LinkedPartRulesTest, DuelTintWinsOverSoccer)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Class = 4;
    c->GuildMarkIndex = 3;
    auto& services = GetCharacterEffectServices();
    services.guildNameOf = [](const CHARACTER& ch) { return ch.GuildMarkIndex >= 0 ? std::wstring(L"Alpha") : L""; };
    CharacterEffectServices::CapeSides sides;
    sides.soccer = true;
    services.capeSides = [&] { return sides; };
    Hero->GuildMarkIndex = 3;

    Cloak cloak = CloakOf(c, &c->Object);
    EXPECT_TRUE(cloak.drawsCape);
    EXPECT_EQ((std::array<float, 3>{cloak.tint[0], cloak.tint[1], cloak.tint[2]}),
              (std::array<float, 3>{1.0f, 0.2f, 0.0f}))
        << "the hero's guild, red team";

    sides.duel = true;
    services.duelPlayerOf = [](const CHARACTER&) { return 0; };
    cloak = CloakOf(c, &c->Object);
    EXPECT_EQ((std::array<float, 3>{cloak.tint[0], cloak.tint[1], cloak.tint[2]}),
              (std::array<float, 3>{0.0f, 0.2f, 1.0f}));

    gMapManager.WorldActive = 18;
    EXPECT_TRUE(CloakOf(c, &c->Object).drawsCape) << "a team tint draws the cape";
    c->GuildMarkIndex = -1;
    EXPECT_FALSE(CloakOf(c, &c->Object).drawsCape) << "never where identities are hidden";
}

TEST_F(LinkedPartRulesTest, SmallRules)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    EXPECT_TRUE(IsLinkedCape(7390));
    EXPECT_TRUE(IsLinkedCape(7402));
    EXPECT_FALSE(IsLinkedCape(7389));
    c->Object.CurrentAction = 34;
    EXPECT_TRUE(IsFlying(&c->Object));
    EXPECT_FLOAT_EQ(QuestItemPlaySpeed(&c->Object), 1.0f);
    c->Object.CurrentAction = 1;
    EXPECT_FLOAT_EQ(QuestItemPlaySpeed(&c->Object), 0.25f);
    c->HeadMarkType = 2;
    EXPECT_EQ(DederUvoverQuestItem(c), 0);
    gMapManager.WorldActive = 13;
    EXPECT_EQ(DederUvoverQuestItem(c), 1225);
    c->Wing.Type = 7390;
    c->Wing.PlaySpeed = 0.5f;
    c->Wing.PartFrame = 3.0f;
    const _PART_t back = BackWeaponPart(c);
    EXPECT_EQ(back.Type, 7390);
    EXPECT_EQ(back.PlaySpeed, 0.0f);
    EXPECT_EQ(back.PartFrame, 0.0f);
    float imp[3];
    ImpOffset(c, imp);
    EXPECT_EQ((std::array<float, 3>{imp[0], imp[1], imp[2]}), (std::array<float, 3>{20, 0, 0}));
    c->Class = 6;
    c->BodyParts[BODYPART_ARMOR].Type = 5362;
    ImpOffset(c, imp);
    EXPECT_EQ((std::array<float, 3>{imp[0], imp[1], imp[2]}), (std::array<float, 3>{20, -5, 20}));
    EXPECT_TRUE(DrawsAttachments(c));
    c->Object.Buff.RegisterBuff(27);
    EXPECT_FALSE(DrawsAttachments(c));
}

TEST_F(LinkedPartRulesTest, WeaponOnBackNeedsABackItem)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->SafeZone = 1;
    c->Weapons[0].Type = 1210;
    c->Weapons[1].Type = 4280;
    EXPECT_TRUE(DrawsWeaponOnBack(c, &c->Object, 0));
    EXPECT_TRUE(DrawsWeaponOnBack(c, &c->Object, 1));
    c->Weapons[1].Type = 7400;  // not an item of groups 0 to 6
    EXPECT_TRUE(DrawsWeaponOnBack(c, &c->Object, 1)) << "keeps the first hand's answer";
    c->SafeZone = 0;
    EXPECT_FALSE(DrawsWeaponOnBack(c, &c->Object, 0));
    c->Weapons[1].Type = -1;
    EXPECT_FALSE(DrawsWeaponOnBack(c, &c->Object, 1)) << "empty hand";
}

}  // namespace
