#include "Data/ListFiles/ListFiles.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ListFiles/ListFileWriters.h"
#include "Data/RecordFiles/RecordKeys.h"

namespace {

using namespace Data::ListFiles;

class ListFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("vaar_list_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Data" / "Local");
        Content::Mount(root);
        ClearListTables();
        UseDeployment("records.xorTable = 11 22 33\nrecords.firstByteKey = 44\nchecksum.filtername.bmd = 0x1234\n");
        DataFileIO::SetReportSinks({[this](const std::wstring& line) { report.push_back(line); },
                                    [this](const std::wstring&, const std::wstring& message) {
                                        fatal.push_back(message);
                                    }});
    }
    void TearDown() override
    {
        DataFileIO::SetReportSinks({});
        Data::Deployment::SetCurrent({});
        Content::Unmount();
        ClearListTables();
        std::filesystem::remove_all(root);
    }

    static void UseDeployment(const char* text)
    {
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(text, problems));
    }
    void Write(const char* relative, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(root / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    DataFileIO::RecordHook hook = DataFileIO::MakeKeyedDescrambler({{0x11, 0x22, 0x33}, 0x44});
    std::filesystem::path root;
    std::vector<std::wstring> report;
    std::vector<std::wstring> fatal;
};

TEST_F(ListFilesTest, StartUpReadersFillTheGlobalTables)
{
    const GATE_ATTRIBUTE gate{1, 0, 5, 6, 7, 8, 2, 0, 10, 0};
    Write("Data/Gate.bmd", EncodeGateList(std::span(&gate, 1), hook));
    const std::vector<std::wstring> words{L"alpha", L"beta"};
    Write("Data/Local/Filter.bmd", EncodeChatFilterList(words, hook));
    Write("Data/Local/FilterName.bmd", EncodeNameFilterList(words, hook, 0x1234));

    OpenGateScript(L"Data\\Gate.bmd");
    OpenFilterFile(L"Data\\Local\\Filter.bmd");
    OpenNameFilterFile(L"Data\\Local\\FilterName.bmd");

    EXPECT_TRUE(fatal.empty());
    EXPECT_EQ(GateAttribute[0].x2, 7);
    EXPECT_EQ(GateAttribute[0].Level, 10);
    EXPECT_EQ(AbuseFilterNumber, 2);
    EXPECT_STREQ(AbuseFilter[1], L"beta");
    EXPECT_EQ(AbuseNameFilterNumber, 2);
    EXPECT_STREQ(AbuseNameFilter[0], L"alpha");
}

TEST_F(ListFilesTest, EmptyGateFileHoldsNoGates)
{
    Write("Data/Gate.bmd", {});
    OpenGateScript(L"Data\\Gate.bmd");
    EXPECT_TRUE(fatal.empty());
    EXPECT_EQ(report, std::vector<std::wstring>{L"Data\\Gate.bmd - 0 of 512 gates; the others stay empty.\r\n"});
}

TEST_F(ListFilesTest, MissingFileIsReported)
{
    OpenFilterFile(L"Data\\Local\\Filter.bmd");
    EXPECT_EQ(fatal, std::vector<std::wstring>{L"Data\\Local\\Filter.bmd - File not exist."});
}

TEST_F(ListFilesTest, NameFilterWithoutItsChecksumKeyIsNotRead)
{
    Write("Data/Local/FilterName.bmd", EncodeNameFilterList(std::vector<std::wstring>{L"alpha"}, hook, 0x1234));
    UseDeployment("records.xorTable = 11 22 33\nrecords.firstByteKey = 44\n");
    OpenNameFilterFile(L"Data\\Local\\FilterName.bmd");
    EXPECT_EQ(fatal, std::vector<std::wstring>{L"Data\\Local\\FilterName.bmd - Record keys missing."});
    EXPECT_EQ(AbuseNameFilterNumber, 0);
}

}  // namespace
