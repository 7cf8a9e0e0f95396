#include "Render/Drawing/DrawParity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "Render/Drawing/DrawCallLog.h"

namespace {

using Render::Drawing::DrawParityReport;
using Render::Drawing::LastDrawParityReport;
using Render::Drawing::ReportDrawParity;
using Lines = std::vector<std::string>;

class DrawParityTest : public ::testing::Test {
protected:
    void SetUp() override { Render::Drawing::ResetDrawParityForTests(); }
    void TearDown() override { Render::Drawing::ResetDrawParityForTests(); }
};

struct ReportCase {
    const char* name;
    Lines direct;
    Lines later;
    std::uint64_t firstDifference;
    std::string directLine;
    std::string laterLine;
    std::int64_t directOnly;
    std::int64_t laterOnly;
    Lines directOnlySamples;
    Lines laterOnlySamples;
};

class DrawParityReportTest : public ::testing::TestWithParam<ReportCase> {
protected:
    void SetUp() override { Render::Drawing::ResetDrawParityForTests(); }
    void TearDown() override { Render::Drawing::ResetDrawParityForTests(); }
};

TEST_P(DrawParityReportTest, ComparesTheTwoLogs)
{
    const ReportCase& c = GetParam();
    ReportDrawParity(c.direct, c.later);
    const DrawParityReport& report = LastDrawParityReport();
    EXPECT_TRUE(report.valid);
    EXPECT_TRUE(report.later);
    EXPECT_EQ(report.directLines, c.direct.size());
    EXPECT_EQ(report.laterLines, c.later.size());
    EXPECT_EQ(report.firstDifference, c.firstDifference);
    EXPECT_EQ(report.directLine, c.directLine);
    EXPECT_EQ(report.laterLine, c.laterLine);
    EXPECT_EQ(report.directOnly, c.directOnly);
    EXPECT_EQ(report.laterOnly, c.laterOnly);
    EXPECT_EQ(report.directOnlySamples, c.directOnlySamples);
    EXPECT_EQ(report.laterOnlySamples, c.laterOnlySamples);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawParityReportTest,
    ::testing::Values(
        ReportCase{"BothEmpty", {}, {}, 0, "", "", 0, 0, {}, {}},
        ReportCase{"Equal", {"a", "b", "c"}, {"a", "b", "c"}, 3, "", "", 0, 0, {}, {}},
        ReportCase{"OneEmpty", {"a"}, {}, 0, "a", "", 1, 0, {"a"}, {}},
        ReportCase{"ExtraLineAtTheEnd", {"a", "b"}, {"a", "b", "c"}, 2, "", "c", 0, 1, {}, {"c"}},
        ReportCase{"Reordered", {"a", "b", "c", "d"}, {"a", "c", "b", "d"}, 1, "b", "c", 0, 0, {}, {}},
        ReportCase{"Repeated", {"x", "x", "x"}, {"x"}, 1, "x", "", 2, 0, {"x"}, {}},
        ReportCase{"OnlyDiffersInALine", {"a", "Quad2D 1", "z"}, {"a", "Quad2D 2", "z"}, 1, "Quad2D 1", "Quad2D 2", 1,
                   1, {"Quad2D 1"}, {"Quad2D 2"}},
        ReportCase{"SevenSurplusLinesSampleTheFirstFiveInByteOrder",
                   {"g", "f", "e", "d", "c", "b", "a"}, {}, 0, "g", "", 7, 0, {"a", "b", "c", "d", "e"}, {}},
        // Bytes compare as unsigned values and a prefix comes first.
        ReportCase{"ByteOrderIsUnsignedWithPrefixesFirst",
                   {"\xC3\xA9", "ab", "a", "B"}, {}, 0, "\xC3\xA9", "", 4, 0, {"B", "a", "ab", "\xC3\xA9"}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DrawParityTest, BeforeAnyCheckTheReportIsInvalid)
{
    const DrawParityReport& report = LastDrawParityReport();
    EXPECT_FALSE(report.valid);
    EXPECT_TRUE(report.later);
    EXPECT_EQ(report.directLines, 0u);
    EXPECT_EQ(report.laterLines, 0u);
    EXPECT_EQ(report.firstDifference, 0u);
    EXPECT_EQ(report.directOnly, 0);
    EXPECT_EQ(report.laterOnly, 0);
}

TEST_F(DrawParityTest, ARequestIsTakenOnce)
{
    bool later = false;
    EXPECT_FALSE(Render::Drawing::TakeDrawParityRequest(later));
    EXPECT_TRUE(later);  // written also when nothing is pending

    Render::Drawing::RequestDrawParity(true);
    Render::Drawing::RequestDrawParity(false);  // only overwrites later
    EXPECT_TRUE(Render::Drawing::TakeDrawParityRequest(later));
    EXPECT_FALSE(later);
    later = true;
    EXPECT_FALSE(Render::Drawing::TakeDrawParityRequest(later));
    EXPECT_FALSE(later);  // kept after the request
}

TEST_F(DrawParityTest, TheReportCarriesTheRequestedLaterFlagAndReplacesTheLastOne)
{
    Render::Drawing::RequestDrawParity(false);
    bool later = true;
    ASSERT_TRUE(Render::Drawing::TakeDrawParityRequest(later));
    ReportDrawParity({"a", "b"}, {"a", "c"});
    const DrawParityReport& report = LastDrawParityReport();
    EXPECT_FALSE(report.later);
    EXPECT_EQ(report.laterOnlySamples, Lines{"c"});

    ReportDrawParity({"a"}, {"a"});
    EXPECT_TRUE(report.valid);
    EXPECT_EQ(report.firstDifference, 1u);
    EXPECT_TRUE(report.laterOnlySamples.empty());
    EXPECT_TRUE(report.laterLine.empty());
}

}  // namespace

namespace {

// Legacy drawing into two draw call logs, as the parity check does it.
class DrawParityLogsTest : public vaar::test::DrawingFixture {
protected:
    void TearDown() override
    {
        vaar::test::DrawingFixture::TearDown();
        Render::Drawing::ResetDrawParityForTests();
    }

    // Installs a fresh log, starts from the reset legacy state, draws, and
    // closes the log as the world scene does.
    static Lines Pass(bool swapped)
    {
        Render::Drawing::DrawCallLog log;
        vaar::SetRendererOverride(&log);
        Render::Drawing::ResetLegacyState();
        const auto first = [] {
            EnableAlphaTest();
            RenderColorQuadARGB(10, 10, 50, 20, 0xFF00FF00);
        };
        const auto second = [] {
            EnableAlphaBlend();
            RenderColorLineARGB(0, 0, 100, 100, 2, 0x80FFFFFF);
        };
        RenderColor(0, 0, 640, 480, 0.5f);
        if (swapped) {
            second();
            first();
        } else {
            first();
            second();
        }
        log.lines.push_back("final" + log.State());
        vaar::SetRendererOverride(nullptr);
        return log.lines;
    }
};

TEST_F(DrawParityLogsTest, TheSameLegacyDrawsGiveEqualLogs)
{
    const Lines direct = Pass(false);
    const Lines later = Pass(false);
    ReportDrawParity(direct, later);
    const DrawParityReport& report = LastDrawParityReport();
    ASSERT_EQ(direct.size(), 4u);
    EXPECT_EQ(report.firstDifference, direct.size());
    EXPECT_EQ(report.directOnly + report.laterOnly, 0);
}

TEST_F(DrawParityLogsTest, AReorderedDrawIsNamedAsTheFirstDifference)
{
    const Lines direct = Pass(false);
    const Lines later = Pass(true);
    ReportDrawParity(direct, later);
    const DrawParityReport& report = LastDrawParityReport();
    EXPECT_EQ(report.firstDifference, 1u);
    EXPECT_EQ(report.directLine, direct[1]);
    EXPECT_EQ(report.laterLine, later[1]);
    // The swapped fills now run in each other's blend state.
    EXPECT_NE(report.directLine.find(" | blend 0 "), std::string::npos) << report.directLine;
    EXPECT_NE(report.laterLine.find(" | blend 6 "), std::string::npos) << report.laterLine;
    // Each draw keeps its own line, only in another place; the closing
    // lines differ in the state the passes end in.
    EXPECT_EQ(report.directOnly, 1);
    EXPECT_EQ(report.laterOnly, 1);
    EXPECT_EQ(report.directOnlySamples, Lines{direct.back()});
    EXPECT_EQ(report.laterOnlySamples, Lines{later.back()});
}

}  // namespace
