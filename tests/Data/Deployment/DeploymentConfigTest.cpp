#include "Data/Deployment/DeploymentConfig.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

using Data::Deployment::DeploymentConfig;

TEST(DeploymentConfigTest, ReadsKeysAndReportsBrokenLines)
{
    std::vector<std::string> problems;
    const DeploymentConfig config = DeploymentConfig::Parse(
        "\xEF\xBB\xBF# comment\r\n"
        "  server.connect.address =  connect.example.net  \r\n"
        "\n"
        "server.connect.port=44405\n"
        "server.connect.port=1\n"
        "no equals here\n"
        "bad key! = 3\n"
        " = 4\n"
        "empty.value =\n"
        "last.line = x",
        problems);
    EXPECT_EQ(config.Find("server.connect.address").value_or("<none>"), "connect.example.net");
    EXPECT_EQ(config.FindInteger("server.connect.port"), 44405);
    EXPECT_EQ(config.Find("empty.value").value_or("<none>"), "");
    EXPECT_EQ(config.Find("last.line").value_or("<none>"), "x");
    EXPECT_FALSE(config.Find("Server.Connect.Address").has_value());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "deployment.cfg: line 5: server.connect.port is given more than once; the first value is kept",
                            "deployment.cfg: line 6: has no \"=\"; ignored",
                            "deployment.cfg: line 7: \"bad key!\" is not a key of letters, digits, '.', '_' and '-'; ignored",
                            "deployment.cfg: line 8: \"\" is not a key of letters, digits, '.', '_' and '-'; ignored",
                        }));
}

struct NumberCase {
    const char* name;
    const char* value;
    std::optional<std::int64_t> integer;
    std::optional<std::vector<std::uint8_t>> bytes;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name << " (" << c.value << ")"; }

class DeploymentValueTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DeploymentValueTest, ReadsNumbersAndBytes)
{
    const NumberCase& c = GetParam();
    std::vector<std::string> problems;
    const DeploymentConfig config = DeploymentConfig::Parse(std::string("k = ") + c.value + "\n", problems);
    EXPECT_EQ(config.FindInteger("k"), c.integer);
    EXPECT_EQ(config.FindBytes("k"), c.bytes);
}

using Bytes = std::vector<std::uint8_t>;

const NumberCase kValueCases[] = {
    {"Decimal", "42", 42, Bytes{0x42}},
    {"Hex", "0x3c1d", 0x3c1d, std::nullopt},
    {"Negative", "-7", -7, std::nullopt},
    {"SpacedBytes", "5c a1 37", std::nullopt, Bytes{0x5c, 0xa1, 0x37}},
    {"CommaBytes", "0x5C,0xa1, 0x07", std::nullopt, Bytes{0x5c, 0xa1, 0x07}},
    {"ThreeDigitByte", "5c 100", std::nullopt, std::nullopt},
    {"NotHex", "zz", std::nullopt, std::nullopt},
    {"Empty", "", std::nullopt, Bytes{}},
    {"Overflow", "99999999999999999999", std::nullopt, std::nullopt},
    {"TrailingText", "12ab", std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeploymentValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DeploymentConfigTest, AMissingFileIsOneProblemAndAnEmptyConfiguration)
{
    vaar::test::TempFolder root{"vaar-deploy"};
    std::vector<std::string> problems;
    const DeploymentConfig config = Data::Deployment::LoadDeploymentConfig(root.Path(), problems);
    EXPECT_TRUE(config.Empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("deployment.cfg could not be read"), std::string::npos);
    EXPECT_EQ(DeploymentConfig::MissingValueText("records.xorTable"),
              "deployment.cfg: records.xorTable is missing or not usable");
}

TEST(DeploymentConfigTest, TheBundledSampleReadsCleanlyAndNamesTheSharedValues)
{
    std::vector<std::string> problems;
    const DeploymentConfig config = Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(config.Find("server.connect.address").has_value());
    EXPECT_TRUE(config.FindInteger("server.connect.port").has_value());
    EXPECT_TRUE(config.Find("server.asset.baseUrl").has_value());
    EXPECT_EQ(config.FindBytes("records.xorTable").value_or(Bytes{}).size(), 3u);
    EXPECT_EQ(config.FindBytes("records.firstByteKey").value_or(Bytes{}).size(), 1u);
}

TEST(DeploymentConfigTest, CurrentHoldsWhatWasSet)
{
    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(DeploymentConfig::Parse("a = 1\n", problems));
    EXPECT_EQ(Data::Deployment::Current().FindInteger("a"), 1);
    Data::Deployment::SetCurrent(DeploymentConfig{});
    EXPECT_TRUE(Data::Deployment::Current().Empty());
}

}  // namespace
