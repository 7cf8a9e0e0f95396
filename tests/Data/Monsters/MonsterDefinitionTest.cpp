#include "Data/Monsters/MonsterDefinition.h"

#include <type_traits>

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

TEST(MonsterDefinitionTest, NewAttacksFallBackToAttack1)
{
    const MonsterAttacks attacks;
    EXPECT_EQ(attacks.otherwise, (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(attacks.monsterSkills.empty());
    EXPECT_TRUE(attacks.skills.empty());
    EXPECT_FALSE(attacks.generic);
    EXPECT_FALSE(attacks.otherwiseRandom.has_value());
    EXPECT_EQ(attacks.clearSkill, MonsterSkillClear::Never);
    EXPECT_TRUE(attacks.sound.empty());
    EXPECT_FALSE(attacks.soundAtMonster);
}

TEST(MonsterDefinitionTest, AttacksCompareEveryField)
{
    MonsterAttacks a;
    MonsterAttacks b;
    EXPECT_EQ(a, b);
    b.soundAtMonster = true;
    EXPECT_NE(a, b);
    b = a;
    b.otherwiseRandom = MonsterAttackRandom::Rand;
    EXPECT_NE(a, b);
    a.otherwise = {3, 4};
    b = a;
    b.otherwise = {4, 3};
    EXPECT_NE(a, b);
}

TEST(MonsterDefinitionTest, MapVariantsCompareMapsInOrder)
{
    MonsterMapVariant a;
    a.maps = {{1, 0}, {2, 0}};
    MonsterMapVariant b = a;
    EXPECT_EQ(a, b);
    b.maps = {{2, 0}, {1, 0}};
    EXPECT_NE(a, b);
    b = a;
    b.model = "";
    EXPECT_NE(a, b);
    b = a;
    b.setup.shadow = false;
    EXPECT_NE(a, b);
}

TEST(MonsterDefinitionTest, RandomVariantsCompareSoundSetAndEquipmentPresence)
{
    MonsterRandomVariant a;
    a.model = "MONSTER_MODEL_HOUND";
    MonsterRandomVariant b = a;
    EXPECT_EQ(a, b);
    b.equipment = MonsterEquipment();
    EXPECT_NE(a, b);
    b = a;
    b.soundSet = "hound";
    EXPECT_NE(a, b);
}

TEST(MonsterDefinitionTest, CopiesAreDeepAndReplaceNumberAndMaps)
{
    MonsterDefinition source;
    source.number = 12;
    source.name.Set("en", "Zud keeper");
    source.maps = {{4, 0}};
    source.setup.spawnBuffs = {"poison"};
    source.mapVariants.emplace_back();

    MonsterDefinition copy;
    copy.number = 3;
    copy.maps = {{1, 0}, {2, 0}};
    copy = source;
    EXPECT_EQ(copy.number, 12);
    EXPECT_EQ(copy.maps, source.maps);

    copy.name.Set("en", "Other");
    copy.setup.spawnBuffs.push_back("x");
    copy.mapVariants.clear();
    EXPECT_EQ(source.name.text, "Zud keeper");
    EXPECT_EQ(source.setup.spawnBuffs.size(), 1U);
    EXPECT_EQ(source.mapVariants.size(), 1U);
}

TEST(MonsterDefinitionTest, MovesNeverThrow)
{
    static_assert(std::is_nothrow_move_constructible_v<MonsterDefinition>);
    static_assert(std::is_nothrow_move_assignable_v<MonsterDefinition>);
    static_assert(std::is_nothrow_move_constructible_v<MonsterGroup>);
    static_assert(std::is_nothrow_move_constructible_v<MonsterSetup>);
    MonsterDefinition source;
    source.name.Set("en", "Moved");
    source.setup.hooks.push_back({"RivazivBossDrop", {}});
    const MonsterDefinition moved = std::move(source);
    EXPECT_EQ(moved.name.text, "Moved");
    EXPECT_EQ(moved.setup.hooks.size(), 1U);
}

TEST(MonsterDefinitionTest, NewDefinitionAndLookHoldTheirDefaults)
{
    const MonsterDefinition definition;
    EXPECT_EQ(definition.number, 0);
    EXPECT_EQ(definition.kind, MonsterKind::Monster);
    EXPECT_FALSE(definition.attacks.has_value());
    EXPECT_EQ(definition.setup, MonsterSetup());

    const UnknownMonsterLook look;
    EXPECT_EQ(look.model, "MONSTER_MODEL_GHOST");
    EXPECT_EQ(look.scale, 1.0F);
    EXPECT_EQ(look.glow, (std::array<float, 3>{1.0F, 0.15F, 0.1F}));
    EXPECT_TRUE(look.marks);
    EXPECT_EQ(look.messageSeconds, 10);
    EXPECT_TRUE(look.noEntry && look.noModel && look.missingFile);
}

}  // namespace
