#include "Engine/Items/TooltipSnapshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TooltipFixture.h"

namespace {

namespace Snapshot = Engine::Items::TooltipSnapshot;
using Engine::Items::Testing::TooltipFixture;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class TooltipSnapshotTest : public testing::Test {
protected:
    TooltipSnapshotTest()
    {
        TooltipFixture::Database().Build(std::vector<Data::Items::ItemDefinition>{
            TooltipFixture::Named(5, 0, "Staff of rofu"), TooltipFixture::Named(5, 3, "Wand of zud"),
            TooltipFixture::Named(14, 13, "Jewel of zevida")});
        for (const int type : {5 * 512, 5 * 512 + 3, 14 * 512 + 13}) {
            fixture.Item(type).durability = 250;
            const std::wstring name = type == 5 * 512 ? L"Staff of rofu" : L"Other";
            std::copy(name.begin(), name.end(), fixture.Item(type).name);
        }
    }

    TooltipFixture fixture;
};

TEST_F(TooltipSnapshotTest, FilterChoosesTheGroup)
{
    std::vector<int> seen;
    const auto visit = [&seen](int group, int index, const std::string&) { seen.push_back(group * 512 + index); };
    EXPECT_EQ(Snapshot::VisitItemTooltipSnapshots(visit, 5), 2 * 448);
    EXPECT_EQ(seen, (std::vector<int>{2560, 2563}));
    seen.clear();
    EXPECT_EQ(Snapshot::VisitItemTooltipSnapshots(visit, -1), 3 * 448);
    EXPECT_EQ(seen, (std::vector<int>{2560, 2563, 7181}));
    EXPECT_EQ(Snapshot::VisitItemTooltipSnapshots(visit, 7), 0);
}

TEST_F(TooltipSnapshotTest, EveryVariantAtEveryLevel)
{
    std::string first;
    Snapshot::VisitItemTooltipSnapshots(
        [&first](int, int index, const std::string& text) {
            if (index == 0)
                first = text;
        },
        5);
    const std::vector<std::string> lines = Lines(first);
    std::vector<std::string> headers;
    for (const std::string& line : lines)
        if (line.rfind("  ", 0) != 0)
            headers.push_back(line);
    ASSERT_EQ(headers.size(), 448U);
    EXPECT_EQ(headers.front(), "5/0 plain +0");
    EXPECT_EQ(headers[16], "5/0 full +0");
    EXPECT_EQ(headers.back(), "5/0 expired +15");
    // The row builder's name row and its blank row.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[1], "  0 bold Staff of rofu");
    EXPECT_EQ(lines[2], "  <blank>");
    EXPECT_EQ(first.back(), '\n');
}

TEST_F(TooltipSnapshotTest, WritesTheRowBuilderLines)
{
    Engine::Items::GetItemTooltipServices().buildTooltipLines = [](const tagITEM& item, bool, int, bool) {
        return std::vector<Engine::Items::TooltipLine>{{L"Level " + std::to_wstring(item.Level), 3, false},
                                                       {L"\n", 0, true},
                                                       {L"Zud \u00e4", -1, true}};
    };
    std::ostringstream out;
    EXPECT_EQ(Snapshot::WriteItemTooltipSnapshot(out, 14), 448);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 8U);
    EXPECT_EQ(lines[0], "14/13 plain +0");
    EXPECT_EQ(lines[1], "  3 Level 0");
    EXPECT_EQ(lines[2], "  <blank>");
    EXPECT_EQ(lines[3], "  -1 bold Zud \xc3\xa4");
    EXPECT_EQ(lines[4], "14/13 plain +1");
    EXPECT_EQ(lines[5], "  3 Level 1");
}

TEST_F(TooltipSnapshotTest, VariantsAndParameters)
{
    const auto variants = Snapshot::TooltipVariants();
    ASSERT_EQ(variants.size(), 28U);
    Engine::Items::ItemCreationParams params = Snapshot::FullItemParameters(5, 0);
    EXPECT_EQ(params.durability, 250);
    variants[1].apply(params);
    EXPECT_TRUE(params.luck && params.skill && params.hasAdditionalOption && params.hasExcellent);
    EXPECT_EQ(params.additionalOptionLevel, 4);
    EXPECT_EQ(params.excellentBits, 63);
    params = Snapshot::FullItemParameters(5, 0);
    variants[27].apply(params);
    EXPECT_TRUE(params.timed && params.expired);
    EXPECT_STREQ(variants[24].name, "excellent 6");
}

TEST_F(TooltipSnapshotTest, FullDurabilityNeverPassesTheByte)
{
    Engine::Items::ItemCreationParams params = Snapshot::FullItemParameters(5, 0);
    params.level = 15;
    params.hasAncient = true;
    params.ancientOption = 1;
    EXPECT_EQ(Snapshot::FullDurability(params), 255);
    fixture.Item(2560).durability = 20;
    params = Snapshot::FullItemParameters(5, 0);
    EXPECT_EQ(Snapshot::FullDurability(params), 20);
}

}  // namespace
