#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/ItemDatabase.h"

namespace {

using Data::Items::ItemDatabase;
using Data::Items::ItemDefinition;

ItemDefinition Named(int group, int number, const char* name)
{
    ItemDefinition item;
    item.group = group;
    item.number = number;
    item.name.Set("en", name);
    return item;
}

// The database is large; tests share one and rebuild it.
class ItemDatabaseTest : public testing::Test {
protected:
    static ItemDatabase& Database()
    {
        static ItemDatabase database;
        return database;
    }
    // Every test starts with Build, which empties every place first.
    void SetUp() override { Database().SetDisplayLocale("en"); }
};

TEST_F(ItemDatabaseTest, FreshDatabaseIsEmpty)
{
    const ItemDatabase database;
    EXPECT_EQ(database.definitions.size(), 8192U);
    EXPECT_EQ(database.Find(0, 0), nullptr);
    EXPECT_EQ(database.summaries[5].restrictions, 511);
    EXPECT_EQ(database.summaries[5].slot, 255);
    EXPECT_EQ(database.displayLocale, "en");
    EXPECT_EQ(database.dataVersion, 0);
    EXPECT_EQ(database.textVersion, 0u);
    EXPECT_EQ(database.optionLinks.size(), 8192U);
}

TEST_F(ItemDatabaseTest, FindAndFindEntry)
{
    ItemDefinition listed;
    listed.group = 1;
    listed.number = 2;
    listed.listedWithoutName = true;
    ItemDefinition named = Named(0, 0, "Sample");
    named.listedWithoutName = true;
    const std::vector<ItemDefinition> items{named, listed};
    ItemDatabase& database = Database();
    database.Build(items);
    ASSERT_NE(database.Find(0, 0), nullptr);
    EXPECT_EQ(database.Find(0, 0)->displayName, L"Sample");
    EXPECT_FALSE(database.Find(0, 0)->listedWithoutName) << "a stored named definition is no longer unnamed";
    EXPECT_EQ(database.Find(1, 2), nullptr);
    EXPECT_NE(database.FindEntry(1, 2), nullptr);
    EXPECT_EQ(database.FindEntry(1, 3), nullptr);
    for (const auto& [group, number] : {std::pair{16, 0}, std::pair{-1, 0}, std::pair{0, 512}, std::pair{0, -1}}) {
        EXPECT_EQ(database.Find(group, number), nullptr);
        EXPECT_EQ(database.FindEntry(group, number), nullptr);
    }
}

TEST_F(ItemDatabaseTest, BuildKeepsTheLaterDuplicateAndSkipsOutOfRange)
{
    ItemDefinition outside = Named(16, 0, "Outside");
    ItemDefinition unnamed;
    unnamed.group = 3;
    unnamed.number = 3;
    const std::vector<ItemDefinition> items{Named(2, 6, "First"), Named(2, 6, "Second"), outside, unnamed};
    ItemDatabase& database = Database();
    database.Build(items);
    EXPECT_EQ(database.Find(2, 6)->name.text, "Second");
    EXPECT_EQ(database.existingItemCount, 1);
    EXPECT_EQ(database.GetLogName(1030), "Second (2,6)");
    EXPECT_EQ(database.GetLogName(8192), "<invalid item type 8192>");
    EXPECT_EQ(database.GetLogName(-5), "<invalid item type -5>");
    EXPECT_EQ(database.GetLogName(5), "<unknown item> (0,5)");
}

TEST_F(ItemDatabaseTest, SummaryRestrictionsAndProfiles)
{
    ItemDefinition untradable = Named(0, 1, "Bound");
    untradable.tradable = false;
    untradable.slot = Data::Items::ItemSlot::Ring;
    untradable.statProfile = "heavy";
    ItemDatabase& database = Database();
    Data::Items::ItemStatProfiles profiles;
    profiles.AddProfile({"heavy", false, false});
    database.SetStatProfiles(profiles);
    database.Build(std::vector<ItemDefinition>{untradable, Named(0, 2, "Free")});
    EXPECT_EQ(database.summaries[1].restrictions, 257);
    EXPECT_EQ(database.summaries[2].restrictions, 256);
    EXPECT_EQ(database.summaries[1].slot, 10);
    EXPECT_EQ(database.summaries[1].statProfileIndex, 1);
    EXPECT_EQ(database.summaries[2].statProfileIndex, 0);
    EXPECT_EQ(database.ResolveStatProfile("default"), 0);
    EXPECT_EQ(database.ResolveStatProfile("unknown"), 0);
    database.SetStatProfiles(Data::Items::ItemStatProfiles{});
    EXPECT_EQ(database.summaries[1].statProfileIndex, 0);
}

TEST_F(ItemDatabaseTest, TagListsInUseOrder)
{
    std::vector<ItemDefinition> potions;
    const int priorities[] = {1, 5, 5};
    for (int i = 0; i < 3; ++i) {
        ItemDefinition potion = Named(14, i, "Potion");
        potion.tags.Add(Data::Items::ItemTag{13});
        potion.potionPriority = static_cast<std::uint8_t>(priorities[i]);
        potions.push_back(potion);
    }
    ItemDatabase& database = Database();
    database.Build(potions);
    EXPECT_EQ(database.itemTypesByTag[13], (std::vector<std::int32_t>{7168, 7169, 7170}));
    EXPECT_EQ(database.itemTypesByTagInUseOrder[13], (std::vector<std::int32_t>{7170, 7169, 7168}));
    EXPECT_TRUE(database.itemTypesByTag[12].empty());
}

TEST_F(ItemDatabaseTest, OptionLinksOnePerType)
{
    Data::Items::ItemOptionDatabase options;
    options.Add({"luckA", Data::Items::ItemOptionType::Luck});
    options.Add({"luckB", Data::Items::ItemOptionType::Luck});
    options.Add({"skill", Data::Items::ItemOptionType::Option});
    ItemDefinition item = Named(0, 3, "Linked");
    item.options = {"skill", "luckB", "luckA", "missing"};
    ItemDefinition unnamed;
    unnamed.number = 4;
    unnamed.options = {"skill"};
    ItemDatabase& database = Database();
    database.Build(std::vector<ItemDefinition>{item, unnamed});
    EXPECT_TRUE(database.optionLinks[3].empty());
    database.SetOptions(options);
    EXPECT_EQ(database.optionLinks[3], (std::vector<std::uint16_t>{0, 2}));
    EXPECT_TRUE(database.optionLinks[4].empty());
}

TEST_F(ItemDatabaseTest, DisplayLocaleAndCounters)
{
    ItemDefinition item = Named(0, 0, "Sword");
    item.name.Set("de", "Schwert");
    ItemDatabase& database = Database();
    database.Build(std::vector<ItemDefinition>{item, Named(0, 1, "Axe")});
    const std::uint32_t text = database.textVersion;
    const std::int32_t data = database.dataVersion;
    database.SetDisplayLocale("en");
    EXPECT_EQ(database.textVersion, text);
    database.SetDisplayLocale("de");
    EXPECT_EQ(database.textVersion, text + 1u);
    EXPECT_EQ(database.dataVersion, data);
    EXPECT_EQ(database.Find(0, 0)->displayName, L"Schwert");
    EXPECT_EQ(database.Find(0, 1)->displayName, L"Axe");
    EXPECT_TRUE(database.definitions[2].displayName.empty());
}

TEST_F(ItemDatabaseTest, SwapSetAndSetMany)
{
    ItemDatabase& database = Database();
    database.Build(std::vector<ItemDefinition>{Named(0, 3, "Three")});
    const std::int32_t before = database.dataVersion;
    database.Swap(3, 3);
    EXPECT_EQ(database.Find(0, 3)->name.text, "Three");
    EXPECT_GT(database.dataVersion, before);
    const std::int32_t afterSelf = database.dataVersion;
    database.Swap(3, 9000);
    EXPECT_EQ(database.dataVersion, afterSelf);
    database.Swap(3, 600);
    EXPECT_EQ(database.Find(0, 3), nullptr);
    ASSERT_NE(database.Find(1, 88), nullptr);
    EXPECT_EQ(database.Find(1, 88)->number, 88);
    database.Set(Named(0, 7, "Seven"));
    database.SetMany(std::vector<ItemDefinition>{Named(5, 5, "Five"), Named(20, 0, "Skipped")});
    EXPECT_EQ(database.existingItemCount, 3);
}

TEST(ItemDatabaseInstanceTest, OneInstance)
{
    EXPECT_EQ(&ItemDatabase::GetInstance(), &ItemDatabase::GetInstance());
}

}  // namespace
