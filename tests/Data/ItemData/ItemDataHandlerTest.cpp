#include "Data/ItemData/ItemDataHandler.h"

#include <memory>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Effects/GlowColors.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/Models/ItemModelDatabase.h"
#include "ItemDataTestFiles.h"
#include "Support/LogCapture.h"
#include "Text/I18N/Locales.h"
#include "Text/Translation/ItemTexts.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

class ItemDataHandlerTest : public testing::Test {
protected:
    void SetUp() override
    {
        Content::Mount(m_root.Path());
        m_table = std::make_unique<ITEM_ATTRIBUTE[]>(ItemTypeCount);
        ItemAttribute = m_table.get();
        m_handler.translateItemNames = true;
        vaar::test::WriteItemDataFiles(m_root);
    }
    void TearDown() override
    {
        I18N::SetLocale("en");
        m_handler.translateItemNames = true;
        ItemDatabase::GetInstance().Build({});
        ItemModelDatabase::GetInstance().Build({}, Data::Effects::GlowColorList{});
        Data::Translation::ItemTexts::SetNameResolver({});
        ItemAttribute = nullptr;
        Content::Unmount();
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }

    vaar::test::TempFolder m_root{"vaar-item-data-handler"};
    std::unique_ptr<ITEM_ATTRIBUTE[]> m_table;
    CItemDataHandler& m_handler = CItemDataHandler::GetInstance();
};

TEST_F(ItemDataHandlerTest, LoadsTheItemsAndFillsTheLegacyTable)
{
    vaar::test::LogCapture data("data");
    std::string error = "untouched";
    ASSERT_TRUE(m_handler.Load(error)) << error;
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(data.Count("info", "Loaded 1 items from Data/Items in "), 1U) << data.Text();
    EXPECT_EQ(data.Count("warning", ""), 0U) << data.Text();
    EXPECT_TRUE(m_handler.loaded);
    EXPECT_EQ(ReadItemAttributeName(*m_handler.GetItemAttribute(3)), L"Zud Blade");
    EXPECT_EQ(ReadItemAttributeName(*m_handler.GetItemAttribute(4)), L"");
    EXPECT_EQ(m_handler.GetItemAttribute(8192), nullptr);
    EXPECT_EQ(m_handler.GetItemAttribute(-1), nullptr);
    EXPECT_EQ(m_handler.GetItemAttribute(8191), &ItemAttribute[8191]);
    EXPECT_NE(ItemDatabase::GetInstance().tooltipFile.FindText("zudInfo"), nullptr);
    EXPECT_EQ(Data::Translation::ItemTexts::ExpandText("{item:0,3}", "de"), "Zudklinge");
}

TEST_F(ItemDataHandlerTest, AFatalStatsFileSkipsItsChecksAndKeepsWhatWasLoaded)
{
    std::string error;
    ASSERT_TRUE(m_handler.Load(error)) << error;
    Write("Data/Items/Stats/ItemStats.json", "[]");
    ItemDefinition changed = vaar::test::ZudBlade();
    changed.statProfile = "nowhere";
    changed.potionPriority = 1;
    Write("Data/Items/Group00_Sword.json", WriteItemGroupJson(0, std::vector<ItemDefinition>{changed}));

    vaar::test::LogCapture data("data");
    EXPECT_FALSE(m_handler.Load(error));
    EXPECT_EQ(error.rfind("The item data in Data/Items cannot be used:\n\nfatal: Data/Items/Stats/ItemStats.json", 0), 0U)
        << error;
    EXPECT_NE(error.find("All problems are listed in VaarError.log."), std::string::npos);
    EXPECT_EQ(data.Count("warning", "Item data warning: item (0,3) potionPriority"), 1U) << data.Text();
    EXPECT_EQ(data.Count("error", "statProfile"), 0U) << "the profile check is skipped";
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[3]), L"Zud Blade") << "nothing was handed over";
    EXPECT_EQ(ItemDatabase::GetInstance().Find(0, 3)->statProfile, "");
}

TEST_F(ItemDataHandlerTest, ItemNamesFollowTheTranslateOption)
{
    I18N::SetLocale("de");
    m_handler.SetTranslateItemNames(false);
    EXPECT_EQ(m_handler.ItemNameLocale(), "en");
    std::string error;
    ASSERT_TRUE(m_handler.Load(error)) << error;
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[3]), L"Zud Blade");
    EXPECT_EQ(Data::Translation::ItemTexts::ExpandText("{item:0,3}", "de"), "Zud Blade");
    m_handler.SetTranslateItemNames(true);
    EXPECT_EQ(m_handler.ItemNameLocale(), "de");
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[3]), L"Zudklinge");
    EXPECT_EQ(Data::Translation::ItemTexts::ExpandText("{item:0,3}", "de"), "Zudklinge");
    EXPECT_EQ(Data::Translation::ItemTexts::ExpandText("{item:0,4}", "de"), "{item:0,4}") << "no such item";
}

TEST_F(ItemDataHandlerTest, LoadModelsLogsGlowShineThenModelIssues)
{
    Write("Data/Effects/GlowColors.json", R"({"formatVersion": 1, "colors": {}, "extra": 1})");
    Write("Data/Effects/Shines.json", R"({"formatVersion": 1, "shines": [], "extra": 1})");
    Write("Data/Items/Models/Group00_Sword.json",
          R"({"formatVersion": 1, "group": 0, "models": [{"number": 3, "file": "Item/ZudBlade.bmd", "odd": 1}]})");
    vaar::test::LogCapture data("data");
    std::string error;
    EXPECT_FALSE(m_handler.LoadModels(error)) << "the default glow colours are missing";
    const std::vector<std::string> lines = data.Lines();
    ASSERT_GE(lines.size(), 3U) << data.Text();
    EXPECT_NE(lines[0].find("GlowColors.json: extra: unknown field"), std::string::npos) << data.Text();
    EXPECT_NE(lines[1].find("Shines.json: extra: unknown field"), std::string::npos) << data.Text();
    EXPECT_NE(lines[2].find("Group00_Sword.json"), std::string::npos) << data.Text();
    EXPECT_EQ(ItemModelDatabase::GetInstance().modelCount, 0);

    vaar::test::WriteItemDataFiles(m_root);
    Content::Refresh();
    ASSERT_TRUE(m_handler.LoadModels(error)) << error;
    EXPECT_EQ(ItemModelDatabase::GetInstance().modelCount, 1);
    EXPECT_NE(Data::Effects::GlowColorList::GetInstance().Find("azure"), nullptr);
    EXPECT_NE(Data::Effects::ShineList::GetInstance().Find("silver"), nullptr);
}

TEST(ItemDataHandlerPathTest, LegacyItemFilePath)
{
    EXPECT_EQ(CItemDataHandler::GetItemFilePath(L"Eng"), L"Data\\Local\\Eng\\Item_Eng.bmd");
}

}  // namespace
