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

// The fingerprints of the checks a file's fatal issue may skip: each is an
// issue only that check reports about the item of CheckedItem().
struct CheckTrace {
    const char* check;
    const char* level;  ///< the log level of the issue
    const char* issue;
};
const CheckTrace kPlaceholderCheck{"placeholders", "error", "description[1].text: has the unknown placeholder {qqqqqqqq}"};
const CheckTrace kTableUseCheck{"table use", "warning", "tables.spare: neither a stat nor an item description uses this table"};
const CheckTrace kDescriptionTextCheck{"description texts", "error", "description[0].text: \"@nowhere\" is not a text of"};
const CheckTrace kNameFormCheck{"name forms", "warning", "item (0,3) nameForms.en: English names have no forms"};
const CheckTrace kNameCaseLocaleCheck{"name case locales", "warning", "languages.it: the game has no texts in \"it\""};

struct SkipCase {
    const char* name;
    const char* file;  ///< made fatal; null: every file usable
    const char* text;
    std::vector<CheckTrace> run;
    std::vector<CheckTrace> skipped;
};

class ItemDataHandlerSkipTest : public ItemDataHandlerTest, public testing::WithParamInterface<SkipCase> {
protected:
    static ItemDefinition CheckedItem()
    {
        ItemDefinition item = vaar::test::ZudBlade();
        ItemDescriptionLine shared;
        shared.sharedText = "nowhere";
        ItemDescriptionLine placeholder;
        placeholder.text.Set("en", "{qqqqqqqq}");
        item.description = {shared, placeholder};
        item.nameForms.Set("en", "gen", "Zud Blade's");
        return item;
    }
};

TEST_P(ItemDataHandlerSkipTest, AFatalFileSkipsOnlyTheChecksThatNeedIt)
{
    const SkipCase& c = GetParam();
    Write("Data/Items/Group00_Sword.json", WriteItemGroupJson(0, std::vector<ItemDefinition>{CheckedItem()}));
    Write("Data/Items/Stats/ItemStats.json", R"({"formatVersion": 1,
 "tables": [{"name": "zudDamage", "values": 4}, {"name": "spare", "values": 4}],
 "default": {"damage": {"table": "zudDamage", "excellent": {"times": 2}}}})");
    Write("Data/Items/Tooltips/NameCases.json", R"({"formatVersion": 1, "languages": {"it": ["gen"]}})");
    if (c.file != nullptr)
        Write(c.file, c.text);

    vaar::test::LogCapture data("data");
    std::string error;
    EXPECT_FALSE(m_handler.Load(error));
    if (c.file != nullptr)
        EXPECT_GE(data.Count("error", std::string("Item data fatal: ") + c.file), 1U) << data.Text();
    for (const CheckTrace& trace : c.run)
        EXPECT_EQ(data.Count(trace.level, trace.issue), 1U) << trace.check << " did not run\n" << data.Text();
    for (const CheckTrace& trace : c.skipped)
        EXPECT_EQ(data.Count(trace.level, trace.issue), 0U) << trace.check << " was not skipped\n" << data.Text();
}

const SkipCase kSkipCases[] = {
    {"EveryFileUsable", nullptr, nullptr,
     {kPlaceholderCheck, kTableUseCheck, kDescriptionTextCheck, kNameFormCheck, kNameCaseLocaleCheck}, {}},
    {"FatalTooltipFile", "Data/Items/Tooltips/Tooltip.json", "[]", {kNameFormCheck, kNameCaseLocaleCheck},
     {kPlaceholderCheck, kTableUseCheck, kDescriptionTextCheck}},
    {"FatalNameCasesFile", "Data/Items/Tooltips/NameCases.json",
     R"({"formatVersion": 1, "languages": {"it": ["gen"], "pl": "gen"}})",
     {kPlaceholderCheck, kTableUseCheck, kDescriptionTextCheck, kNameFormCheck, kNameCaseLocaleCheck}, {}},
};

INSTANTIATE_TEST_SUITE_P(Files, ItemDataHandlerSkipTest, testing::ValuesIn(kSkipCases),
                         [](const testing::TestParamInfo<SkipCase>& p) { return std::string(p.param.name); });

TEST_F(ItemDataHandlerTest, ALocaleSwitchRenamesTheItemsAndTheTextsFollow)
{
    std::string error;
    ASSERT_TRUE(m_handler.Load(error)) << error;
    ASSERT_EQ(ReadItemAttributeName(ItemAttribute[3]), L"Zud Blade");

    I18N::SetLocale("de");
    EXPECT_EQ(m_handler.ItemNameLocale(), "de");
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[3]), L"Zudklinge");
    EXPECT_EQ(ReadItemAttributeName(*m_handler.GetItemAttribute(3)), L"Zudklinge");
    EXPECT_EQ(Data::Translation::ItemTexts::ExpandText("{item:0,3}", I18N::GetCurrentLocale()), "Zudklinge");
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[4]), L"") << "a type without an item stays empty";

    I18N::SetLocale("en");
    EXPECT_EQ(ReadItemAttributeName(ItemAttribute[3]), L"Zud Blade");
    EXPECT_EQ(Data::Translation::ItemTexts::ExpandText("{item:0,3}", I18N::GetCurrentLocale()), "Zud Blade");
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
