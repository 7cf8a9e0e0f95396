#include "Text/LegacyText/CutStr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FixedWidthText.h"

namespace {

constexpr wchar_t kUntouched = L'#';

struct Case {
    const char* name;
    const wchar_t* text;
    int maxWidth;
    int maxLines;
    int stride;
    int indent;
    std::vector<std::wstring> expected;
};

// Characters are 10 units wide: a line of n characters fits a width W when
// 10 n (+ indent on the first line) < W - 5 and n < stride - 1.
const Case kCases[] = {
    {"TextThatFitsIsCopiedWhole", L"abc def", 100, 4, 16, 0, {L"abc def"}},
    {"NoLinesAllowedWritesNothing", L"abc", 100, 0, 16, 0, {}},
    {"NegativeLineCountWritesNothing", L"abc", 100, -1, 16, 0, {}},
    {"EmptyTextWritesNothing", L"", 100, 4, 16, 0, {}},
    {"NegativeIndentWritesNothing", L"abc", 100, 4, 16, -1, {}},
    {"SecondWordKeepsTheBlankItWasCutAt", L"hello world", 70, 4, 16, 0, {L"hello", L" world"}},
    {"LongWordBreaksBetweenCharacters", L"abcdefghij", 45, 10, 16, 0, {L"abc", L"def", L"ghi", L"j"}},
    {"LineWhoseOnlyBlankLeadsStopsTheCutting", L"ab cdefgh", 45, 10, 16, 0, {L"ab"}},
    {"IndentNarrowsOnlyTheFirstLine", L"abcd", 50, 4, 16, 20, {L"ab", L"cd"}},
    {"WidthIsExclusiveOfTheMargin", L"abcd", 45, 4, 16, 0, {L"abc", L"d"}},
    {"StrideLimitsTheCharactersPerLine", L"abcdef", 1000, 10, 4, 0, {L"ab", L"cd", L"ef"}},
    {"LineCountLimitsTheOutput", L"abcdefghij", 45, 2, 16, 0, {L"abc", L"def"}},
    {"CutsBeforeTheLastBlankThatFits", L"ab cd ef gh", 90, 4, 16, 0, {L"ab cd ef", L" gh"}},
    {"StrideOfOneFitsNothing", L"abc", 1000, 4, 1, 0, {}},
    {"WidthTooSmallForOneCharacter", L"abc", 15, 4, 16, 0, {}},
};

class CutStrTest : public testing::TestWithParam<Case> {
protected:
    vaar::test::ScopedFixedWidthText m_text;
};

TEST_P(CutStrTest, WritesTheExpectedLines)
{
    const Case& c = GetParam();
    const int slots = c.maxLines > 0 ? c.maxLines : 1;
    std::vector<wchar_t> buffer(static_cast<std::size_t>(slots * c.stride) + 1, kUntouched);
    const int written = CutStr(c.text, buffer.data(), c.maxWidth, c.maxLines, c.stride, c.indent);
    ASSERT_EQ(written, static_cast<int>(c.expected.size()));
    for (int line = 0; line < written; ++line)
        EXPECT_EQ(std::wstring(buffer.data() + line * c.stride), c.expected[static_cast<std::size_t>(line)])
            << "line " << line;
    // Nothing is written past the slots of the lines written.
    for (std::size_t index = static_cast<std::size_t>(written) * c.stride; index < buffer.size(); ++index)
        ASSERT_EQ(buffer[index], kUntouched) << "at " << index;
}

INSTANTIATE_TEST_SUITE_P(Cases, CutStrTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& test) { return test.param.name; });

TEST(CutStrArgumentsTest, NullTextOrBufferWritesNothing)
{
    vaar::test::ScopedFixedWidthText text;
    wchar_t buffer[32] = {kUntouched};
    EXPECT_EQ(CutStr(nullptr, buffer, 100, 2, 16, 0), 0);
    EXPECT_EQ(buffer[0], kUntouched);
    EXPECT_EQ(CutStr(L"abc", nullptr, 100, 2, 16, 0), 0);
    EXPECT_TRUE(text.measured.empty());
}

TEST(CutStrArgumentsTest, WithoutAnImplementationNothingIsMeasuredAsWide)
{
    CUIRenderText::GetInstance().Release();
    wchar_t buffer[32] = {};
    // Every candidate measures {0, 0}, so the whole text fits on one line.
    EXPECT_EQ(CutStr(L"abc def", buffer, 10, 2, 16, 0), 1);
    EXPECT_EQ(std::wstring(buffer), L"abc def");
}

TEST(CutStrArgumentsTest, ALongBlanklessWordIsMeasuredOnlyInLengthsThatFitTheSlot)
{
    vaar::test::ScopedFixedWidthText text;
    const std::wstring word(5000, L'x');
    std::vector<wchar_t> buffer(4 * 8, L'\0');
    EXPECT_EQ(CutStr(word.c_str(), buffer.data(), 1000, 4, 8, 0), 4);
    for (const std::wstring& measured : text.measured)
        ASSERT_LT(measured.size(), 7u);
    EXPECT_EQ(std::wstring(buffer.data() + 3 * 8), L"xxxxxx");
}

TEST(CutText3Test, IsCutStrWithAnIgnoredArgument)
{
    vaar::test::ScopedFixedWidthText text;
    wchar_t first[2][16] = {};
    wchar_t second[2][16] = {};
    EXPECT_EQ(CutText3(L"ab cd ef", &first[0][0], 60, 2, 16, 0, 0), CutStr(L"ab cd ef", &second[0][0], 60, 2, 16, 0));
    EXPECT_EQ(std::wstring(first[0]), std::wstring(second[0]));
    EXPECT_EQ(std::wstring(first[1]), std::wstring(second[1]));
}

struct Cut4Case {
    const char* name;
    const wchar_t* text;
    int maxHead;
    const wchar_t* head;
    const wchar_t* tail;
};

class CutText4Test : public ::testing::TestWithParam<Cut4Case> {};

TEST_P(CutText4Test, SplitsAtAnEvenCount)
{
    const Cut4Case& c = GetParam();
    wchar_t head[64] = {L'?', 0};
    wchar_t tail[64] = {L'?', 0};
    CutText4(c.text, head, tail, c.maxHead);
    EXPECT_EQ(std::wstring(head), c.head);
    EXPECT_EQ(std::wstring(tail), c.tail);
}

INSTANTIATE_TEST_SUITE_P(Texts, CutText4Test,
                         ::testing::Values(Cut4Case{"ShortTextWhole", L"abcde", 32, L"abcde", L""},
                                           Cut4Case{"OddLimitRoundsDown", L"abcde", 3, L"ab", L"cde"},
                                           Cut4Case{"EvenLimit", L"abcdef", 4, L"abcd", L"ef"},
                                           Cut4Case{"LimitBelowTwo", L"abc", 1, L"", L"abc"},
                                           Cut4Case{"NegativeLimit", L"abc", -8, L"", L"abc"},
                                           Cut4Case{"EmptyTextLeavesBoth", L"", 4, L"?", L"?"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(CutText4ArgumentsTest, NullTextOrNoTailAreHandled)
{
    wchar_t head[8] = {L'?', 0};
    CutText4(nullptr, head, nullptr, 4);
    EXPECT_EQ(std::wstring(head), L"?");
    CutText4(L"abcdef", head, nullptr, 2);
    EXPECT_EQ(std::wstring(head), L"ab");
}

}  // namespace
