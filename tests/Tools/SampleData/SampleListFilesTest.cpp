#include "SampleListFiles.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ListFiles/ListFiles.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "SampleTerrain.h"
#include "Support/TempFolder.h"

namespace Tools::SampleData {
namespace {

TEST(SampleListFilesTest, TheSampleListsReadBackWithTheSampleDeploymentsKeys)
{
    std::vector<std::string> problems;
    const auto config = Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems);
    ASSERT_TRUE(problems.empty());
    vaar::test::TempFolder folder("vaar-sample-lists");
    const WriteSummary summary = WriteSampleListFiles(folder.Path(), config);
    ASSERT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, 3);

    std::vector<std::wstring> fatal;
    DataFileIO::SetReportSinks(
        {[](const std::wstring&) {}, [&fatal](const std::wstring&, const std::wstring& text) { fatal.push_back(text); }});
    Content::Mount(folder.Path());
    Data::Deployment::SetCurrent(config);
    Data::ListFiles::ClearListTables();
    OpenGateScript(L"Data\\Gate.bmd");
    OpenFilterFile(L"Data\\Local\\Filter.bmd");
    OpenNameFilterFile(L"Data\\Local\\FilterName.bmd");
    Data::Deployment::SetCurrent({});
    Content::Unmount();
    DataFileIO::SetReportSinks({});

    EXPECT_TRUE(fatal.empty());
    EXPECT_EQ(GateAttribute[1].Flag, 1);
    EXPECT_EQ(GateAttribute[1].Map, kSampleWorld);
    EXPECT_EQ(GateAttribute[1].Target, 2);
    EXPECT_EQ(GateAttribute[2].Map, kSampleWorld);
    EXPECT_EQ(AbuseFilterNumber, 3);
    EXPECT_EQ(AbuseNameFilterNumber, 3);
    Data::ListFiles::ClearListTables();
}

TEST(SampleListFilesTest, WithoutKeysNothingIsWritten)
{
    vaar::test::TempFolder folder("vaar-sample-lists");
    const WriteSummary summary = WriteSampleListFiles(folder.Path(), Data::Deployment::DeploymentConfig{});
    EXPECT_EQ(summary.failures.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Data/Gate.bmd"));
}

}  // namespace
}  // namespace Tools::SampleData
