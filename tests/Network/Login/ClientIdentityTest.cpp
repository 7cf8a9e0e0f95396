#include "Network/Login/ClientIdentity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "Network/Protocol/ProtocolState.h"

namespace {

using Network::Login::ClientIdentity;

struct IdentityCase {
    const char* name;
    std::string text;
    std::string version;
    bool serial;
    bool fieldKey;
    std::vector<std::string> problemKeys;  // each problem names its key
};

class ClientIdentityTest : public testing::TestWithParam<IdentityCase> {};

TEST_P(ClientIdentityTest, ValuesAreReadOrNamedAsProblems)
{
    const IdentityCase& c = GetParam();
    std::vector<std::string> parseProblems;
    const auto deployment = Data::Deployment::DeploymentConfig::Parse(c.text, parseProblems);
    std::vector<std::string> problems;
    const ClientIdentity identity = Network::Login::ReadClientIdentity(deployment, problems);
    EXPECT_EQ(std::string(identity.version.begin(), identity.version.end()), c.version);
    EXPECT_EQ(identity.serial.has_value(), c.serial);
    EXPECT_EQ(identity.fieldKey.has_value(), c.fieldKey);
    ASSERT_EQ(problems.size(), c.problemKeys.size());
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_NE(problems[i].find(c.problemKeys[i]), std::string::npos) << problems[i];
}

const std::string kGood = "network.clientSerial = Qm7vR2xK9pLw4TzN\nrecords.xorTable = 8b e1 a2\n";

const IdentityCase kCases[] = {
    {"AllGiven", "network.clientVersion = 31415\n" + kGood, "31415", true, true, {}},
    {"VersionAbsentIs20404", kGood, "20404", true, true, {}},
    {"VersionNotDigits", "network.clientVersion = 2040x\n" + kGood, "20404", true, true, {"network.clientVersion"}},
    {"VersionTooLong", "network.clientVersion = 204040\n" + kGood, "20404", true, true, {"network.clientVersion"}},
    {"SerialAbsent", "records.xorTable = 8b e1 a2\n", "20404", false, true, {"network.clientSerial"}},
    {"SerialShort", "network.clientSerial = Qm7vR2xK9pLw4Tz\nrecords.xorTable = 01 02 03\n", "20404", false, true,
     {"network.clientSerial"}},
    {"SerialWithABlank", "network.clientSerial = Qm7vR2x K9pLw4TzN\nrecords.xorTable = 01 02 03\n", "20404", false, true,
     {"network.clientSerial"}},
    {"TableAbsent", "network.clientSerial = Qm7vR2xK9pLw4TzN\n", "20404", true, false, {"records.xorTable"}},
    {"TableOfTwoBytes", "network.clientSerial = Qm7vR2xK9pLw4TzN\nrecords.xorTable = 01 02\n", "20404", true, false,
     {"records.xorTable"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClientIdentityTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ClientIdentityTest, SettingTheIdentityCopiesTheVersion)
{
    ClientIdentity identity;
    identity.version = {'1', '2', '3', '4', '5'};
    Network::Login::SetClientIdentity(identity);
    EXPECT_EQ(Version, identity.version);
    Network::Login::SetClientIdentity({});
    EXPECT_EQ(Version, Network::Login::kDefaultClientVersion);
}

}  // namespace
