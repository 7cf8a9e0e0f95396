#include "Text/LegacyText/StringByPixel.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FixedWidthText.h"

namespace {

constexpr wchar_t kUntouched = L'#';

struct DivideCase {
    const char* name;
    const wchar_t* text;  // null: no text
    int rows;
    int rowWidth;
    int pixelWidth;
    bool prefixBlank;
    wchar_t separator;
    std::vector<std::wstring> expected;
};

// Characters are 10 units wide: a row of n characters fits a width W when
// 10 n < W - 5 and n < rowWidth - 1.
const DivideCase kDivideCases[] = {
    {"SeparatorRunsAreOneBreak", L"ab;;;cd;", 5, 16, 100, false, L';', {L"ab", L"cd"}},
    {"EmptyPiecesAreSkipped", L";ab;", 5, 16, 100, false, L';', {L"ab"}},
    {"OnlySeparatorsGiveNoRows", L";;;", 5, 16, 100, false, L';', {}},
    {"EmptyTextGivesNoRows", L"", 5, 16, 100, true, L';', {}},
    {"PrefixBlankStartsEachPiece", L"ab#cd", 5, 16, 100, true, L'#', {L" ab", L" cd"}},
    {"WithoutSeparatorTheTextIsOnePiece", L"ab cd", 5, 16, 100, true, L'#', {L" ab cd"}},
    {"PiecesWrapIntoSeveralRows", L"hello world#x", 5, 16, 70, false, L'#', {L"hello", L" world", L"x"}},
    {"RowsLimitTheOutput", L"a#b#c#d", 2, 16, 100, false, L'#', {L"a", L"b"}},
    {"RowsLimitCutsAWrappedPiece", L"abcdefghij", 2, 16, 45, false, L'#', {L"abc", L"def"}},
    {"RowWidthLimitsEachRow", L"abcdef", 5, 4, 1000, false, L'#', {L"ab", L"cd", L"ef"}},
    {"RowWidthOfOneHoldsNothing", L"abc", 5, 1, 1000, false, L'#', {}},
    {"SmallestWidthAllowed", L"a", 5, 16, 16, false, L'#', {L"a"}},
    {"NullText", nullptr, 5, 16, 100, false, L'#', {}},
    {"NoRows", L"abc", 0, 16, 100, false, L'#', {}},
    {"NoRowWidth", L"abc", 5, 0, 100, false, L'#', {}},
    {"WidthBelowSixteen", L"a", 5, 16, 15, false, L'#', {}},
};

class DivideStringByPixelTest : public testing::TestWithParam<DivideCase> {
protected:
    vaar::test::ScopedFixedWidthText m_text;
};

TEST_P(DivideStringByPixelTest, WritesTheExpectedRows)
{
    const DivideCase& c = GetParam();
    const std::size_t slots = c.rows > 0 ? static_cast<std::size_t>(c.rows) : 1;
    const std::size_t width = c.rowWidth > 0 ? static_cast<std::size_t>(c.rowWidth) : 1;
    std::vector<wchar_t> buffer(slots * width + 1, kUntouched);
    const int written = DivideStringByPixel(buffer.data(), c.rows, c.rowWidth, c.text, c.pixelWidth, c.prefixBlank,
                                            c.separator);
    ASSERT_EQ(written, static_cast<int>(c.expected.size()));
    for (int row = 0; row < written; ++row) {
        const wchar_t* start = buffer.data() + static_cast<std::size_t>(row) * width;
        EXPECT_EQ(std::wstring(start), c.expected[static_cast<std::size_t>(row)]) << "row " << row;
    }
    for (std::size_t index = static_cast<std::size_t>(written) * width; index < buffer.size(); ++index)
        ASSERT_EQ(buffer[index], kUntouched) << "at " << index;
}

INSTANTIATE_TEST_SUITE_P(Cases, DivideStringByPixelTest, testing::ValuesIn(kDivideCases),
                         [](const testing::TestParamInfo<DivideCase>& test) { return test.param.name; });

TEST(DivideStringByPixelArgumentsTest, NullOutputWritesNothingAndMeasuresNothing)
{
    vaar::test::ScopedFixedWidthText text;
    EXPECT_EQ(DivideStringByPixel(nullptr, 4, 16, L"abc", 100, true, L'#'), 0);
    EXPECT_TRUE(text.measured.empty());
}

// Random texts of letters, blanks and separators in random row layouts:
// every row written is terminated inside its slot, narrower than the width
// and free of separators, and nothing is written past the rows reported.
TEST(DivideStringByPixelPropertyTest, RandomTextsKeepTheRowInvariants)
{
    vaar::test::ScopedFixedWidthText text;
    std::mt19937 random(20261217u);
    const wchar_t alphabet[] = L"abcdefgh    ;;";
    for (int round = 0; round < 400; ++round) {
        std::wstring source(std::uniform_int_distribution<std::size_t>(0, 60)(random), L'a');
        for (wchar_t& character : source)
            character = alphabet[std::uniform_int_distribution<std::size_t>(0, 13)(random)];
        const int rows = std::uniform_int_distribution<int>(-1, 8)(random);
        const int rowWidth = std::uniform_int_distribution<int>(-1, 12)(random);
        const int width = std::uniform_int_distribution<int>(0, 120)(random);
        const bool prefix = (round & 1) != 0;
        const std::size_t slots = static_cast<std::size_t>(rows > 0 ? rows : 1);
        const std::size_t slotWidth = static_cast<std::size_t>(rowWidth > 0 ? rowWidth : 1);
        std::vector<wchar_t> buffer(slots * slotWidth + 1, kUntouched);

        const int written = DivideStringByPixel(buffer.data(), rows, rowWidth, source.c_str(), width, prefix, L';');
        SCOPED_TRACE(testing::Message() << "round " << round << " rows " << rows << " width " << rowWidth << "/"
                                        << width);
        ASSERT_GE(written, 0);
        ASSERT_LE(written, rows > 0 ? rows : 0);
        for (int row = 0; row < written; ++row) {
            const wchar_t* start = buffer.data() + static_cast<std::size_t>(row) * slotWidth;
            std::size_t length = 0;
            while (length < slotWidth && start[length] != L'\0')
                ++length;
            ASSERT_LT(length, slotWidth) << "row " << row << " is not terminated";
            ASSERT_GT(length, 0u);
            EXPECT_LT(static_cast<int>(length) * vaar::test::FixedWidthText::kCharacterWidth, width - 5);
            for (std::size_t index = 0; index < length; ++index)
                ASSERT_NE(start[index], L';');
        }
        for (std::size_t index = static_cast<std::size_t>(written) * slotWidth; index < buffer.size(); ++index)
            ASSERT_EQ(buffer[index], kUntouched) << "at " << index;
    }
}

struct ReduceCase {
    const char* name;
    const wchar_t* text;  // null: no text
    int size;
    int pixelWidth;
    int expectedResult;
    const wchar_t* expected;
};

// Characters are 10 units wide; a cut text keeps the longest start no wider
// than the width less 6.
const ReduceCase kReduceCases[] = {
    {"TextAsWideAsTheWidthIsCopied", L"abcd", 32, 40, 0, L"abcd"},
    {"WiderTextIsCutSixUnitsShortAndGetsDots", L"abcdefghij", 32, 50, 1, L"abcd..."},
    {"CutKeepsWhatFitsExactly", L"abcdefghij", 32, 46, 1, L"abcd..."},
    {"CutDropsWhatOverhangsByOne", L"abcdefghij", 32, 45, 1, L"abc..."},
    {"CopyIsLimitedToTheBuffer", L"abcdef", 4, 1000, 0, L"abc"},
    {"CutLeavesRoomForTheDots", L"abcdefghij", 6, 50, 1, L"ab..."},
    {"TinyBufferKeepsWhatDotsFit", L"abcdefghij", 3, 50, 1, L".."},
    {"WidthBelowTheMarginKeepsOnlyDots", L"abcdefghij", 32, 5, 1, L"..."},
    {"NullTextIsEmpty", nullptr, 32, 50, 0, L""},
    {"EmptyTextIsEmpty", L"", 32, 50, 0, L""},
};

class ReduceStringByPixelTest : public testing::TestWithParam<ReduceCase> {
protected:
    vaar::test::ScopedFixedWidthText m_text;
};

TEST_P(ReduceStringByPixelTest, FitsTheLabel)
{
    const ReduceCase& c = GetParam();
    std::vector<wchar_t> buffer(static_cast<std::size_t>(c.size) + 1, kUntouched);
    EXPECT_EQ(ReduceStringByPixel(buffer.data(), c.size, c.text, c.pixelWidth), c.expectedResult);
    EXPECT_EQ(std::wstring(buffer.data()), c.expected);
    EXPECT_EQ(buffer.back(), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReduceStringByPixelTest, testing::ValuesIn(kReduceCases),
                         [](const testing::TestParamInfo<ReduceCase>& test) { return test.param.name; });

TEST(ReduceStringByPixelArgumentsTest, NoBufferOrNoRoomWritesNothing)
{
    vaar::test::ScopedFixedWidthText text;
    wchar_t buffer[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(ReduceStringByPixel(nullptr, 4, L"abcdef", 10), 0);
    EXPECT_EQ(ReduceStringByPixel(buffer, 0, L"abcdef", 10), 0);
    EXPECT_EQ(ReduceStringByPixel(buffer, -3, L"abcdef", 10), 0);
    EXPECT_EQ(buffer[0], kUntouched);
}

}  // namespace
