#include "Core/Shell/CommandLine.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, JoinsArgumentsAfterTheProgramWithBlanks)
{
    const char* argv[] = {"vaar_client", "/u10.0.0.1", "/p44405", "--enable-taskpool"};
    EXPECT_EQ(Core::JoinArguments(4, argv), "/u10.0.0.1 /p44405 --enable-taskpool");
    EXPECT_EQ(Core::JoinArguments(1, argv), "");
}

struct Case {
    const char* name;
    const char* commandLine;
    const char* address;  // null: none
    int port;             // 0: none
    const char* characterOptions;
    bool taskPool;
    size_t warnings;
};

std::string JoinOptions(const std::vector<std::string>& options)
{
    std::string text;
    for (const auto& option : options)
        text += option + ";";
    return text;
}

class ParseCommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(ParseCommandLineTest, ReadsTheOptions)
{
    const Case& c = GetParam();
    const Core::CommandLineOptions options = Core::ParseCommandLine(c.commandLine);
    if (c.address == nullptr)
        EXPECT_FALSE(options.serverAddress.has_value());
    else
        EXPECT_EQ(options.serverAddress.value_or("<none>"), c.address);
    EXPECT_EQ(options.serverPort.value_or(0), c.port);
    EXPECT_EQ(JoinOptions(options.characterOptions), c.characterOptions);
    EXPECT_EQ(options.enableTaskPool, c.taskPool);
    EXPECT_EQ(options.warnings.size(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ParseCommandLineTest,
    ::testing::Values(Case{"Empty", "", nullptr, 0, "", false, 0},
                      Case{"AddressAndPort", "/u192.168.0.5 /p44405", "192.168.0.5", 44405, "", false, 0},
                      Case{"HostName", "/uconnect.example.org", "connect.example.org", 0, "", false, 0},
                      Case{"ExtraBlanks", "  /u1.2.3.4    /p1  ", "1.2.3.4", 1, "", false, 0},
                      Case{"LaterWins", "/u1.1.1.1 /u2.2.2.2 /p10 /p20", "2.2.2.2", 20, "", false, 0},
                      Case{"PortZero", "/p0", nullptr, 0, "", false, 1},
                      Case{"PortTooLarge", "/p65536", nullptr, 0, "", false, 1},
                      Case{"PortNotANumber", "/p44x", nullptr, 0, "", false, 1},
                      Case{"PortMissing", "/p", nullptr, 0, "", false, 1},
                      Case{"AddressMissing", "/u", nullptr, 0, "", false, 1},
                      Case{"CharacterOptions", "/cfast /c", nullptr, 0, "fast;;", false, 0},
                      Case{"TaskPool", "--enable-taskpool /p55901", nullptr, 55901, "", true, 0},
                      Case{"UnknownIgnored", "--verbose /x /u", nullptr, 0, "", false, 1}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
