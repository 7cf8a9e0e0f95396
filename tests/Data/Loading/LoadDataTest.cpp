#include "Data/Loading/LoadData.h"

#include <string>

#include <gtest/gtest.h>

#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Support/LogCapture.h"
#include "Text/Utf8.h"

namespace {

struct FileNameCase {
    const char* name;
    int number;
    const wchar_t* file;
};

class ModelFileNameTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(ModelFileNameTest, NumbersBelowTenTakeALeadingZero)
{
    EXPECT_EQ(CLoadData::ModelFileName(L"Event", GetParam().number), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelFileNameTest,
                         testing::Values(FileNameCase{"Two", 2, L"Event02.bmd"}, FileNameCase{"Ten", 10, L"Event10.bmd"},
                                         FileNameCase{"None", -1, L"Event.bmd"}, FileNameCase{"Zero", 0, L"Event00.bmd"},
                                         FileNameCase{"Twelve", 12, L"Event12.bmd"},
                                         FileNameCase{"OtherNegative", -3, L"Event0-3.bmd"}),
                         [](const auto& p) { return std::string(p.param.name); });

class LoadDataTest : public vaar::test::LoadDataFixture {};

TEST_F(LoadDataTest, OpensTheNumberedFileAndRemembersIt)
{
    WriteModel("Data/Item/Event02.bmd", {"box.jpg"});
    ASSERT_TRUE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Event", 2));
    EXPECT_EQ(Models[9544].NumMeshes, 1);
    EXPECT_EQ(Models[9544].SlotIndex, 9544);
    EXPECT_EQ(gLoadData.GetModelFile(9544), L"Data\\Item\\Event02.bmd");
}

TEST_F(LoadDataTest, AFailedOpenEmptiesTheSlotAndForgetsItsFile)
{
    WriteModel("Data/Item/Event02.bmd", {"box.jpg"});
    ASSERT_TRUE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Event", 2));
    vaar::test::LogCapture data("data");
    EXPECT_FALSE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Event", 3));
    EXPECT_EQ(Models[9544].NumMeshes, 0);
    EXPECT_EQ(gLoadData.GetModelFile(9544), Core::Text::FromUtf8(Models[9544].Name))
        << "the emptied model's own name, not the old path";
    EXPECT_EQ(data.CountExact("error", "AccessModel failed: Data\\Item\\Event03.bmd (Type=9544)"), 1u) << data.Text();
    EXPECT_TRUE(m_dialogs.empty());
}

struct MissingCase {
    const char* name;
    const wchar_t* baseName;
    int number;
    const char* dialogText;  // null: no dialog
};

class MissingModelTest : public vaar::test::LoadDataFixture, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingModelTest, OnlyTheEssentialBaseNamesRaiseTheFatalDialog)
{
    const MissingCase& c = GetParam();
    vaar::test::LogCapture data("data");
    EXPECT_FALSE(gLoadData.AccessModel(700, L"Data\\Player\\", c.baseName, c.number));
    EXPECT_EQ(data.Count("error", "AccessModel failed: Data\\Player\\"), 1u);
    if (c.dialogText == nullptr) {
        EXPECT_TRUE(m_dialogs.empty());
        return;
    }
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].title, "Error");
    EXPECT_EQ(m_dialogs[0].message, c.dialogText);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingModelTest,
                         testing::Values(MissingCase{"Player", L"Player", -1, "Player.bmd file does not exist."},
                                         MissingCase{"Monster", L"Monster", 7, "Monster07.bmd file does not exist."},
                                         MissingCase{"Angel", L"Angel", -1, "Angel.bmd file does not exist."},
                                         MissingCase{"PlayerTest", L"PlayerTest", -1,
                                                     "PlayerTest.bmd file does not exist."},
                                         MissingCase{"MonsterBoss", L"MonsterBoss", -1, nullptr},
                                         MissingCase{"LowerCasePlayer", L"player", -1, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LoadDataTest, OptionalModelsAreSilentUnlessAFileIsThere)
{
    vaar::test::LogCapture data("data");
    m_root.Write("Data/Player/Updated/Folder.bmd/keep", "");
    m_root.Write("Data/Player/Updated/Broken.bmd", "not a model");
    EXPECT_FALSE(gLoadData.AccessModel(9424, L"Data\\Player\\Updated\\", L"Missing", 1, true));
    EXPECT_FALSE(gLoadData.AccessModel(9424, L"Data\\Player\\Updated\\", L"Folder", -1, true));
    EXPECT_EQ(data.Count("error", "AccessModel failed"), 0u) << data.Text();
    EXPECT_FALSE(gLoadData.AccessModel(9424, L"Data\\Player\\Updated\\", L"Broken", -1, true));
    EXPECT_EQ(data.Count("error", "AccessModel failed: Data\\Player\\Updated\\Broken.bmd (Type=9424)"), 1u);
}

TEST_F(LoadDataTest, SlotsOutsideTheTableAreRefused)
{
    vaar::test::LogCapture data("data");
    WriteModel("Data/Item/Event02.bmd", {"box.jpg"});
    EXPECT_FALSE(gLoadData.AccessModel(-1, L"Data\\Item\\", L"Event", 2));
    EXPECT_FALSE(gLoadData.AccessModel(10158, L"Data\\Item\\", L"Event", 2));
    EXPECT_EQ(data.Count("error", "is outside 0-10157"), 2u) << data.Text();
    EXPECT_TRUE(gLoadData.AccessModel(10157, L"Data\\Item\\", L"Event", 2));
}

TEST_F(LoadDataTest, ACensusRecordsThePathAndOpensNothing)
{
    WriteModel("Data/Item/Event02.bmd", {"box.jpg"});
    ASSERT_TRUE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Event", 2));
    vaar::assets::BeginAssetCensus();
    EXPECT_TRUE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Absent", -1));
    const auto census = vaar::assets::EndAssetCensus();
    ASSERT_EQ(census.models.size(), 1u);
    EXPECT_EQ(census.models[0].modelType, 9544);
    EXPECT_EQ(census.models[0].path, "Data\\Item\\Absent.bmd");
    EXPECT_EQ(Models[9544].NumMeshes, 1);
    EXPECT_EQ(gLoadData.GetModelFile(9544), L"Data\\Item\\Event02.bmd");
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(LoadDataTest, SwappingExchangesDataAndFilesButNotSlotNumbers)
{
    WriteModel("Data/Item/Event02.bmd", {"box.jpg"});
    WriteModel("Data/Item/Beer02.bmd", {"a.jpg", "b.jpg"});
    ASSERT_TRUE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Event", 2));
    ASSERT_TRUE(gLoadData.AccessModel(9551, L"Data\\Item\\", L"Beer", 2));
    gLoadData.SwapModels(9544, 9551);
    EXPECT_EQ(Models[9544].NumMeshes, 2);
    EXPECT_EQ(Models[9551].NumMeshes, 1);
    EXPECT_EQ(Models[9544].SlotIndex, 9544);
    EXPECT_EQ(Models[9551].SlotIndex, 9551);
    EXPECT_EQ(gLoadData.GetModelFile(9544), L"Data\\Item\\Beer02.bmd");
    EXPECT_EQ(gLoadData.GetModelFile(9551), L"Data\\Item\\Event02.bmd");

    Models[9544].SlotIndex = 5;
    gLoadData.SwapModels(9544, 9544);
    EXPECT_EQ(Models[9544].SlotIndex, 5) << "a slot with itself changes nothing";
}

TEST_F(LoadDataTest, SwappingSlotsBeyondTheRememberedOnesLeavesBothEmpty)
{
    gLoadData.SwapModels(10000, 10100);
    EXPECT_EQ(gLoadData.GetModelFile(10000), L"");
    EXPECT_EQ(gLoadData.GetModelFile(10100), L"");
    EXPECT_EQ(Models[10100].SlotIndex, 10100);
}

TEST_F(LoadDataTest, SharingTakesTheSourcesDataAndFile)
{
    WriteModel("Data/Item/Event02.bmd", {"box.jpg"});
    ASSERT_TRUE(gLoadData.AccessModel(9544, L"Data\\Item\\", L"Event", 2));
    gLoadData.ShareModel(3000, 9544);
    EXPECT_EQ(Models[3000].NumMeshes, 1);
    EXPECT_EQ(Models[3000].SlotIndex, 3000);
    EXPECT_EQ(gLoadData.GetModelFile(3000), L"Data\\Item\\Event02.bmd");

    // A source never opened here stands in with its model's own name.
    std::snprintf(Models[4000].Name, sizeof(Models[4000].Name), "%s", "inner name");
    gLoadData.ShareModel(4001, 4000);
    EXPECT_EQ(gLoadData.GetModelFile(4001), L"inner name");
    EXPECT_EQ(Models[4001].SlotIndex, 4001);
}

TEST_F(LoadDataTest, FatalModelsAreCounted)
{
    gLoadData.RecordFatalModel(L"Player");
    gLoadData.RecordFatalModel(L"Angel");
    EXPECT_EQ(gLoadData.FatalModelName(), L"Angel");
    EXPECT_EQ(gLoadData.FatalModelCount(), 2u);
}

}  // namespace
