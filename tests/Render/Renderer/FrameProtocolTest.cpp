#include "Render/Renderer/FrameProtocol.h"

#include <gtest/gtest.h>

#include "RenderLogCapture.h"

namespace {

struct Case {
    const char* name;
    std::uint64_t number;
    bool logged;
};

class FrameProtocolLogRuleTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameProtocolLogRuleTest, LogsTheFirstFiveThenEveryThousandth)
{
    const Case& c = GetParam();
    EXPECT_EQ(vaar::ShouldLogFrameProtocolViolation(c.number), c.logged) << "violation #" << c.number;
}

INSTANTIATE_TEST_SUITE_P(Numbers, FrameProtocolLogRuleTest,
                         ::testing::Values(Case{"First", 1, true}, Case{"Fifth", 5, true}, Case{"Sixth", 6, false},
                                           Case{"Before1000", 999, false}, Case{"Thousandth", 1000, true},
                                           Case{"After1000", 1001, false}, Case{"TwoThousandth", 2000, true},
                                           Case{"Zero", 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FrameProtocolTest, CountsEveryViolationAndLogsOnlyTheChosenOnes)
{
    vaar::ResetFrameProtocolViolations();
    vaar::test::RenderLogCapture log;
    for (int i = 0; i < 1000; ++i)
        vaar::LogFrameProtocolViolation("EndFrame with no BeginFrame before it");
    EXPECT_EQ(vaar::FrameProtocolViolationCount(), 1000u);
    EXPECT_EQ(log.Count("error", "SDL_gpu -- EndFrame with no BeginFrame before it (frame protocol violation #"), 6u)
        << log.Text();
    EXPECT_EQ(log.Count("error", "(frame protocol violation #5)"), 1u);
    EXPECT_EQ(log.Count("error", "(frame protocol violation #1000)"), 1u);
    EXPECT_EQ(log.Count("error", "(frame protocol violation #6)"), 0u);
    vaar::ResetFrameProtocolViolations();
}

}  // namespace
