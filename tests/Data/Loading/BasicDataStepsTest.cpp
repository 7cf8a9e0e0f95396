#include "Data/Loading/BasicData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Shell/DataLanguage.h"
#include "Data/Content/Content.h"
#include "Data/Effects/GlowColors.h"
#include "Data/ItemData/ItemDataHandler.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/Models/ItemModelDatabase.h"
#include "Data/Items/Models/ItemModelFiles.h"
#include "Data/Loading/BasicScripts.h"
#include "Data/Loading/SoundData.h"
#include "Data/Loading/StartupSeams.h"
#include "ItemDataTestFiles.h"
#include "LoadDataFixture.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"
#include "Text/Translation/ItemTexts.h"

namespace {

using Data::Loading::GetStartupSeams;
using vaar::loading::BasicDataStep;

class BasicDataStepsTest : public vaar::test::LoadDataFixture {
protected:
    BasicDataStepsTest()
    {
        Data::Loading::ResetStartupSeams();
        ResetBasicScriptsForTests();
        Data::Loading::ResetSoundDataForTests();
        m_root.Write("Data/Local/ServerList.json", R"({"formatVersion": 2, "groups": [{"id": 0, "name": "Main"}]})");
    }
    ~BasicDataStepsTest() override
    {
        Data::Loading::ResetStartupSeams();
        ResetBasicScriptsForTests();
        Data::Loading::ResetSoundDataForTests();
    }

    [[nodiscard]] static bool Called(std::string_view name)
    {
        const auto& calls = Data::Loading::StartupSeamCalls();
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // A loader that fails with `message` and counts its calls.
    Data::Loading::DataLoader Failing(std::string message, int& calls)
    {
        return [message, &calls](std::string& out) {
            ++calls;
            out = message;
            return false;
        };
    }
};

TEST_F(BasicDataStepsTest, EachActionRunsItsStepAndLogsItsName)
{
    vaar::test::LogCapture scenes("scenes");
    const auto actions = OpenBasicDataSteps();
    ASSERT_EQ(actions.size(), 11u);
    actions[6].run();
    EXPECT_TRUE(Called("skill models"));
    EXPECT_EQ(scenes.Count("info", "title -- basic data step 'skills' done; fds "), 1u) << scenes.Text();
}

TEST_F(BasicDataStepsTest, AStepPastTheTableDoesNothing)
{
    RunBasicDataStep(static_cast<BasicDataStep>(11));
    RunBasicDataStep(static_cast<BasicDataStep>(400));
    EXPECT_TRUE(Data::Loading::StartupSeamCalls().empty());
}

TEST_F(BasicDataStepsTest, EffectTypesLoadOnceAfterSuccessAndAgainAfterFailure)
{
    int calls = 0;
    GetStartupSeams().effectTypes = Failing("effect file broken", calls);
    OpenEffectTypeData();
    OpenEffectTypeData();
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(m_dialogs.size(), 1u) << "one dialog a run";
    EXPECT_EQ(m_dialogs[0].title, "Effect data error");
    EXPECT_EQ(m_dialogs[0].message, "effect file broken");

    GetStartupSeams().effectTypes = [&calls](std::string&) { return ++calls > 0; };
    OpenEffectTypeData();
    OpenEffectTypeData();
    EXPECT_EQ(calls, 3);
}

TEST_F(BasicDataStepsTest, AFatalStopInTheScriptsStepLetsTheRestRun)
{
    int warps = 0;
    int buffs = 0;
    GetStartupSeams().warps = Failing("bad warp", warps);
    GetStartupSeams().buffs = Failing("bad buff", buffs);
    RunBasicDataStep(BasicDataStep::Scripts);
    EXPECT_TRUE(Called("move commands")) << "the warps as far as read still go to the move commands";
    EXPECT_TRUE(Called("monster sounds"));
    EXPECT_TRUE(Called("master skill tooltip"));
    EXPECT_EQ(buffs, 1);
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].title, "Warp list error");
}

TEST_F(BasicDataStepsTest, AMonsterFileThatFailsStopsTheOtherMonsterLoads)
{
    int monsters = 0;
    GetStartupSeams().monsterData = Failing("bad monster", monsters);
    RunBasicDataStep(BasicDataStep::Scripts);
    EXPECT_FALSE(Called("monster models"));
    EXPECT_FALSE(Called("monster sounds"));
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].title, "Monster data error");
}

TEST_F(BasicDataStepsTest, ItemModelProblemsShowOneNoticeThatMayBeContinued)
{
    GetStartupSeams().takeItemModelProblems = [] { return std::string("Item model 3/7: no file"); };
    RunBasicDataStep(BasicDataStep::Scripts);
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].title, "Item model error");
    EXPECT_EQ(m_dialogs[0].message,
              "Item model 3/7: no file\n\nContinue: keep loading, these items are drawn incompletely.");
    EXPECT_TRUE(m_dialogs[0].withContinue);
}

TEST_F(BasicDataStepsTest, AMissingSkillFileIsReportedAndTheStartUpGoesOn)
{
    vaar::test::LogCapture core("core");
    RunBasicDataStep(BasicDataStep::Scripts);
    EXPECT_EQ(core.Count("info", "Skill file not found: Data\\Local\\Eng\\Skill_Eng.bmd"), 1u) << core.Text();
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(BasicDataStepsTest, TheScriptsCensusRecordsWithoutReading)
{
    const auto census = CensusBasicDataStep(BasicDataStep::Scripts);
    EXPECT_TRUE(Data::Loading::StartupSeamCalls().empty()) << "no loader ran";
    const auto has = [&](const char* path) {
        return std::find(census.files.begin(), census.files.end(), path) != census.files.end();
    };
    EXPECT_TRUE(has("data/local/eng/skill_eng.bmd"));
    EXPECT_TRUE(has("data/local/eng/masterskilltooltip_eng.bmd"));
    EXPECT_TRUE(has("data/models/modelfiles.json"));
    EXPECT_TRUE(has("data/maps/warps.json"));
    EXPECT_TRUE(has("data/maps/objectsounds.json"));
    EXPECT_FALSE(has("data/macro.txt"));
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(BasicDataStepsTest, ItemAndEffectBitmapsLandInTheirSlots)
{
    vaar::test::LogCapture core("core");
    WriteTexture("Data/Item/partCharge1/entrance_R.jpg");
    WriteTexture("Data/Local/Eng/ImgsMapName/MapNameAddStrife.tga");
    RunBasicDataStep(BasicDataStep::ItemAndEffectBitmaps);
    const BITMAP_t* entrance = Bitmaps.FindTexture(32313u);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->FileNameView(), L"Data\\Item\\partCharge1\\entrance_R.jpg");
    EXPECT_FALSE(entrance->RepeatWrap);
    const BITMAP_t* mapName = Bitmaps.FindTexture(31256u);
    ASSERT_NE(mapName, nullptr);
    EXPECT_EQ(mapName->FileNameView(), L"Data\\Local\\Eng\\ImgsMapName\\MapNameAddStrife.tga");
    EXPECT_EQ(core.Count("info", "> First Load Files OK."), 1u);
    EXPECT_GT(core.Count("info", "LoadBitmap Failed"), 0u) << "the absent files are reported";

    vaar::test::LogCapture censusCore("core");
    (void)CensusBasicDataStep(BasicDataStep::ItemAndEffectBitmaps);
    EXPECT_EQ(censusCore.Count("info", "> First Load Files OK."), 0u);
}

TEST_F(BasicDataStepsTest, CommonBitmapsKeepTheLaterFileOfASlotAndTheirWraps)
{
    WriteTexture("Data/Effect/shiny04.jpg");
    WriteTexture("Data/Effect/shiny05.jpg");
    WriteTexture("Data/Effect/Piercing.jpg");
    RunBasicDataStep(BasicDataStep::CommonBitmaps);
    const BITMAP_t* shine = Bitmaps.FindTexture(32118u);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->FileNameView(), L"Data\\Effect\\shiny05.jpg");
    const BITMAP_t* piercing = Bitmaps.FindTexture(32275u);
    ASSERT_NE(piercing, nullptr);
    EXPECT_TRUE(piercing->RepeatWrap);
    EXPECT_TRUE(Called("christmas effect textures"));
}

TEST_F(BasicDataStepsTest, TheSoundDataLoadsOnceAcrossTheTwoSteps)
{
    m_root.Write("Data/Audio/SoundFiles.json", R"({"formatVersion": 1, "sounds": []})");
    m_root.Write("Data/Audio/SoundEvents.json", R"({"formatVersion": 1, "events": []})");
    vaar::test::LogCapture data("data");
    Data::Loading::OpenSoundData();
    Data::Loading::OpenSoundData();
    EXPECT_EQ(data.Count("info", "sound data -- "), 1u) << data.Text();
}

// The item data of a data root goes through both start-up steps with the
// handler behind the seams, as the client assembles them.
struct ItemStopCase {
    const char* name;
    const char* file;  ///< made fatal; null: every file usable
    const char* text;
    const char* named;  ///< the file as its issue names it: inside a folder, below the folder
    bool itemDataKept;   ///< the items, stats, tooltips and options
    bool modelDataKept;  ///< the item models, glow colours and shines
};

class ItemDataStopTest : public BasicDataStepsTest, public testing::WithParamInterface<ItemStopCase> {
protected:
    ItemDataStopTest()
    {
        m_table = std::make_unique<ITEM_ATTRIBUTE[]>(Data::Items::ItemTypeCount);
        ItemAttribute = m_table.get();
        auto& seams = GetStartupSeams();
        seams.itemModelData = [](std::string& error) { return CItemDataHandler::GetInstance().LoadModels(error); };
        seams.itemData = [](std::string& error) { return CItemDataHandler::GetInstance().Load(error); };
        vaar::test::WriteItemDataFiles(m_root);
        Content::Refresh();
    }
    ~ItemDataStopTest() override
    {
        Data::Items::ItemDatabase::GetInstance().Build({});
        Data::Items::ItemModelDatabase::GetInstance().Build({}, Data::Effects::GlowColorList{});
        Data::Translation::ItemTexts::SetNameResolver({});
        ItemAttribute = nullptr;
    }

    static void RunItemSteps()
    {
        RunBasicDataStep(BasicDataStep::Items);
        RunBasicDataStep(BasicDataStep::Scripts);
    }

    /// A valid change to every item data file, each visible once handed over.
    void ChangeEveryFile() const
    {
        Data::Items::ItemDefinition renamed = vaar::test::ZudBlade();
        renamed.name.Set("en", "Zud Sabre");
        m_root.Write("Data/Items/Group00_Sword.json",
                     Data::Items::WriteItemGroupJson(0, std::vector<Data::Items::ItemDefinition>{renamed}));
        m_root.Write("Data/Items/Tooltips/Tooltip.json", R"({"formatVersion": 2,
 "texts": {"zudInfo": "Cuts well", "zudMore": "Cuts deep"},
 "layouts": [{"name": "default", "lines": [{"id": "info", "text": "@zudInfo"}, {"id": "more", "text": "@zudMore"}]}]})");
        m_root.Write("Data/Items/Options/Excellent.json", R"({"formatVersion": 1, "definitions": [
 {"name": "keen", "type": "excellent", "displayName": "Keen",
  "options": [{"number": 0, "attribute": "damage", "add": {"values": 1}, "text": "edge"}]},
 {"name": "sharp", "type": "excellent", "displayName": "Sharp",
  "options": [{"number": 0, "attribute": "damage", "add": {"values": 1}, "text": "edge"}]}]})");
        m_root.Write("Data/Effects/GlowColors.json",
                     R"({"formatVersion": 1, "colors": {"azure": [0, 0.5, 1], "white": [1, 1, 1], "orange": [1, 0.5, 0],
 "violet": [0.5, 0, 1]}})");
        m_root.Write("Data/Effects/Shines.json",
                     R"({"formatVersion": 1, "shines": [{"name": "silver", "passes": []}, {"name": "gold", "passes": []}]})");
        std::vector<Data::Items::ItemModelDefinition> models(2);
        models[0].number = 3;
        models[1].number = 4;
        for (auto& model : models)
            model.file = "Item/ZudBlade.bmd";
        m_root.Write("Data/Items/Models/Group00_Sword.json", Data::Items::WriteItemModelGroupJson(0, models));
    }

    std::unique_ptr<ITEM_ATTRIBUTE[]> m_table;
};

TEST_P(ItemDataStopTest, AFatalItemFileStopsTheStartUpAndKeepsWhatWasLoaded)
{
    using Data::Items::ItemDatabase;
    const ItemStopCase& c = GetParam();
    RunItemSteps();
    ASSERT_TRUE(m_dialogs.empty()) << m_dialogs.front().title << ": " << m_dialogs.front().message;
    ASSERT_EQ(Data::Items::ReadItemAttributeName(ItemAttribute[3]), L"Zud Blade");

    ChangeEveryFile();
    if (c.file != nullptr)
        m_root.Write(c.file, c.text);
    Content::Refresh();
    vaar::test::LogCapture data("data");
    RunItemSteps();

    if (c.file == nullptr) {
        EXPECT_TRUE(m_dialogs.empty()) << m_dialogs.front().message;
    } else {
        ASSERT_EQ(m_dialogs.size(), 1u);
        EXPECT_EQ(m_dialogs[0].title, "Item data error");
        EXPECT_NE(m_dialogs[0].message.find(std::string("\n\nfatal: ") + c.named + ": "), std::string::npos)
            << m_dialogs[0].message;
        const std::string tail = "All problems are listed in VaarError.log.";
        ASSERT_GE(m_dialogs[0].message.size(), tail.size());
        EXPECT_EQ(m_dialogs[0].message.substr(m_dialogs[0].message.size() - tail.size()), tail)
            << m_dialogs[0].message;
        EXPECT_GE(data.Count("error", std::string("Item data fatal: ") + c.named + ": "), 1u) << data.Text();
    }

    const ItemDatabase& items = ItemDatabase::GetInstance();
    const std::wstring name = c.itemDataKept ? L"Zud Blade" : L"Zud Sabre";
    EXPECT_EQ(Data::Items::ReadItemAttributeName(ItemAttribute[3]), name);
    ASSERT_NE(items.Find(0, 3), nullptr);
    EXPECT_EQ(items.Find(0, 3)->name.Get("en"), c.itemDataKept ? "Zud Blade" : "Zud Sabre");
    EXPECT_EQ(items.tooltipFile.FindText("zudMore") == nullptr, c.itemDataKept);
    EXPECT_EQ(items.optionDatabase.Find("sharp") == nullptr, c.itemDataKept);
    EXPECT_EQ(Data::Effects::GlowColorList::GetInstance().Find("violet") == nullptr, c.modelDataKept);
    EXPECT_EQ(Data::Effects::ShineList::GetInstance().Find("gold") == nullptr, c.modelDataKept);
    EXPECT_EQ(Data::Items::ItemModelDatabase::GetInstance().modelCount, c.modelDataKept ? 1 : 2);
}

const ItemStopCase kItemStopCases[] = {
    {"EveryFileUsable", nullptr, nullptr, nullptr, false, false},
    {"GroupFile", "Data/Items/Group00_Sword.json", "[]", "Group00_Sword.json", true, false},
    {"StatsFile", "Data/Items/Stats/ItemStats.json", "[]", "Data/Items/Stats/ItemStats.json", true, false},
    {"TooltipFile", "Data/Items/Tooltips/Tooltip.json", "[]", "Data/Items/Tooltips/Tooltip.json", true, false},
    {"OptionFile", "Data/Items/Options/Excellent.json", "[]", "Options/Excellent.json", true, false},
    {"ModelDataFile", "Data/Items/Models/Group00_Sword.json", "[]", "Group00_Sword.json", false, true},
    {"GlowColourFile", "Data/Effects/GlowColors.json", "[]", "Data/Effects/GlowColors.json", false, true},
};

INSTANTIATE_TEST_SUITE_P(Files, ItemDataStopTest, testing::ValuesIn(kItemStopCases),
                         [](const testing::TestParamInfo<ItemStopCase>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

TEST_F(BasicDataStepsTest, OpenFontLoadsItsSheetsEachTryAndAnswersWithTheTextRenderer)
{
    for (const char* file : {"FontInput.tga", "FontTest.tga", "Hit.tga", "DamageDigits.tga"})
        WriteTexture(std::string("Data/Interface/") + file);
    int tries = 0;
    GetStartupSeams().createTextRenderer = [&tries] { return ++tries > 1; };

    EXPECT_FALSE(OpenFont()) << "no text renderer yet: the intro tries again";
    for (const std::uint32_t slot : {30002u, 30003u, 31755u, 31756u})
        ASSERT_NE(Bitmaps.FindTexture(slot), nullptr) << slot;
    Bitmaps.UnloadAllImages();
    EXPECT_TRUE(OpenFont());
    EXPECT_NE(Bitmaps.FindTexture(30002), nullptr) << "the retry loads the sheets again";
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(std::count(Data::Loading::StartupSeamCalls().begin(), Data::Loading::StartupSeamCalls().end(),
                         "path finder"),
              2);
}

}  // namespace
