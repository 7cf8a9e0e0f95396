#include "Core/Platform/CrashHandlers.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

// Crashes on purpose in a child process and reads what it left in its log.
class CrashHandlersTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }

    vaar::test::TempFolder m_folder{"vaar-crash"};
};

[[noreturn]] void CrashWith(const std::string& log, int signal)
{
    Core::Platform::InstallCrashHandlers(log);
    std::raise(signal);
    std::_Exit(0);
}

TEST_P(CrashHandlersTest, LogsTheSignalAndABacktraceThenDiesOfIt)
{
    const int signal = GetParam();
    const std::string log = (m_folder.Path() / "VaarError.log").string();
    m_folder.Write("VaarError.log", "[core] [info] earlier line\n");
    EXPECT_EXIT(CrashWith(log, signal), ::testing::KilledBySignal(signal), "");
    const std::string text = m_folder.Read("VaarError.log");
    EXPECT_EQ(text.rfind("[core] [info] earlier line\n", 0), 0u) << text;
    EXPECT_NE(text.find("crash: fatal signal " + std::to_string(signal)), std::string::npos) << text;
    size_t frames = 0;
    for (size_t at = text.find("[0x"); at != std::string::npos; at = text.find("[0x", at + 1))
        ++frames;
    EXPECT_GE(frames, 3u) << "no backtrace frames:\n" << text;
    EXPECT_NE(text.find("crash: end of backtrace"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashHandlersTest, ::testing::Values(SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL),
                         [](const auto& test) { return "Signal" + std::to_string(test.param); });

TEST(CrashHandlersNoLogTest, WritesToStandardErrorWhenTheLogCannotOpen)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(CrashWith("/nonexistent-folder/VaarError.log", SIGSEGV), ::testing::KilledBySignal(SIGSEGV),
                "crash: fatal signal 11 \\(SIGSEGV\\)");
}

}  // namespace
