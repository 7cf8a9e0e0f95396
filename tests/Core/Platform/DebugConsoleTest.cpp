#include "Core/Platform/DebugConsole.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Core/Utilities/Log/Log.h"
#include "Support/TempFolder.h"

namespace {

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vaar::log::ResetForTests();
        ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
        CvaarConsoleDebug::GetInstance().ResetForTests();
    }
    void TearDown() override
    {
        CvaarConsoleDebug::GetInstance().ResetForTests();
        vaar::log::ResetForTests();
    }

    std::string Log() const { return m_folder.Read("VaarError.log"); }

    vaar::test::TempFolder m_folder{"vaar-console"};
};

TEST_F(DebugConsoleTest, WritesByTypeAtItsLevel)
{
    auto& console = CvaarConsoleDebug::GetInstance();
    console.Write(3, L"type three %d", 3);
    console.Write(4, L"InGameShopStatue.Txt %ls", L"missing");
    console.Write(5, L"plain");
    const std::string log = Log();
    EXPECT_NE(log.find("[core] [error] type three 3"), std::string::npos) << log;
    EXPECT_NE(log.find("[core] [warning] InGameShopStatue.Txt missing"), std::string::npos) << log;
    EXPECT_NE(log.find("[core] [info] plain"), std::string::npos) << log;
}

TEST_F(DebugConsoleTest, NetworkTypesNeedTheDiagnosticsVariable)
{
    // The variable is read once per process; tests run without it.
    ASSERT_EQ(std::getenv("VAAR_NETWORK_DIAGNOSTICS"), nullptr);
    CvaarConsoleDebug::GetInstance().Write(1, L"0x32 [SendRequestBuy(%d)]", 5);
    CvaarConsoleDebug::GetInstance().Write(2, L"received");
    EXPECT_EQ(Log(), "");
}

TEST_F(DebugConsoleTest, CutsALineAt255Characters)
{
    const std::wstring longText(400, L'y');
    CvaarConsoleDebug::GetInstance().Write(4, L"%ls", longText.c_str());
    const std::string log = Log();
    EXPECT_NE(log.find(std::string(255, 'y') + "\n"), std::string::npos);
    EXPECT_EQ(log.find(std::string(256, 'y')), std::string::npos);
}

TEST_F(DebugConsoleTest, CommandsGoToTheFirstHandlerThatTakesThem)
{
    auto& console = CvaarConsoleDebug::GetInstance();
    std::wstring seenByBenchmark;
    console.AddCommandHandler([&](std::wstring_view line) -> std::optional<CvaarConsoleDebug::Result> {
        seenByBenchmark = line;
        if (line.starts_with(L"$bench"))
            return CvaarConsoleDebug::Result{CvaarConsoleDebug::HandledWithMessage, L"benchmark started"};
        return std::nullopt;
    });
    console.AddCommandHandler([](std::wstring_view line) -> std::optional<CvaarConsoleDebug::Result> {
        if (line.size() >= 6 && line.substr(0, 6) == L"$msaa ")
            return CvaarConsoleDebug::Result{CvaarConsoleDebug::Handled, L""};
        return std::nullopt;
    });

    const auto bench = console.CheckCommand(L"$bench run");
    EXPECT_EQ(bench.status, CvaarConsoleDebug::HandledWithMessage);
    EXPECT_EQ(bench.message, L"benchmark started");

    EXPECT_EQ(console.CheckCommand(L"$msaa 4").status, CvaarConsoleDebug::Handled);
    EXPECT_EQ(seenByBenchmark, L"$msaa 4");
    EXPECT_EQ(console.CheckCommand(L"$MSAA 4").status, CvaarConsoleDebug::NotACommand);
    EXPECT_EQ(console.CheckCommand(L"hello everyone").status, CvaarConsoleDebug::NotACommand);
    EXPECT_EQ(console.CheckCommand(nullptr).status, CvaarConsoleDebug::NotACommand);
}

TEST_F(DebugConsoleTest, AnimationPreviewRunsTheHookWhenThereIsOne)
{
    auto& console = CvaarConsoleDebug::GetInstance();
    console.ApplyAnimationPreview();
    int frames = 0;
    console.SetAnimationPreviewHook([&] { ++frames; });
    console.ApplyAnimationPreview();
    console.ApplyAnimationPreview();
    EXPECT_EQ(frames, 2);
}

}  // namespace
