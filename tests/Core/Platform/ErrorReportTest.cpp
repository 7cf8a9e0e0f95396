#include "Core/Platform/ErrorReport.h"

#include <string>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vaar::log::ResetForTests();
        ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    }
    void TearDown() override { vaar::log::ResetForTests(); }

    std::string Log() const { return m_folder.Read("VaarError.log"); }

    vaar::test::TempFolder m_folder{"vaar-report"};
};

TEST_F(ErrorReportTest, WritesOneInfoLineOnCoreWithoutTrailingLineBreaks)
{
    g_ErrorReport.Write(L"> Try to Login \"%ls\"\r\n", L"hero");
    g_ErrorReport.Write(L"LoadBitmap Failed: %ls", L"Data\\Interface\\x.ozj");
    const std::string log = Log();
    EXPECT_NE(log.find("[core] [info] > Try to Login \"hero\"\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[core] [info] LoadBitmap Failed: Data\\Interface\\x.ozj\n"), std::string::npos) << log;
    EXPECT_EQ(log.find('\r'), std::string::npos);
}

TEST_F(ErrorReportTest, CutsAnEntryAt1023Characters)
{
    const std::wstring longText(3000, L'x');
    g_ErrorReport.Write(L"%ls", longText.c_str());
    const std::string log = Log();
    EXPECT_NE(log.find(std::string(1023, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(log.find(std::string(1024, 'x')), std::string::npos);
}

TEST_F(ErrorReportTest, WritesTheCurrentTime)
{
    g_ErrorReport.WriteCurrentTime(1);
    const std::string log = Log();
    const auto at = log.find("[core] [info] ");
    ASSERT_NE(at, std::string::npos);
    const std::string entry = log.substr(at + 14, log.find('\n', at) - at - 14);
    ASSERT_EQ(entry.size(), 16u) << entry;
    EXPECT_EQ(entry[4], '/');
    EXPECT_EQ(entry[7], '/');
    EXPECT_EQ(entry[10], ' ');
    EXPECT_EQ(entry[13], ':');
}

TEST_F(ErrorReportTest, HeaderNamesBuildSystemProcessorAndMemory)
{
    g_ErrorReport.WriteHeader("Vaar Cindral 1.0.55 (build abc)");
    const std::string log = Log();
    EXPECT_NE(log.find("Vaar Cindral 1.0.55 (build abc)"), std::string::npos);
    EXPECT_NE(log.find("System: "), std::string::npos);
    EXPECT_NE(log.find("Processor: "), std::string::npos);
    EXPECT_NE(log.find("Memory: "), std::string::npos);
}

TEST_F(ErrorReportTest, NullFormatWritesNothing)
{
    g_ErrorReport.Write(nullptr);
    EXPECT_EQ(Log(), "");
}

}  // namespace
