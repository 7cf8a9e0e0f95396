#include "Data/Loading/BasicData.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Core/Shell/DataLanguage.h"
#include "Data/Loading/BasicScripts.h"
#include "Data/Loading/SoundData.h"
#include "Data/Loading/StartupSeams.h"
#include "LoadDataFixture.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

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

}  // namespace
