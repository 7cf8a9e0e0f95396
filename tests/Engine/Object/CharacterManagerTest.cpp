#include "Engine/Object/CharacterManager.h"

#include <gtest/gtest.h>

#include "ItemTestTables.h"

namespace {

using Engine::Object::GetHeroStatServices;
using Engine::Object::GetItemKindServices;

class CharacterManagerTest : public testing::Test {
protected:
    CharacterManagerTest()
    {
        tables.Skill(40).Damage = 25;
        tables.Skill(223).Damage = 25;
        CharacterMachine->MagicDamageMin = 100;
        CharacterMachine->MagicDamageMax = 150;
        CharacterMachine->CurseDamageMin = 60;
        CharacterMachine->CurseDamageMax = 90;
    }
    Engine::Object::Testing::ItemTables tables;
};

TEST_F(CharacterManagerTest, MagicSkillDamageAddsTheSkillValue)
{
    int min = 0;
    int max = 0;
    gCharacterManager.GetMagicSkillDamage(40, &min, &max);
    EXPECT_EQ(min, 125);
    EXPECT_EQ(max, 187);
    gCharacterManager.GetMagicSkillDamage(223, &min, &max);
    EXPECT_EQ(min, 100);
    EXPECT_EQ(max, 150);
}

TEST_F(CharacterManagerTest, MagicSkillDamageTakesSetBonusesInOrder)
{
    GetHeroStatServices().setSpecialBonus = [](int kind) { return kind == 173 ? 10 : kind == 185 ? 3 : 0; };
    GetHeroStatServices().setMasteryBonus = [](int) { return 2; };
    int min = 0;
    int max = 0;
    gCharacterManager.GetMagicSkillDamage(40, &min, &max);
    // 125 × 1.1 = 137, 187 × 1.1 = 205, then + 3 + 2.
    EXPECT_EQ(min, 142);
    EXPECT_EQ(max, 210);
}

TEST_F(CharacterManagerTest, CurseDamageOnlyForSummoners)
{
    int min = -7;
    int max = -8;
    CharacterMachine->Class = 1;
    gCharacterManager.GetCurseSkillDamage(223, &min, &max);
    EXPECT_EQ(min, -7);
    EXPECT_EQ(max, -8);
    CharacterMachine->Class = 17;  // third stage of base class 5
    gCharacterManager.GetCurseSkillDamage(223, &min, &max);
    EXPECT_EQ(min, 85);
    EXPECT_EQ(max, 127);
    gCharacterManager.GetCurseSkillDamage(40, &min, &max);
    EXPECT_EQ(min, 60);
    EXPECT_EQ(max, 90);
}

TEST_F(CharacterManagerTest, SkillDamageOnItsOwn)
{
    int min = 0;
    int max = 0;
    gCharacterManager.GetSkillDamage(40, &min, &max);
    EXPECT_EQ(min, 25);
    EXPECT_EQ(max, 37);
}

TEST_F(CharacterManagerTest, BowTypes)
{
    GetItemKindServices().isBow = [](int type) { return type == 2048; };
    GetItemKindServices().isCrossbow = [](int type) { return type == 2056; };
    tagITEM* equipment = CharacterMachine->Equipment;
    EXPECT_EQ(gCharacterManager.GetEquipedBowType(), 0);
    equipment[EQUIPMENT_WEAPON_LEFT].Type = 2048;
    EXPECT_EQ(gCharacterManager.GetEquipedBowType(), 1);
    EXPECT_EQ(gCharacterManager.GetEquipedBowType_Skill(), 0);  // no arrows
    equipment[EQUIPMENT_WEAPON_RIGHT].Type = 2063;
    EXPECT_EQ(gCharacterManager.GetEquipedBowType_Skill(), 1);
    equipment[EQUIPMENT_WEAPON_LEFT].Type = 2055;
    equipment[EQUIPMENT_WEAPON_RIGHT].Type = 2056;
    EXPECT_EQ(gCharacterManager.GetEquipedBowType(), 2);
    EXPECT_EQ(gCharacterManager.GetEquipedBowType_Skill(), 2);

    CHARACTER& other = CharactersClient[3];
    other.Weapons[0].Type = 2056 + 1206;
    other.Weapons[1].Type = -1;
    EXPECT_EQ(gCharacterManager.GetEquipedBowType(&other), 2);
    EXPECT_EQ(gCharacterManager.GetEquipedBowType(static_cast<const CHARACTER*>(nullptr)), 0);
}

TEST_F(CharacterManagerTest, HeroMasterLevelOnlyForThirdStage)
{
    Master_Level_Data.MasterLevel = 12;
    CharacterMachine->Class = 8;
    EXPECT_EQ(gCharacterManager.GetHeroMasterLevel(), 0);
    CharacterMachine->Class = 12;
    EXPECT_EQ(gCharacterManager.GetHeroMasterLevel(), 12);
    gCharacterManager.ForgetHeroMasterLevel();
    EXPECT_EQ(gCharacterManager.GetHeroMasterLevel(), 0);
}

}  // namespace
