#include "Data/Monsters/MonsterValueFields.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

MonsterDefinition Numbered(std::int32_t number)
{
    MonsterDefinition definition;
    definition.number = number;
    return definition;
}

TEST(MonsterValueFieldsTest, SetupFieldIndexes)
{
    EXPECT_FALSE(GetSetupFieldIndex(static_cast<MonsterValueField>(63)).has_value());
    EXPECT_FALSE(GetSetupFieldIndex(static_cast<MonsterValueField>(112)).has_value());
    EXPECT_EQ(GetSetupFieldIndex(static_cast<MonsterValueField>(64)), 0U);
    EXPECT_EQ(GetSetupFieldIndex(static_cast<MonsterValueField>(111)), 47U);
    EXPECT_EQ(GetSetupValueField(3), static_cast<MonsterValueField>(67));

    const auto fields = GetMonsterValueFields();
    ASSERT_EQ(fields.size(), 55U);
    const std::int32_t start[] = {0, 1, 2, 3, 4, 5, 6, 64};
    for (std::size_t i = 0; i < std::size(start); ++i)
        EXPECT_EQ(static_cast<std::int32_t>(fields[i]), start[i]);
    EXPECT_EQ(static_cast<std::int32_t>(fields.back()), 111);
    EXPECT_EQ(GetMonsterEntryValueFields().size(), 7U);
}

TEST(MonsterValueFieldsTest, AttacksPresenceMatters)
{
    auto a = Numbered(1);
    auto b = Numbered(2);
    EXPECT_TRUE(HasSameValue(a, b, MonsterValueField::Attacks));
    b.attacks = MonsterAttacks();
    EXPECT_FALSE(HasSameValue(a, b, MonsterValueField::Attacks));
    CopyValue(a, b, MonsterValueField::Attacks);
    EXPECT_TRUE(HasSameValue(a, b, MonsterValueField::Attacks));
    CopyValue(a, Numbered(3), MonsterValueField::Attacks);
    EXPECT_FALSE(a.attacks.has_value());
}

TEST(MonsterValueFieldsTest, MapVariantOrderMatters)
{
    MonsterMapVariant first;
    first.maps = {{1, 0}};
    MonsterMapVariant second;
    second.maps = {{2, 0}};
    auto a = Numbered(1);
    auto b = Numbered(1);
    a.mapVariants = {first, second};
    b.mapVariants = {second, first};
    EXPECT_FALSE(HasSameValue(a, b, MonsterValueField::MapVariants));
}

TEST(MonsterValueFieldsTest, EveryFieldCopiesToTheSameValue)
{
    auto source = Numbered(4);
    source.name.Set("en", "Hound");
    source.name.Set("de", "Hund");
    source.kind = MonsterKind::Npc;
    source.model = "MONSTER_MODEL_HOUND";
    source.soundSet = "hound";
    source.attacks = MonsterAttacks();
    source.mapVariants.emplace_back();
    source.randomVariants.emplace_back();
    source.setup.scale = 2.0F;
    source.setup.randomStart = true;
    source.setup.spawnBuffs = {"poison"};
    source.maps = {{3, 0}};
    for (const auto field : GetMonsterValueFields()) {
        auto target = Numbered(9);
        CopyValue(target, source, field);
        EXPECT_TRUE(HasSameValue(target, source, field)) << static_cast<int>(field);
        EXPECT_EQ(target.number, 9);
        EXPECT_TRUE(target.maps.empty());
    }
    EXPECT_FALSE(HasSameValue(Numbered(1), source, MonsterValueField::Name));
    EXPECT_FALSE(HasSameValue(Numbered(1), source, static_cast<MonsterValueField>(64)));
}

TEST(MonsterValueFieldsTest, UnknownValueIsAlwaysTheSameAndCopiesNothing)
{
    auto a = Numbered(1);
    auto b = Numbered(2);
    b.model = "x";
    b.setup.shadow = true;
    const auto unknown = static_cast<MonsterValueField>(7);
    EXPECT_TRUE(HasSameValue(a, b, unknown));
    CopyValue(a, b, unknown);
    EXPECT_EQ(a.model, "");
    EXPECT_FALSE(a.setup.shadow.has_value());
}

TEST(MonsterValueFieldsTest, GroupsAndSharedValues)
{
    MonsterGroup one;
    one.sharedValues.model = "shared";
    one.numbers = {Numbered(5)};
    EXPECT_EQ(&GetSharedValues(one), &one.numbers.front());
    one.numbers.push_back(Numbered(6));
    EXPECT_EQ(&GetSharedValues(one), &one.sharedValues);

    auto definition = Numbered(12);
    definition.maps = {{1, 0}, {2, 0}};
    definition.model = "MONSTER_MODEL_HOUND";
    const auto shared = MakeSharedValues(definition);
    EXPECT_EQ(shared.number, 0);
    EXPECT_TRUE(shared.maps.empty());
    for (const auto field : GetMonsterValueFields())
        EXPECT_TRUE(HasSameValue(shared, definition, field));

    const auto groups = MakeOneNumberGroups(std::vector{definition, Numbered(3)});
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].sharedValues.number, 12);
    ASSERT_EQ(groups[0].numbers.size(), 1U);
    EXPECT_EQ(groups[0].numbers[0].maps, definition.maps);
}

TEST(MonsterValueFieldsTest, CollectNumberEntriesKeepsFileOrderAndRepeats)
{
    MonsterGroup a;
    a.numbers = {Numbered(5), Numbered(3)};
    MonsterGroup b;
    b.numbers = {Numbered(3)};
    const auto entries = CollectNumberEntries(std::vector{a, b});
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].number, 5);
    EXPECT_EQ(entries[1].number, 3);
    EXPECT_EQ(entries[2].number, 3);
}

}  // namespace
