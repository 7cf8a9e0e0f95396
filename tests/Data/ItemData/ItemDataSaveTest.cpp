#include "Data/ItemData/ItemDataSave.h"

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/ItemData/ItemDataFiles.h"
#include "Data/Items/ItemEnums.h"
#include "ItemDataTestFiles.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)
namespace fs = std::filesystem;

class ItemDataSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        fs::current_path(m_root.Path());
        Content::Mount(m_root.Path());
    }
    void TearDown() override
    {
        Content::Unmount();
        fs::current_path(m_previous);
    }

    static ItemDefinition Item(int group, int number, const char* name)
    {
        ItemDefinition item;
        item.group = group;
        item.number = number;
        item.name.Set("en", name);
        return item;
    }

    fs::file_time_type TimeOf(int group) const
    {
        return fs::last_write_time(m_root.Path() / "Data/Items" / GetItemGroupFileName(group));
    }

    vaar::test::TempFolder m_root{"vaar-item-data-save"};
    fs::path m_previous;
};

TEST_F(ItemDataSaveTest, WritesEveryGroupThenOnlyWhatChanged)
{
    std::vector<ItemDefinition> items{Item(0, 1, "Zud Blade"), Item(7, 2, "Zud Helm")};
    std::vector<ItemDataIssue> issues;
    ASSERT_EQ(SaveItemDataDirectory("Data/Items", items, issues), ItemDataSaveResult::Saved);
    EXPECT_TRUE(issues.empty());
    for (int group = 0; group < ItemGroupCount; ++group)
        EXPECT_TRUE(fs::exists(m_root.Path() / "Data/Items" / GetItemGroupFileName(group))) << group;
    EXPECT_FALSE(fs::exists(m_root.Path() / "Data/Items/Models")) << "no model file is written";

    const auto sword = TimeOf(0);
    const auto helm = TimeOf(7);
    ASSERT_EQ(SaveItemDataDirectory("Data/Items", items, issues), ItemDataSaveResult::Saved);
    EXPECT_EQ(TimeOf(7), helm) << "unchanged data touches no file";

    items[1].name.Set("en", "Zud Crown");
    fs::last_write_time(m_root.Path() / "Data/Items" / GetItemGroupFileName(7), helm - std::chrono::seconds(10));
    const auto older = TimeOf(7);
    ASSERT_EQ(SaveItemDataDirectory("Data/Items", items, issues), ItemDataSaveResult::Saved);
    EXPECT_NE(TimeOf(7), older);
    EXPECT_EQ(TimeOf(0), sword);

    const ItemDataLoadResult read = LoadItemDataDirectory("Data/Items");
    EXPECT_TRUE(read.issues.empty());
    ASSERT_EQ(read.definitions.size(), 2U);
    EXPECT_EQ(read.definitions[1], items[1]) << "saved files read back to the same definitions";
}

TEST_F(ItemDataSaveTest, AFatalIssueWritesNothing)
{
    std::vector<ItemDataIssue> issues{ItemDataIssue{ItemDataIssueSeverity::Fatal, "x", -1, -1, "", "from before"}};
    EXPECT_EQ(SaveItemDataDirectory("Data/Items", std::vector<ItemDefinition>{Item(0, 1, "Zud")}, issues),
              ItemDataSaveResult::HasFatalIssues);
    issues.clear();
    EXPECT_EQ(SaveItemDataDirectory("Data/Items", std::vector<ItemDefinition>{Item(16, 1, "Zud")}, issues),
              ItemDataSaveResult::HasFatalIssues);
    EXPECT_EQ(issues.size(), 1U);
    EXPECT_FALSE(fs::exists(m_root.Path() / "Data/Items"));
}

TEST_F(ItemDataSaveTest, AFailedTemporaryWriteLeavesEveryFileAsItWas)
{
    std::vector<ItemDataIssue> issues;
    ASSERT_EQ(SaveItemDataDirectory("Data/Items", std::vector<ItemDefinition>{}, issues), ItemDataSaveResult::Saved);
    const std::string before = m_root.Read("Data/Items/Group00_Sword.json");
    fs::create_directories(m_root.Path() / "Data/Items" / (GetItemGroupFileName(7) + ".tmp"));

    const std::vector<ItemDefinition> items{Item(0, 1, "Zud Blade"), Item(7, 2, "Zud Helm"), Item(9, 1, "Zud Pants")};
    EXPECT_EQ(SaveItemDataDirectory("Data/Items", items, issues), ItemDataSaveResult::WriteFailed);
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].file, "Data/Items/" + GetItemGroupFileName(7) + ".tmp");
    EXPECT_EQ(issues[0].message, "could not be written");
    EXPECT_EQ(m_root.Read("Data/Items/Group00_Sword.json"), before);
    EXPECT_FALSE(fs::exists(m_root.Path() / "Data/Items/Group00_Sword.json.tmp"));
}

TEST_F(ItemDataSaveTest, ModelFilesAndGlowColoursAreSavedOnRequest)
{
    ItemModelDefinition model;
    model.number = 1;
    model.file = "Item/Zud.bmd";
    const std::vector<ItemModelDefinition> models{model};
    const std::vector<Data::Effects::GlowColor> colors{{"azure", 0, 0.5, 1}};
    ItemModelSave save;
    save.modelDirectory = "Data/Items/Models";
    save.models = models;
    save.modelGroups.set(0);
    save.glowColorsFile = "Data/Effects/GlowColors.json";
    save.glowColors = colors;
    save.saveGlowColors = true;
    std::vector<ItemDataIssue> issues;
    ASSERT_EQ(SaveItemAndModelDataDirectories("Data/Items", std::vector<ItemDefinition>{Item(0, 1, "Zud")}, save, issues),
              ItemDataSaveResult::Saved);
    EXPECT_TRUE(fs::exists(m_root.Path() / "Data/Items/Models/Group00_Sword.json"));
    EXPECT_FALSE(fs::exists(m_root.Path() / "Data/Items/Models/Group01_Axe.json"));
    EXPECT_NE(m_root.Read("Data/Effects/GlowColors.json").find("\"azure\": [0, 0.5, 1]"), std::string::npos);

    ValidateItemModelFilesExist(models, issues);
    ValidatePartModelFilesExist(std::vector<PartModel>{PartModel{"grade15Head", "Item/Head.bmd", {}, {}, {}, ""}},
                                issues);
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].ToString(), "warning: Group00_Sword.json: item (0,1) file: Item/Zud.bmd is not in the client "
                                    "folder; the item is drawn without a model");
    EXPECT_EQ(issues[1].ToString(), "warning: PartModels.json: grade15Head.file: Item/Head.bmd is not in the client "
                                    "folder; the part model is not drawn");
    issues.clear();
    ValidateGlowColorsAsWritten(std::vector<Data::Effects::GlowColor>{{"bad name", 0, 0, 0}, {"ok", 2, 0, 0}}, issues);
    EXPECT_EQ(issues.size(), 2U);
}

}  // namespace
