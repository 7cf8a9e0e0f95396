#include "Engine/Object/CharacterDrawing/CharacterCloth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterDrawingFixture.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/PhysicsCloth.h"

namespace {

using CharacterDrawingTest::CharacterDrawingFixture;
using CharacterDrawingTest::kMonsterModel;

class CharacterClothTest : public CharacterDrawingFixture {
protected:
    CHARACTER* Player(int cls, int wing, int armour = -1)
    {
        CHARACTER* c = Make(2, kPlayerModelType, 1);
        c->Class = static_cast<std::uint8_t>(cls);
        c->Wing.Type = static_cast<std::int16_t>(wing);
        c->BodyParts[BODYPART_ARMOR].Type = static_cast<std::int16_t>(armour);
        return c;
    }
};

struct CountCase {
    const char* name;
    int cls;
    int wing;
    int armour;
    int count;
    int firstTexture;
};

class ClothCountTest : public CharacterClothTest, public testing::WithParamInterface<CountCase> {};

TEST_P(ClothCountTest, BuildsTheClassCloths)
{
    const CountCase& k = GetParam();
    CHARACTER* c = Player(k.cls, k.wing, k.armour);
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.ClothCount, k.count);
    if (k.count > 0) {
        ASSERT_NE(c->Object.Cloth, nullptr);
        EXPECT_EQ(c->Object.Cloth[0].Texture, k.firstTexture);
    } else {
        EXPECT_EQ(c->Object.Cloth, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClothCountTest,
                         testing::Values(CountCase{"NoCapeClass", 0, -1, -1, 0, 0},
                                         CountCase{"Class3DefaultCape", 3, -1, -1, 1, 30551},
                                         CountCase{"Class3Wing7389", 3, 7389, -1, 1, 30559},
                                         CountCase{"Base4", 4, 7350, -1, 3, 30557},
                                         CountCase{"Base4LongCape", 4, 7390, -1, 6, 30557},
                                         CountCase{"Base4LongCapeArmour", 4, 7390, 9452, 6, 30557},
                                         CountCase{"Base6", 6, 7350, -1, 1, 32474},
                                         CountCase{"Base6Wing7400", 6, 7400, -1, 3, 32476},
                                         CountCase{"Base7CapeRows", 7, 7401, -1, 1, 30562},
                                         CountCase{"Base7WithoutRows", 7, 7350, -1, 0, 0}),
                         CharacterDrawingTest::CaseName());

TEST_F(CharacterClothTest, Base7TakesTheLancerRows)
{
    CHARACTER* c = Player(7, 7401);
    UpdateCharacterCloth(c);
    ASSERT_EQ(c->Object.ClothCount, 1);
    EXPECT_GT(c->Object.Cloth[0].Columns, 0);
}

TEST_F(CharacterClothTest, ArmourClothFollowsTheArmour)
{
    CHARACTER* c = Player(4, 7390, 9452);
    UpdateCharacterCloth(c);
    ASSERT_EQ(c->Object.ClothCount, 6);
    EXPECT_TRUE(c->Object.Cloth[3].IsBuilt());
    EXPECT_EQ(c->Object.Cloth[3].Texture, 32277);

    c->BodyParts[BODYPART_ARMOR].Type = 9448;
    UpdateCharacterCloth(c);
    EXPECT_FALSE(c->Object.Cloth[3].IsBuilt()) << "dropped at once";
    EXPECT_EQ(c->Object.ClothCount, 6);

    c->BodyParts[BODYPART_ARMOR].Type = 9466;
    UpdateCharacterCloth(c);
    EXPECT_TRUE(c->Object.Cloth[3].IsBuilt());
    EXPECT_EQ(c->Object.Cloth[3].Texture, 30567);
    EXPECT_EQ(c->Object.Cloth[3].Flags, 0x1407u) << "the each-frame row";
}

TEST_F(CharacterClothTest, ArmourClothOfAShortCapeCountsFour)
{
    CHARACTER* c = Player(4, 7350, 9452);
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.ClothCount, 3) << "made with the set, counted from the next frame";
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.ClothCount, 4);
    c->BodyParts[BODYPART_ARMOR].Type = 9448;
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.ClothCount, 3);
}

TEST_F(CharacterClothTest, WhiteBigCapeIsNeitherSteppedNorShownButATeamCapeIs)
{
    CHARACTER* c = Player(4, 7350);
    UpdateCharacterCloth(c);
    ASSERT_EQ(c->Object.ClothCount, 3);
    EXPECT_EQ(c->Object.Cloth[2].Steps, 0);
    EXPECT_EQ(c->Object.Cloth[0].Steps, 1);

    c->GuildMarkIndex = 2;
    auto& services = Engine::Object::GetCharacterEffectServices();
    services.capeSides = [] {
        Engine::Object::CharacterEffectServices::CapeSides sides;
        sides.duel = true;
        return sides;
    };
    services.duelPlayerOf = [](const CHARACTER&) { return 1; };
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.Cloth[2].Steps, 1) << "a tinted cape is stepped";
}

struct HiddenCase {
    const char* name;
    int cls;
    int wing;
    int subType;
    int index;
    bool white;
    bool hidden;
};

class ClothHiddenTest : public CharacterClothTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(ClothHiddenTest, HidesByClassWingAndLook)
{
    const HiddenCase& k = GetParam();
    CHARACTER* c = Player(k.cls, k.wing);
    c->Object.SubType = k.subType;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float red[3] = {1.0f, 0.2f, 0.0f};
    EXPECT_EQ(IsCloakClothHidden(c, k.index, k.white ? white : red), k.hidden);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClothHiddenTest,
                         testing::Values(HiddenCase{"Base4BigCapeWhite", 4, 7350, 0, 2, true, true},
                                         HiddenCase{"Base4BigCapeTinted", 4, 7350, 0, 2, false, false},
                                         HiddenCase{"Base4BigCapeOnLongWing", 4, 7390, 0, 2, true, false},
                                         HiddenCase{"Base4SmallCape", 4, 7350, 0, 0, true, false},
                                         HiddenCase{"Base6WhiteCape", 6, 7350, 0, 0, true, true},
                                         HiddenCase{"Base6OwnWing", 6, 7485, 0, 0, true, false},
                                         HiddenCase{"SubType257HidesAll", 3, 7350, 257, 4, false, true},
                                         HiddenCase{"SubType258HidesAll", 4, 7390, 258, 1, false, true},
                                         HiddenCase{"PlainShown", 3, 7350, 0, 0, true, false}),
                         CharacterDrawingTest::CaseName());

TEST_F(CharacterClothTest, FrozenWithBuff61StillSteppedAtZero)
{
    CHARACTER* c = Player(3, -1);
    c->Object.Buff.RegisterBuff(61);
    UpdateCharacterCloth(c);
    ASSERT_EQ(c->Object.ClothCount, 1);
    EXPECT_EQ(c->Object.Cloth[0].Steps, 1);
    EXPECT_EQ(c->Object.Cloth[0].LastStep, 0.0f);
    c->Object.Buff.UnRegisterBuff(61);
    UpdateCharacterCloth(c);
    EXPECT_FLOAT_EQ(c->Object.Cloth[0].LastStep, 0.005f);
}

TEST_F(CharacterClothTest, InvisibleCharacterStepsNothing)
{
    CHARACTER* c = Player(3, -1);
    UpdateCharacterCloth(c);
    c->Object.Buff.RegisterBuff(18);
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.Cloth[0].Steps, 1);
}

TEST_F(CharacterClothTest, FailedStepDeletesAllCloth)
{
    CHARACTER* c = Player(4, 7390);
    UpdateCharacterCloth(c);
    ASSERT_EQ(c->Object.ClothCount, 6);
    c->Object.Cloth[1].StepResult = 0;
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.Cloth, nullptr);
    EXPECT_EQ(c->Object.ClothCount, 0);
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.ClothCount, 6) << "built again the next frame";
}

TEST_F(CharacterClothTest, MonsterGarmentBuiltSteppedAndDeletedOnFailure)
{
    CHARACTER* c = Make(3, kMonsterModel, 2);
    c->MonsterIndex = 71;
    UpdateCharacterCloth(c);
    ASSERT_EQ(c->Object.ClothCount, 1);
    EXPECT_EQ(c->Object.Cloth[0].Texture, 30554);
    EXPECT_EQ(c->Object.Cloth[0].Steps, 1);
    c->Object.Cloth[0].StepResult = 0;
    UpdateCharacterCloth(c);
    EXPECT_EQ(c->Object.Cloth, nullptr);
}

TEST_F(CharacterClothTest, DeleteClothFreesPartsAndToleratesNulls)
{
    DeleteCloth(nullptr, nullptr, nullptr);
    CHARACTER* c = Player(3, -1);
    c->BodyParts[BODYPART_ARMOR].PartCloth = new CPhysicsCloth[2];
    c->BodyParts[BODYPART_ARMOR].ClothCount = 2;
    _PART_t loose;
    loose.PartCloth = new CPhysicsCloth[1];
    loose.ClothCount = 1;
    DeleteCloth(c, nullptr, &loose);
    EXPECT_EQ(c->BodyParts[BODYPART_ARMOR].PartCloth, nullptr);
    EXPECT_EQ(c->BodyParts[BODYPART_ARMOR].ClothCount, 2) << "counts stay";
    EXPECT_EQ(loose.PartCloth, nullptr);
}


// An object with one grid cloth hanging from its position (no pose).
struct SkinClothObject {
    SkinClothObject()
    {
        object.Scale = 1.0f;
        object.Position[0] = 500.0f;
        object.Cloth = new CPhysicsCloth[1];
        object.ClothCount = 1;
        object.Cloth[0].Create(&object, 0, 0.0f, 0.0f, 100.0f, 4, 5, 30.0f, 40.0f, 1, 1, 0x1405);
    }
    ~SkinClothObject() { DeleteCloth(nullptr, &object, nullptr); }
    OBJECT object;
};

TEST(SkinClothTest, FrozenObjectsHoldTheirClothUnlessTheirSubTypeIsExempt)
{
    struct Case {
        const char* name;
        int buff;
        int subType;
        bool moves;
    };
    for (const Case& c : {Case{"free", 0, 0, true}, Case{"buff_61", 61, 0, false}, Case{"buff_72", 72, 0, false},
                          Case{"exempt", 61, 249, true}}) {
        SkinClothObject o;
        o.object.SubType = c.subType;
        SimulateTransformSkinCloth(&o.object);
        ASSERT_NE(o.object.Cloth, nullptr) << c.name;
        const std::vector<float> before = o.object.Cloth[0].Particles();
        if (c.buff != 0)
            o.object.Buff.RegisterBuff(static_cast<std::uint16_t>(c.buff));
        o.object.Position[0] += 30.0f;
        SimulateTransformSkinCloth(&o.object);
        ASSERT_NE(o.object.Cloth, nullptr) << c.name;
        EXPECT_EQ(o.object.Cloth[0].Particles() != before, c.moves) << c.name;
    }
}

TEST(SkinClothTest, ATornClothDeletesAllOfTheObjectsCloths)
{
    SkinClothObject o;
    SimulateTransformSkinCloth(&o.object);
    o.object.Position[0] += 5000.0f;
    SimulateTransformSkinCloth(&o.object);
    EXPECT_EQ(o.object.Cloth, nullptr);
    EXPECT_EQ(o.object.ClothCount, 0);
}

}  // namespace
