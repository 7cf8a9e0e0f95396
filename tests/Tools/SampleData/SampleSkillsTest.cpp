#include "SampleSkills.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Skills/SkillDataLoader.h"
#include "Support/TempFolder.h"

namespace Tools::SampleData {
namespace {

TEST(SampleSkillsTest, TheSampleSkillFileReadsBackWithTheSampleDeploymentsKeys)
{
    std::vector<std::string> problems;
    const auto config = Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems);
    ASSERT_TRUE(problems.empty());
    vaar::test::TempFolder folder("vaar-sample-skills");
    const WriteSummary summary = WriteSampleSkills(folder.Path(), config);
    ASSERT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, 1);

    Content::Mount(folder.Path());
    Data::Deployment::SetCurrent(config);
    std::vector<SKILL_ATTRIBUTE> table(Data::Skills::kSkillCount);
    SkillAttribute = table.data();
    EXPECT_TRUE(SkillDataLoader::Load(L"Data\\Local\\Eng\\Skill_Eng.bmd"));
    SkillAttribute = nullptr;
    Data::Deployment::SetCurrent({});
    Content::Unmount();

    const auto expected = MakeSampleSkills();
    EXPECT_STREQ(table[1].Name, expected[1].Name);
    EXPECT_STREQ(table[5].Name, L"Mending Light");
    EXPECT_EQ(table[2].Cooldown, 8000);
    EXPECT_STREQ(table[271].Name, L"Spin Step") << "the built-in rows fill what the sample leaves empty";
}

TEST(SampleSkillsTest, WithoutKeysNothingIsWritten)
{
    vaar::test::TempFolder folder("vaar-sample-skills");
    const WriteSummary summary = WriteSampleSkills(folder.Path(), Data::Deployment::DeploymentConfig{});
    ASSERT_EQ(summary.failures.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Data/Local/Eng/Skill_Eng.bmd"));
}

}  // namespace
}  // namespace Tools::SampleData
