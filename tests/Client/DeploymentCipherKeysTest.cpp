#include "Client/DeploymentCipherKeys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Deployment/DeploymentConfig.h"
#include "Network/PacketCipherKeys.h"

namespace {

const char* const kComplete = R"(
network.cipher.encrypt.moduli = 84116 118967 120581 0x1A00B
network.cipher.encrypt.multipliers = 29021, 7424, 21993, 21151
network.cipher.encrypt.xorKeys = 1 2 3 4
network.cipher.decrypt.moduli = 110747 118851 125005 99440
network.cipher.decrypt.multipliers = 5 6 7 8
network.cipher.decrypt.xorKeys = 9 10 11 4294967295
network.cipher.checksumSeed = 48
network.cipher.sizeMask = 7c
network.xor32 = 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e ff
network.xor3 = a0 b0 8f
)";

Data::Deployment::DeploymentConfig Parse(const std::string& text)
{
    std::vector<std::string> problems;
    auto config = Data::Deployment::DeploymentConfig::Parse(text, problems);
    EXPECT_TRUE(problems.empty());
    return config;
}

TEST(DeploymentCipherKeysTest, ReadsEveryValue)
{
    std::vector<std::string> problems;
    const auto keys = vaar::client::ReadPacketCipherKeys(Parse(kComplete), problems);
    ASSERT_TRUE(keys.has_value()) << (problems.empty() ? "" : problems.front());
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(keys->clientEncryption.moduli, (std::array<std::uint32_t, 4>{84116, 118967, 120581, 0x1A00B}));
    EXPECT_EQ(keys->clientEncryption.multipliers, (std::array<std::uint32_t, 4>{29021, 7424, 21993, 21151}));
    EXPECT_EQ(keys->clientDecryption.xorKeys, (std::array<std::uint32_t, 4>{9, 10, 11, 4294967295u}));
    EXPECT_EQ(keys->blockFormat.checksumSeed, 0x48);
    EXPECT_EQ(keys->blockFormat.sizeMask, 0x7C);
    EXPECT_EQ(keys->xor32Key[31], 0xFF);
    EXPECT_EQ(keys->xor3Keys, (std::array<std::uint8_t, 3>{0xA0, 0xB0, 0x8F}));
}

struct Case {
    const char* name;
    const char* replaced;     // line prefix to replace
    const char* replacement;  // new line ("" removes it)
    const char* problemKey;
};

class DeploymentCipherKeysProblemTest : public ::testing::TestWithParam<Case> {};

TEST_P(DeploymentCipherKeysProblemTest, RefusesAndNamesTheKey)
{
    const Case& c = GetParam();
    std::string text = kComplete;
    const auto at = text.find(c.replaced);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('\n', at) - at, c.replacement);
    std::vector<std::string> problems;
    EXPECT_FALSE(vaar::client::ReadPacketCipherKeys(Parse(text), problems).has_value());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problemKey), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Values, DeploymentCipherKeysProblemTest,
    ::testing::Values(
        Case{"Missing", "network.xor3 =", "", "network.xor3"},
        Case{"ThreeNumbers", "network.cipher.encrypt.moduli =", "network.cipher.encrypt.moduli = 1 2 3",
             "network.cipher.encrypt.moduli"},
        Case{"NotANumber", "network.cipher.decrypt.multipliers =", "network.cipher.decrypt.multipliers = 1 2 x 4",
             "network.cipher.decrypt.multipliers"},
        Case{"Above32Bits", "network.cipher.encrypt.xorKeys =", "network.cipher.encrypt.xorKeys = 1 2 3 4294967296",
             "network.cipher.encrypt.xorKeys"},
        Case{"Negative", "network.cipher.encrypt.xorKeys =", "network.cipher.encrypt.xorKeys = 1 2 3 -4",
             "network.cipher.encrypt.xorKeys"},
        Case{"ZeroModulus", "network.cipher.decrypt.moduli =", "network.cipher.decrypt.moduli = 1 0 3 4",
             "network.cipher.decrypt.moduli"},
        Case{"ShortXor32", "network.xor32 =", "network.xor32 = 00 01", "network.xor32"},
        Case{"TwoSeedBytes", "network.cipher.checksumSeed =", "network.cipher.checksumSeed = 48 49",
             "network.cipher.checksumSeed"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DeploymentCipherKeysTest, TheBundledSampleHasAUsableSet)
{
    std::vector<std::string> problems;
    const auto config = Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(vaar::client::ReadPacketCipherKeys(config, problems).has_value()) << problems.front();
}

}  // namespace
