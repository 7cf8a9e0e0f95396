// The sample world's grading table is a picture the client's loader takes,
// and it only tints the colours it grades.
#include "SampleGrading.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Render/Renderer/PostProcessing/GradingTable.h"
#include "Support/TempFolder.h"

namespace {

namespace pp = Render::PostProcessing;

TEST(SampleGradingTest, TheTableIsWhereMap40LooksAndLoadsWhole)
{
    vaar::test::TempFolder root{"vaar-sample-grading"};
    const auto summary = Tools::SampleData::WriteSampleGradingTable(root.Path());
    EXPECT_EQ(summary.written, 1);
    EXPECT_TRUE(summary.failures.empty());
    EXPECT_EQ(pp::GetGradingTablePath(40), Tools::SampleData::kSampleGradingTablePath);
    Content::Mount(root.Path());
    const pp::GradingTableResult result = pp::LoadGradingTable(pp::GetGradingTablePath(40));
    Content::Unmount();
    ASSERT_EQ(result.status, pp::GradingTableStatus::Loaded) << result.message;
    EXPECT_EQ(result.pixels, Tools::SampleData::SampleGradingTable());
}

TEST(SampleGradingTest, TheTintIsGentleAndWarm)
{
    int warmer = 0;
    for (int red = 0; red < 32; red += 3) {
        for (int green = 0; green < 32; green += 3) {
            for (int blue = 0; blue < 32; blue += 3) {
                const auto graded = Tools::SampleData::SampleGrade(red, green, blue);
                const int input[3] = {red * 255 / 31, green * 255 / 31, blue * 255 / 31};
                for (int c = 0; c < 3; ++c)
                    EXPECT_LE(std::abs(graded[static_cast<std::size_t>(c)] - input[c]), 20)
                        << red << ", " << green << ", " << blue << " channel " << c;
                warmer += graded[0] - graded[2] > input[0] - input[2] ? 1 : 0;
            }
        }
    }
    EXPECT_GT(warmer, 0);
}

TEST(SampleGradingTest, AFreshTableIsLeftAlone)
{
    vaar::test::TempFolder root{"vaar-sample-grading"};
    ASSERT_EQ(Tools::SampleData::WriteSampleGradingTable(root.Path()).written, 1);
    const auto since = std::filesystem::last_write_time(root.Path() / Tools::SampleData::kSampleGradingTablePath);
    const auto again = Tools::SampleData::WriteSampleGradingTable(root.Path(), since);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.upToDate, 1);
}

}  // namespace
