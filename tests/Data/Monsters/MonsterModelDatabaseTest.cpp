#include "Data/Monsters/MonsterModelDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;

MonsterModelDefinition Model(std::string slot, std::string file = "Monster/m.bmd")
{
    MonsterModelDefinition definition;
    definition.slot = std::move(slot);
    definition.load.file = std::move(file);
    return definition;
}

TEST(MonsterModelDatabaseTest, EmptyBeforeTheFirstBuild)
{
    const MonsterModelDatabase database;
    for (int slot = 600; slot < 1300; ++slot)
        EXPECT_EQ(database.Find(slot), nullptr);
    EXPECT_TRUE(database.GetAll().empty());
}

TEST(MonsterModelDatabaseTest, IndexOfCoversSlots680To1196)
{
    EXPECT_EQ(MonsterModelDatabase::IndexOf(680), 0U);
    EXPECT_EQ(MonsterModelDatabase::IndexOf(1196), 516U);
    EXPECT_FALSE(MonsterModelDatabase::IndexOf(679).has_value());
    EXPECT_FALSE(MonsterModelDatabase::IndexOf(1197).has_value());
    EXPECT_FALSE(MonsterModelDatabase::IndexOf(-5).has_value());
    EXPECT_FALSE(MonsterModelDatabase::IndexOf(std::numeric_limits<int>::min()).has_value());
}

TEST(MonsterModelDatabaseTest, BuildStoresInSlotOrderAndTheLaterWins)
{
    MonsterModelDatabase database;
    database.Build(std::vector{Model("MODEL_BENA"), Model("MONSTER_MODEL_BULL_FIGHTER", "first.bmd"),
                               Model("MODEL_MERCHANT_FEMALE"), Model("NO_SUCH_SLOT"),
                               Model("MONSTER_MODEL_BULL_FIGHTER", "second.bmd")});
    const auto all = database.GetAll();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0]->slot, "MONSTER_MODEL_BULL_FIGHTER");
    EXPECT_EQ(all[1]->slot, "MODEL_MERCHANT_FEMALE");
    EXPECT_EQ(all[2]->slot, "MODEL_BENA");
    ASSERT_NE(database.Find(680), nullptr);
    EXPECT_EQ(database.Find(680)->load.file, "second.bmd");
    for (const int slot : {679, 1197, -5, 1080, 897, 1079})
        EXPECT_EQ(database.Find(slot), nullptr) << slot;
}

TEST(MonsterModelDatabaseTest, ASecondBuildStartsEmpty)
{
    MonsterModelDatabase database;
    database.Build(std::vector{Model("MONSTER_MODEL_HOUND"), Model("MODEL_SMITH")});
    database.Build(std::vector{Model("MODEL_SMITH")});
    EXPECT_EQ(database.Find(681), nullptr);
    EXPECT_NE(database.Find(1084), nullptr);
    database.Build({});
    EXPECT_TRUE(database.GetAll().empty());
}

TEST(MonsterModelDatabaseTest, SetAndEmptyListsDifferFromUnset)
{
    auto withEmpty = Model("MONSTER_MODEL_HOUND");
    withEmpty.load.holdLastFrame = std::vector<int>();
    withEmpty.body.linkBones = std::vector<int>();
    MonsterModelDatabase database;
    database.Build(std::vector{withEmpty});
    const auto* stored = database.Find(681);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->load.holdLastFrame.has_value());
    EXPECT_TRUE(stored->body.linkBones.has_value());
    EXPECT_FALSE(Model("x").load.holdLastFrame.has_value());
}

TEST(MonsterModelDatabaseTest, OneInstance)
{
    EXPECT_EQ(&MonsterModelDatabase::GetInstance(), &MonsterModelDatabase::GetInstance());
}

}  // namespace
