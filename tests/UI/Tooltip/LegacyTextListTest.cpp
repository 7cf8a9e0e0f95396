// The legacy text list turned into the themed tooltip's request.

#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UI/Tooltip/LegacyTextList.h"

namespace {

namespace Themed = UI::RmlBridge::Tooltip;
using UI::Tooltip::LegacyTextListConfig;

const char kOtherOwner = 0;

class LegacyTextListTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear()
    {
        for (int i = 0; i < UI::Tooltip::kTextListLines; ++i) {
            TextList[i][0] = 0;
            TextListColor[i] = 0;
            TextBold[i] = 0;
        }
        TextNum = 0;
    }

    static void Put(int index, const wchar_t* text, int color = 0, bool bold = false)
    {
        std::wcsncpy(TextList[index], text, UI::Tooltip::kTextListWidth - 1);
        TextList[index][UI::Tooltip::kTextListWidth - 1] = 0;
        TextListColor[index] = color;
        TextBold[index] = bold ? 1 : 0;
    }
};

TEST_F(LegacyTextListTest, EntriesBecomeColouredBoldAndSpacerLines)
{
    Put(0, L"Jewel of zevida", 3, true);
    Put(1, L"\n");
    Put(2, L"Zud 12");
    Put(3, L" ");
    Put(4, L"+5 zud", 4);
    Put(5, L"\nafter a line feed");
    Put(6, L"  ");
    const Themed::Config config = LegacyTextListConfig(7, 120.0f, 80.0f, UI::Tooltip::Below, &kOtherOwner);
    struct Expected {
        std::string text;
        int color;
        bool bold;
        int spacer;
    };
    const std::vector<Expected> expected = {
        {"Jewel of zevida", Themed::Yellow, true, Themed::NoSpacer},
        {"", Themed::Default, false, Themed::HalfSpacer},
        {"Zud 12", Themed::Default, false, Themed::NoSpacer},
        {"", Themed::Default, false, Themed::FullSpacer},
        {"+5 zud", Themed::Green, false, Themed::NoSpacer},
        {"", Themed::Default, false, Themed::HalfSpacer},  // a line feed first is only a spacer
        {"  ", Themed::Default, false, Themed::NoSpacer},  // two blanks are text
    };
    ASSERT_EQ(config.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(config.lines[i].text, expected[i].text) << i;
        EXPECT_EQ(config.lines[i].color, expected[i].color) << i;
        EXPECT_EQ(config.lines[i].bold, expected[i].bold) << i;
        EXPECT_EQ(config.lines[i].spacer, expected[i].spacer) << i;
    }
    EXPECT_EQ(config.x, 120.0f);
    EXPECT_EQ(config.y, 80.0f);
    EXPECT_EQ(config.side, Themed::Below);
    EXPECT_TRUE(config.centerHorizontally);
    EXPECT_EQ(config.textAlign, 1);
    EXPECT_FALSE(config.refreshEachFrame);
}

TEST_F(LegacyTextListTest, LegacyColourCodes)
{
    const std::pair<int, int> cases[] = {
        {0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 10}, {6, 6}, {7, 11}, {8, 12},
        {9, 13}, {10, 2}, {11, 7}, {12, 8}, {13, 9}, {14, 0}, {-1, 0}, {1000, 0},
    };
    for (const auto& [code, color] : cases)
        EXPECT_EQ(UI::Tooltip::LineColorOfLegacyCode(code), color) << code;
}

TEST_F(LegacyTextListTest, AnEmptyEntryEndsTheList)
{
    Put(0, L"Zud");
    Put(1, L"Jewel of zevida");
    Put(3, L"never read");
    Put(4, L"never read");
    EXPECT_EQ(LegacyTextListConfig(5, 0, 0, UI::Tooltip::Below, nullptr).lines.size(), 2u);
    Clear();
    Put(1, L"behind an empty first entry");
    EXPECT_TRUE(LegacyTextListConfig(2, 0, 0, UI::Tooltip::Below, nullptr).lines.empty());
}

TEST_F(LegacyTextListTest, CountsOutsideTheListAreClamped)
{
    for (int i = 0; i < UI::Tooltip::kTextListLines; ++i)
        Put(i, L"Zud");
    const std::pair<int, std::size_t> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {98, 98}, {99, 98}, {100000, 98}};
    for (const auto& [count, lines] : cases)
        EXPECT_EQ(LegacyTextListConfig(count, 0, 0, UI::Tooltip::Below, nullptr).lines.size(), lines) << count;
}

TEST_F(LegacyTextListTest, UnconvertibleTextAndFullEntries)
{
    Put(0, L"Zud");
    TextList[0][1] = static_cast<wchar_t>(0xD800);  // a surrogate: the whole text is dropped
    for (int i = 0; i < UI::Tooltip::kTextListWidth; ++i)
        TextList[1][i] = L'z';  // no terminator of its own
    const Themed::Config config = LegacyTextListConfig(2, 0, 0, UI::Tooltip::Below, nullptr);
    ASSERT_EQ(config.lines.size(), 2u);
    EXPECT_EQ(config.lines[0].text, "");
    EXPECT_EQ(config.lines[0].spacer, Themed::NoSpacer);
    EXPECT_EQ(config.lines[1].text, std::string(UI::Tooltip::kTextListWidth, 'z'));
}

TEST_F(LegacyTextListTest, PlacementAndOwnerRefresh)
{
    Put(0, L"Zud");
    EXPECT_EQ(LegacyTextListConfig(1, 0, 0, UI::Tooltip::Above, nullptr).side, Themed::Above);
    EXPECT_EQ(LegacyTextListConfig(1, 0, 0, UI::Tooltip::Below, nullptr).side, Themed::Below);
    EXPECT_TRUE(LegacyTextListConfig(1, 0, 0, UI::Tooltip::Below, UI::Tooltip::ItemInfoOwner()).refreshEachFrame);
    EXPECT_FALSE(LegacyTextListConfig(1, 0, 0, UI::Tooltip::Below, &kOtherOwner).refreshEachFrame);
    EXPECT_EQ(UI::Tooltip::ItemInfoOwner(), UI::Tooltip::ItemInfoOwner());
}

}  // namespace
