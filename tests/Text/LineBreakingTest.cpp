#include "Text/LineBreaking.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> Rows(const wchar_t* text, int rowCount, int rowSize, int* used)
{
    std::vector<wchar_t> block(static_cast<std::size_t>(rowCount * rowSize), L'#');
    *used = SeparateTextIntoLines(text, block.data(), rowCount, rowSize);
    std::vector<std::wstring> rows;
    for (int i = 0; i < *used; ++i)
        rows.emplace_back(block.data() + static_cast<std::ptrdiff_t>(i) * rowSize);
    return rows;
}

struct RowsCase {
    const char* name;
    const wchar_t* text;
    int rowCount;
    int rowSize;
    std::vector<std::wstring> rows;
};

class SeparateTextIntoLinesTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(SeparateTextIntoLinesTest, BreaksIntoRows)
{
    const RowsCase& c = GetParam();
    int used = 0;
    EXPECT_EQ(Rows(c.text, c.rowCount, c.rowSize, &used), c.rows);
    EXPECT_EQ(used, static_cast<int>(c.rows.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SeparateTextIntoLinesTest,
    ::testing::Values(RowsCase{"TwoLettersAndASpace", L"ab ", 5, 3, {L"ab", L""}},
                      RowsCase{"WideCharacterTakesAWholeRow", L"\u4E00\u4E01", 5, 2, {L"\u4E00", L"\u4E01", L""}},
                      RowsCase{"RowsOfOneStayEmpty", L"abc", 2, 1, {L"", L""}},
                      RowsCase{"CutsAtTheLastSpace", L"one two three", 5, 9, {L"one two", L"three"}},
                      RowsCase{"LongWordEndsTheRow", L"abcdefgh", 5, 4, {L"abc", L"def", L"gh"}},
                      RowsCase{"RestDroppedAfterTheLastRow", L"aa bb cc dd", 2, 4, {L"aa", L"bb"}},
                      RowsCase{"Empty", L"", 3, 4, {L""}}),
    [](const ::testing::TestParamInfo<RowsCase>& test) { return test.param.name; });

TEST(SeparateTextIntoLinesTest, RefusesBadArguments)
{
    wchar_t block[8];
    EXPECT_EQ(SeparateTextIntoLines(nullptr, block, 2, 4), 0);
    EXPECT_EQ(SeparateTextIntoLines(L"a", nullptr, 2, 4), 0);
    EXPECT_EQ(SeparateTextIntoLines(L"a", block, 0, 4), 0);
    EXPECT_EQ(SeparateTextIntoLines(L"a", block, 2, 0), 0);
}

TEST(CutTextTest, SplitsAtTheSpaceNearestBeforeTheMiddle)
{
    wchar_t first[64];
    wchar_t second[64];
    CutText(L"abc def ghi", first, second, 64);
    EXPECT_STREQ(first, L"abc");
    EXPECT_STREQ(second, L"def ghi");
    CutText(L"abcdefgh", first, second, 64);
    EXPECT_STREQ(first, L"abcdefgh");
    EXPECT_STREQ(second, L"");
    CutText(L"abcdefgh ij", first, second, 64);  // no space before the middle: the first after it
    EXPECT_STREQ(first, L"abcdefgh");
    EXPECT_STREQ(second, L"ij");
    wchar_t small[4];
    CutText(L"abcdef ghijkl", small, nullptr, 4);
    EXPECT_STREQ(small, L"abc");
}

TEST(WrapTextToWidthTest, FollowsTheMeasure)
{
    const MeasureText perCharacter = [](const wchar_t*, int count) { return count; };
    using Lines = std::vector<std::wstring>;
    EXPECT_EQ(WrapTextToWidth(L"abcdefghij", 4, perCharacter), (Lines{L"abcd", L"efgh", L"ij"}));
    EXPECT_EQ(WrapTextToWidth(L"ab cd ef", 4, perCharacter), (Lines{L"ab", L"cd", L"ef"}));
    EXPECT_EQ(WrapTextToWidth(L"a\n\nb", 4, perCharacter), (Lines{L"a", L"", L"b"}));
    EXPECT_EQ(WrapTextToWidth(L"   ", 4, perCharacter), (Lines{L"   "}));
    EXPECT_EQ(WrapTextToWidth(L"ab", 0, perCharacter), Lines{});
    EXPECT_EQ(WrapTextToWidth(L"ab", 4, MeasureText()), Lines{});
    EXPECT_EQ(WrapTextToWidth(L"", 4, perCharacter), Lines{});
    // A character wider than the line still takes one line of its own.
    const MeasureText wide = [](const wchar_t*, int count) { return 10 * count; };
    EXPECT_EQ(WrapTextToWidth(L"abc", 4, wide), (Lines{L"a", L"b", L"c"}));
}

TEST(CheckSpecialTextTest, AcceptsOnlyAsciiLettersAndDigits)
{
    EXPECT_FALSE(CheckSpecialText(L"Hero42"));
    EXPECT_FALSE(CheckSpecialText(L""));
    EXPECT_TRUE(CheckSpecialText(L"Hero_42"));
    EXPECT_TRUE(CheckSpecialText(L"H\u00E9ro"));
}

}  // namespace
