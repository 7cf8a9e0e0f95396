#include "Data/Items/Models/ItemModelDatabase.h"

#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Effects/GlowColors.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

ItemModelDefinition Model(int group, int number, std::string file)
{
    ItemModelDefinition definition;
    definition.group = group;
    definition.number = number;
    definition.file = std::move(file);
    return definition;
}

class ItemModelDatabaseTest : public ::testing::Test {
protected:
    Data::Effects::GlowColorList colors{{{"orange", 1.0, 0.5, 0.0}, {"white", 1.0, 1.0, 1.0}, {"azure", 0.0, 0.5, 1.0},
                                         {"red", 1.0, 0.0, 0.0}}};
    ItemModelDatabase database;
};

TEST_F(ItemModelDatabaseTest, StartsWithEveryKeyEmpty)
{
    EXPECT_EQ(database.models.size(), 8192U);
    EXPECT_EQ(database.colors.size(), 8192U);
    EXPECT_EQ(database.modelCount, 0);
    EXPECT_EQ(database.version, 0);
    EXPECT_EQ(&ItemModelDatabase::GetInstance(), &ItemModelDatabase::GetInstance());
}

TEST_F(ItemModelDatabaseTest, BuildKeepsTheLaterOfOneKeyAndSkipsKeysOutOfRange)
{
    database.Set(Model(5, 5, "old.bmd"), colors);
    ItemModelDefinition unknownColor = Model(1, 2, "b.bmd");
    unknownColor.glow.color = "violet";
    const std::vector<ItemModelDefinition> definitions{Model(0, 3, "first.bmd"), Model(0, 3, "second.bmd"),
                                                       Model(16, 0, "x.bmd"),     Model(0, 512, "y.bmd"),
                                                       Model(-1, 0, "z.bmd"),     unknownColor};
    const int before = database.version;
    database.Build(definitions, colors);
    EXPECT_EQ(database.version, before + 1);
    EXPECT_EQ(database.modelCount, 2);
    EXPECT_EQ(database.models[3].file, "second.bmd");
    EXPECT_FALSE(IsDefined(database.models[5 * 512 + 5]));
    const ItemModelColors& resolved = database.colors[512 + 2];
    EXPECT_EQ(resolved.glow, (std::array<float, 3>{0.0F, 0.0F, 0.0F}));
    EXPECT_EQ(resolved.shine, (std::array<float, 3>{1.0F, 1.0F, 1.0F}));
    EXPECT_EQ(resolved.ancient, (std::array<float, 3>{0.0F, 0.5F, 1.0F}));
    EXPECT_EQ(database.colors[3].glow, (std::array<float, 3>{1.0F, 0.5F, 0.0F}));
}

TEST_F(ItemModelDatabaseTest, SetStoresOrEmptiesAndCountsOnce)
{
    ItemModelDefinition model = Model(2, 7, "a.bmd");
    model.glow.shineWhite = true;
    database.Set(model, colors);
    database.Set(model, colors);
    EXPECT_EQ(database.modelCount, 1);
    EXPECT_EQ(database.version, 2);
    EXPECT_TRUE(database.colors[2 * 512 + 7].shineWhite);

    database.Set(Model(2, 8, ""), colors);  // an empty slot stays empty
    EXPECT_EQ(database.version, 2);
    database.Set(Model(2, 7, ""), colors);
    EXPECT_EQ(database.modelCount, 0);
    EXPECT_EQ(database.version, 3);
    EXPECT_EQ(database.colors[2 * 512 + 7], ItemModelColors{});
    database.Set(Model(16, 0, "a.bmd"), colors);
    EXPECT_EQ(database.version, 3);
}

TEST_F(ItemModelDatabaseTest, RemoveOfAnEmptySlotChangesNothing)
{
    database.Remove(10);
    database.Remove(-1);
    database.Remove(8192);
    EXPECT_EQ(database.version, 0);
    EXPECT_EQ(database.modelCount, 0);
}

TEST_F(ItemModelDatabaseTest, SwapMovesTheKeyWithTheDefinition)
{
    database.Set(Model(0, 5, "five.bmd"), colors);
    const int before = database.version;
    database.Swap(5, 600);
    EXPECT_EQ(database.version, before + 1);
    EXPECT_FALSE(IsDefined(database.models[5]));
    EXPECT_EQ(database.models[600].file, "five.bmd");
    EXPECT_EQ(database.models[600].group, 1);
    EXPECT_EQ(database.models[600].number, 88);
    EXPECT_EQ(database.colors[600].glow, (std::array<float, 3>{1.0F, 0.5F, 0.0F}));
    EXPECT_EQ(database.modelCount, 1);
    database.Swap(3, 3);
    database.Swap(-1, 4);
    database.Swap(4, 8192);
    EXPECT_EQ(database.version, before + 1);
}

TEST_F(ItemModelDatabaseTest, SharedAndPartModelsAreFoundByExactName)
{
    EXPECT_EQ(database.FindSharedModel("Shaft1"), nullptr);
    EXPECT_EQ(database.FindPartModel("grade15Head"), nullptr);
    const std::vector<SharedItemModel> shared{{"Shaft1", "a.bmd", {}, {}, {}}, {"Shaft1", "b.bmd", {}, {}, {}},
                                              {"Pole", "p.bmd", {}, {}, {}}};
    database.SetSharedModels(shared);
    EXPECT_EQ(database.version, 1);
    ASSERT_NE(database.FindSharedModel("Shaft1"), nullptr);
    EXPECT_EQ(database.FindSharedModel("Shaft1")->file, "a.bmd");
    EXPECT_EQ(database.FindSharedModel("shaft1"), nullptr);

    database.SetSharedModel({"Pole", "q.bmd", {"Item"}, {}, {}});
    EXPECT_EQ(database.FindSharedModel("Pole")->file, "q.bmd");
    database.SetSharedModel({"New", "n.bmd", {}, {}, {}});
    EXPECT_EQ(database.sharedModels.size(), 4U);
    EXPECT_EQ(database.version, 3);

    database.RemoveSharedModel("Missing");
    EXPECT_EQ(database.version, 3);
    database.RemoveSharedModel("Shaft1");
    EXPECT_EQ(database.version, 4);
    ASSERT_EQ(database.sharedModels.size(), 2U);
    EXPECT_EQ(database.sharedModels[0].name, "Pole");
    EXPECT_EQ(database.sharedModels[1].name, "New");

    database.SetPartModels(std::vector<PartModel>{{"grade15Head", "h.bmd", {}, {}, {}, ""}});
    EXPECT_EQ(database.version, 5);
    ASSERT_NE(database.FindPartModel("grade15Head"), nullptr);
    EXPECT_EQ(database.FindPartModel("Grade15Head"), nullptr);
}

TEST(ItemModelDefinitionTest, DefinedMeansFileOrModel)
{
    ItemModelDefinition definition;
    definition.glow.color = "red";
    definition.cloth = true;
    EXPECT_FALSE(IsDefined(definition));
    definition.model = "Shaft1";
    EXPECT_TRUE(IsDefined(definition));
    ItemModelDefinition moved = std::move(definition);
    EXPECT_EQ(moved.model, "Shaft1");
    EXPECT_TRUE(std::is_nothrow_move_constructible_v<ItemModelDefinition>);
    ASSERT_EQ(GetPartModelSlots().size(), 11U);
    EXPECT_EQ(GetPartModelSlots()[6].name, "grade15Head");
    EXPECT_EQ(GetPartModelSlots()[6].modelSlot, 563);
    EXPECT_EQ(GetPartModelSlots()[10].modelSlot, 647);
}

}  // namespace
