#include "Data/Monsters/MonsterKind.h"

#include <gtest/gtest.h>

namespace {

using Data::Monsters::MonsterKind;

TEST(MonsterKindTest, NamesAndObjectKindsRoundTrip)
{
    const std::pair<MonsterKind, std::int32_t> kinds[] = {
        {MonsterKind::Monster, 2}, {MonsterKind::Npc, 4}, {MonsterKind::Trap, 8}, {MonsterKind::Other, 128}};
    for (const auto& [kind, objectKind] : kinds) {
        EXPECT_EQ(Data::Monsters::FindMonsterKind(Data::Monsters::GetMonsterKindName(kind)), kind);
        EXPECT_EQ(Data::Monsters::ToObjectKind(kind), objectKind);
        EXPECT_EQ(Data::Monsters::FromObjectKind(objectKind), kind);
    }
    EXPECT_EQ(Data::Monsters::GetMonsterKindName(MonsterKind::Npc), "npc");
}

TEST(MonsterKindTest, FindsOnlyExactNames)
{
    EXPECT_EQ(Data::Monsters::FindMonsterKind("trap"), MonsterKind::Trap);
    for (const char* name : {"Monster", "NPC", "trap ", "others", ""})
        EXPECT_FALSE(Data::Monsters::FindMonsterKind(name).has_value()) << name;
}

TEST(MonsterKindTest, OtherObjectKindNumbersAreNoKind)
{
    for (const int number : {0, 1, 16, 32, 64, 129})
        EXPECT_FALSE(Data::Monsters::FromObjectKind(number).has_value()) << number;
}

TEST(MonsterKindTest, LegacyObjectKindFollowsTheFixedRule)
{
    for (const int number : {99, 111, 200, 260, 366, 372, 378, 386, 449, 480, 491, 493, 548, 580, 1023, 1024, -5})
        EXPECT_EQ(Data::Monsters::GetLegacyObjectKind(number), 2) << number;
    for (const int number : {100, 110})
        EXPECT_EQ(Data::Monsters::GetLegacyObjectKind(number), 8) << number;
    for (const int number : {201, 259, 367, 371, 450, 452, 492, 522, 579})
        EXPECT_EQ(Data::Monsters::GetLegacyObjectKind(number), 4) << number;
    EXPECT_EQ(Data::Monsters::GetLegacyObjectKind(451), 128);
}

}  // namespace
