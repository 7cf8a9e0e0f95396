#include "Render/Models/Cipher/ModelFileKeys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Deployment/DeploymentConfig.h"

namespace {

using Data::Deployment::DeploymentConfig;
using namespace Render::Models;

DeploymentConfig Parse(const char* text)
{
    std::vector<std::string> problems;
    return DeploymentConfig::Parse(text, problems);
}

constexpr const char* kComplete =
    "records.modelScrambler.table = 00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff\n"
    "records.modelScrambler.start = 5e\n"
    "records.modelScrambler.addend = 3d\n"
    "records.modelCipher.firstStageKey = abcdefghijklmnopqrstuvwxyz012345\n";

TEST(ModelFileKeysTest, ReadsEveryValue)
{
    const ModelFileKeys keys = ReadModelFileKeys(Parse(kComplete));
    ASSERT_TRUE(keys.scrambler.has_value()) << keys.scramblerError;
    EXPECT_EQ(keys.scrambler->table[15], 0xff);
    EXPECT_EQ(keys.scrambler->start, 0x5e);
    EXPECT_EQ(keys.scrambler->addend, 0x3d);
    ASSERT_TRUE(keys.firstStageKey.has_value());
    EXPECT_EQ((*keys.firstStageKey)[0], 'a');
    EXPECT_EQ((*keys.firstStageKey)[31], '5');
}

struct MissingCase {
    const char* name;
    const char* text;
    const char* error;
};

const MissingCase kMissing[] = {
    {"NoTable", "records.modelScrambler.start = 5e\nrecords.modelScrambler.addend = 3d\n",
     "deployment.cfg: records.modelScrambler.table is missing or not usable"},
    {"ShortTable", "records.modelScrambler.table = 00 11\nrecords.modelScrambler.start = 5e\n",
     "deployment.cfg: records.modelScrambler.table is missing or not usable"},
    {"NoStart",
     "records.modelScrambler.table = 00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff\n"
     "records.modelScrambler.addend = 3d\n",
     "deployment.cfg: records.modelScrambler.start is missing or not usable"},
    {"TwoByteAddend",
     "records.modelScrambler.table = 00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff\n"
     "records.modelScrambler.start = 5e\nrecords.modelScrambler.addend = 3d 3d\n",
     "deployment.cfg: records.modelScrambler.addend is missing or not usable"},
};

class ModelFileKeysMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(ModelFileKeysMissing, NamesTheMissingValue)
{
    std::string error;
    EXPECT_FALSE(ReadScramblerKeys(Parse(GetParam().text), error).has_value());
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Values, ModelFileKeysMissing, testing::ValuesIn(kMissing),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ModelFileKeysTest, FirstStageKeyDefaultsWhenAbsentAndFailsWhenMalformed)
{
    std::string error;
    EXPECT_EQ(ReadFirstStageKey(Parse(""), error), BmdModulusCipher::DefaultFirstStageKey());
    EXPECT_FALSE(ReadFirstStageKey(Parse("records.modelCipher.firstStageKey = short\n"), error).has_value());
    EXPECT_EQ(error, "deployment.cfg: records.modelCipher.firstStageKey is missing or not usable");
}

}  // namespace

namespace {

TEST(ModelFileKeysTest, TheBundledSampleCarriesEveryValue)
{
    std::vector<std::string> problems;
    const auto config = Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems);
    const ModelFileKeys keys = ReadModelFileKeys(config);
    EXPECT_TRUE(keys.scrambler.has_value()) << keys.scramblerError;
    ASSERT_TRUE(keys.firstStageKey.has_value()) << keys.firstStageKeyError;
    EXPECT_NE(*keys.firstStageKey, BmdModulusCipher::DefaultFirstStageKey());
}

}  // namespace
