#include "Engine/Object/CharacterTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTableServices.h"

namespace {

using Engine::Object::GetCharacterTableServices;

class CharacterTableTest : public testing::Test {
protected:
    CharacterTableTest()
    {
        Engine::Object::ResetCharactersForTests();
        Engine::Object::ResetCharacterTableServices();
        SceneFlag = 5;
    }
    ~CharacterTableTest() override
    {
        Engine::Object::ResetCharacterTableServices();
        Engine::Object::ResetCharactersForTests();
        SceneFlag = 0;
    }

    // Records every release step with the slot it concerned.
    std::vector<std::string> WatchReleases()
    {
        auto& s = GetCharacterTableServices();
        const auto note = [this](const char* step) {
            return [this, step](CHARACTER& c) {
                steps.push_back(std::string(step) + " " + std::to_string(&c - CharactersClient));
            };
        };
        s.unregisterBones = note("bones");
        s.deleteCompanionPets = note("companions");
        s.deletePet = note("pet");
        s.deleteCloth = note("cloth");
        s.deleteParts = note("parts");
        return {};
    }

    std::vector<std::string> steps;
};

TEST_F(CharacterTableTest, NewCharacterTakesTheFirstFreeSlot)
{
    CharactersClient[0].Object.Live = true;
    CHARACTER* c = CreateCharacter(77, 300, 10, 20, 90.0f);
    ASSERT_EQ(c, &CharactersClient[1]);
    EXPECT_TRUE(c->Object.Live);
    EXPECT_EQ(c->Key, 77);
    EXPECT_EQ(c->PositionX, 10);
    EXPECT_EQ(c->TargetY, 20);
    EXPECT_FLOAT_EQ(c->Object.Position[0], 1050.0f);
    EXPECT_FLOAT_EQ(c->Object.Position[1], 2050.0f);
    EXPECT_FLOAT_EQ(c->Object.Angle[2], 90.0f);
    EXPECT_EQ(c->Object.CurrentAction, 0);
    EXPECT_EQ(c->MonsterIndex, -1);
    EXPECT_EQ(c->GuildStatus, 0xFF);
    EXPECT_EQ(c->PkLevel, 3);
    EXPECT_FLOAT_EQ(c->VanishTime, -128.0f);
    EXPECT_EQ(c->Weapons[0].Type, -1);
    EXPECT_EQ(c->Weapons[0].LinkBone, 33);
    EXPECT_EQ(c->Weapons[1].LinkBone, 42);
    EXPECT_FLOAT_EQ(c->Object.BoundingBoxMax[2], 150.0f);
    EXPECT_NE(c->Object.BoneTransform, nullptr);
    EXPECT_EQ(FindCharacterIndex(77), 1);
    EXPECT_EQ(FindCharacterByKey(77), c);
}

TEST_F(CharacterTableTest, PlayerBodyStartsInActionOne)
{
    CHARACTER* c = CreateCharacter(5, kPlayerModelType, 1, 1, 0.0f);
    EXPECT_EQ(c->Object.CurrentAction, 1);
    EXPECT_EQ(c->Object.PriorAction, 1);
    EXPECT_FLOAT_EQ(c->Object.BoundingBoxMax[0], 40.0f);
    EXPECT_FLOAT_EQ(c->Object.BoundingBoxMax[2], 120.0f);
}

TEST_F(CharacterTableTest, LiveKeyIsRecreatedInPlaceAndOnlyTheHeroKeepsBuffs)
{
    CHARACTER* hero = CreateCharacter(10, kPlayerModelType, 1, 1, 0.0f);
    CHARACTER* other = CreateCharacter(11, 300, 2, 2, 0.0f);
    Hero = hero;
    hero->Object.Buff.RegisterBuff(50);
    other->Object.Buff.RegisterBuff(50);
    EXPECT_EQ(CreateCharacter(10, kPlayerModelType, 3, 3, 0.0f), hero);
    EXPECT_EQ(CreateCharacter(11, 300, 3, 3, 0.0f), other);
    EXPECT_TRUE(hero->Object.Buff.isBuff(50));
    EXPECT_FALSE(other->Object.Buff.isBuff(50));
    EXPECT_EQ(hero->Key, 10);
    EXPECT_EQ(hero->PositionX, 3);
    EXPECT_EQ(FindCharacterIndex(10), 0);
}

TEST_F(CharacterTableTest, FullTableHandsOutTheSpare)
{
    for (int i = 0; i < kMaxCharactersClient; ++i)
        CharactersClient[i].Object.Live = true;
    CHARACTER* c = CreateCharacter(4242, 300, 1, 1, 0.0f);
    EXPECT_EQ(c, &CharactersClient[kNoCharacterSlot]);
    EXPECT_FALSE(c->Object.Live);
    EXPECT_EQ(FindCharacterIndex(4242), kNoCharacterSlot);
    EXPECT_EQ(Engine::Object::CharacterSlots().size(), 1000u);
}

TEST_F(CharacterTableTest, DeletionReleasesInOrder)
{
    CreateCharacter(1, 300, 1, 1, 0.0f);
    CreateCharacter(2, 300, 1, 1, 0.0f);
    WatchReleases();
    DeleteCharacter(2);
    EXPECT_FALSE(CharactersClient[1].Object.Live);
    EXPECT_TRUE(CharactersClient[0].Object.Live);
    const std::vector<std::string> expected = {"bones 1", "companions 1", "pet 1", "cloth 1", "parts 1"};
    EXPECT_EQ(steps, expected);
    steps.clear();
    DeleteCharacter(99);
    EXPECT_TRUE(steps.empty());
}

TEST_F(CharacterTableTest, ClearCharactersKeepsTheGivenKey)
{
    CreateCharacter(1, 300, 1, 1, 0.0f);
    CreateCharacter(2, 300, 1, 1, 0.0f);
    CreateCharacter(3, 300, 1, 1, 0.0f);
    ClearCharacters(2);
    EXPECT_FALSE(CharactersClient[0].Object.Live);
    EXPECT_TRUE(CharactersClient[1].Object.Live);
    EXPECT_FALSE(CharactersClient[2].Object.Live);
    ClearCharacters(-1);
    EXPECT_FALSE(CharactersClient[1].Object.Live);
}

TEST_F(CharacterTableTest, LookupsScanInSlotOrder)
{
    for (int slot : {4, 9}) {
        CharactersClient[slot].Object.Live = true;
        CharactersClient[slot].Key = 7;
        CharactersClient[slot].MonsterIndex = 33;
    }
    wcscpy(CharactersClient[9].Name, L"zud");
    EXPECT_EQ(FindCharacterIndex(7), 4);
    EXPECT_EQ(FindCharacterIndexByMonsterIndex(33), 4);
    EXPECT_EQ(HangerDederUvoverQuestItem(7), 9);
    EXPECT_EQ(CharacterSlotForKey(8, -5), -5);
    EXPECT_EQ(FindCharacterByID(L"zud"), &CharactersClient[9]);
    EXPECT_EQ(FindCharacterByID(L"Zud"), nullptr);
    EXPECT_EQ(FindCharacterIndexByMonsterIndex(34), kNoCharacterSlot);
}

TEST_F(CharacterTableTest, CharacterOfObjectOnlyForEmbeddedObjects)
{
    EXPECT_EQ(CharacterOfObject(&Hero->Object), Hero);
    EXPECT_EQ(CharacterOfObject(&CharacterView.Object), nullptr);
    OBJECT loose;
    EXPECT_EQ(CharacterOfObject(&loose), nullptr);
    EXPECT_EQ(CharacterOfObject(nullptr), nullptr);
}

TEST_F(CharacterTableTest, HeroOfTheSelectionScreenWearsClassDefaults)
{
    CHARACTER* c = CreateHero(2, 14, 0, 500.0f, 600.0f, 45.0f);
    ASSERT_EQ(c, &CharactersClient[2]);
    EXPECT_EQ(c->Key, 2);
    EXPECT_EQ(c->Skin, 16);
    EXPECT_EQ(c->BodyParts[BODYPART_ARMOR].Type, 9448 + 16);
    EXPECT_EQ(c->BodyParts[BODYPART_BOOTS].Type, 9520 + 16);
    EXPECT_EQ(c->Weapons[0].Type, -1);
    EXPECT_FLOAT_EQ(c->Object.Position[0], 500.0f);
    EXPECT_FLOAT_EQ(c->Object.Light[0], 0.3f);
    EXPECT_FLOAT_EQ(c->Object.Scale, 0.88f);  // base class 2, not the selection scene
    EXPECT_EQ(CreateHero(kMaxCharactersClient, 0, 0, 0, 0, 0), nullptr);
}

TEST_F(CharacterTableTest, LoginSceneHeroWearsTheShowcaseSet)
{
    SceneFlag = 2;
    CHARACTER* c = CreateHero(0, 1, 0, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(c->BodyParts[BODYPART_HELM].Type, 4818);
    EXPECT_EQ(c->BodyParts[BODYPART_HELM].Level, 7);
    EXPECT_EQ(c->Weapons[0].Type, 2244);
    EXPECT_EQ(c->Weapons[0].Level, 13);
    EXPECT_EQ(c->Wing.Type, 7892);
}

TEST_F(CharacterTableTest, HellGateIsNamedAfterItsOwner)
{
    GetCharacterTableServices().createUndefinedMonster = [](int, int, int, int key, int) {
        return CreateCharacter(key, 400, 1, 1, 0.0f);
    };
    CHARACTER* c = CreateHellGate("zudmasterlong", 55, 158, 1, 1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Level, 7);
    EXPECT_EQ(c->MonsterIndex, 158);
    EXPECT_EQ(std::wstring(c->Name), L"Magic stone of zudmasterl");
    EXPECT_EQ(c->Object.SubType, 1);
}

struct LevelCase {
    int code;
    int level;
};

class LevelConvertTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelConvertTest, ShownLevel)
{
    EXPECT_EQ(LevelConvert(static_cast<unsigned char>(GetParam().code)), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Codes, LevelConvertTest,
                         testing::Values(LevelCase{0, 0}, LevelCase{1, 3}, LevelCase{4, 9}, LevelCase{7, 15},
                                         LevelCase{8, 0}, LevelCase{15, 0}),
                         [](const auto& param) { return "Code" + std::to_string(param.param.code); });

TEST(GuildColoursTest, ByRelation)
{
    EXPECT_EQ(GetGuildRelationShipTextColor(8), 0xFF001EFFu);
    EXPECT_EQ(GetGuildRelationShipBGColor(2), 0x96000000u);
    EXPECT_EQ(GetGuildRelationShipTextColor(0), 0xFFFFE6E6u);
    EXPECT_EQ(GetGuildRelationShipBGColor(1), 0x96503214u);
}

TEST(BoundedWidePrintTest, TruncatesAndReports)
{
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(_snwprintf_s(buffer, 4, kTruncate, L"%ls", L"0123456789"), -1);
    EXPECT_EQ(std::wstring(buffer), L"012");
    EXPECT_EQ(_snwprintf_s(buffer, 4, kTruncate, L"%d", 12), 2);
    EXPECT_EQ(std::wstring(buffer), L"12");
    EXPECT_EQ(_snwprintf_s(buffer, 4, 1, L"%d", 123), -1);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(_snwprintf_s(buffer, 0, kTruncate, L"%d", 1), -1);
    EXPECT_EQ(_snwprintf_s(nullptr, 4, kTruncate, L"%d", 1), -1);
}

}  // namespace
