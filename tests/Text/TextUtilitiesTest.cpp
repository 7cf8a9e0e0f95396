#include "Text/TextUtilities.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUtilitiesTest, AsciiRules)
{
    EXPECT_EQ(Core::Text::TrimAsciiWhitespace(" \t\r\nab c\v\f "), "ab c");
    EXPECT_EQ(Core::Text::TrimAsciiWhitespace("   "), "");
    EXPECT_TRUE(Core::Text::EqualsIgnoringAsciiCase("Vaar", "vAAR"));
    EXPECT_FALSE(Core::Text::EqualsIgnoringAsciiCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_FALSE(Core::Text::EqualsIgnoringAsciiCase("ab", "abc"));
    EXPECT_EQ(Core::Text::ToLowerAscii("AbC\xC3\x89"), "abc\xC3\x89");
    EXPECT_EQ(Core::Text::TrimWhitespace(L"  x y \n"), L"x y");
}

struct NumberCase {
    const char* name;
    const wchar_t* text;
    std::optional<int> integer;
    std::optional<double> real;
};

class NumberParsingTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberParsingTest, ParsesTheWholeTrimmedText)
{
    EXPECT_EQ(Core::Text::TryParseInt(GetParam().text), GetParam().integer);
    EXPECT_EQ(Core::Text::TryParseDouble(GetParam().text), GetParam().real);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberParsingTest,
    ::testing::Values(NumberCase{"SpacesAround", L"  42 ", 42, 42.0}, NumberCase{"Negative", L"-7", -7, -7.0},
                      NumberCase{"TrailingLetter", L"42a", std::nullopt, std::nullopt},
                      NumberCase{"Empty", L"", std::nullopt, std::nullopt},
                      NumberCase{"Blank", L"   ", std::nullopt, std::nullopt},
                      NumberCase{"AboveInt32", L"3000000000", std::nullopt, 3000000000.0},
                      NumberCase{"Int32Minimum", L"-2147483648", -2147483647 - 1, -2147483648.0},
                      NumberCase{"DecimalPoint", L"1.5", std::nullopt, 1.5},
                      NumberCase{"OutOfDoubleRange", L"1e999", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<NumberCase>& test) { return test.param.name; });

TEST(TextUtilitiesTest, CopyWideStringCutsAndTerminates)
{
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_FALSE(Core::Text::CopyWideString(buffer, 4, L"abcdef"));
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_TRUE(Core::Text::CopyWideString(buffer, 4, L"ab"));
    EXPECT_STREQ(buffer, L"ab");
    EXPECT_FALSE(Core::Text::CopyWideString(buffer, 4, nullptr));
    EXPECT_STREQ(buffer, L"");
    EXPECT_FALSE(Core::Text::CopyWideString(nullptr, 4, L"a"));
    EXPECT_FALSE(Core::Text::CopyWideString(buffer, 0, L"a"));
}

TEST(TextUtilitiesTest, AppendWideStringRespectsCapacity)
{
    wchar_t buffer[6] = L"ab";
    EXPECT_TRUE(Core::Text::AppendWideString(buffer, 6, L"cd"));
    EXPECT_STREQ(buffer, L"abcd");
    EXPECT_FALSE(Core::Text::AppendWideString(buffer, 6, L"ef"));
    EXPECT_STREQ(buffer, L"abcde");
    EXPECT_TRUE(Core::Text::AppendWideString(buffer, 6, nullptr));
    wchar_t full[3] = {L'x', L'y', L'z'};
    EXPECT_FALSE(Core::Text::AppendWideString(full, 3, L"q"));
    EXPECT_EQ(full[2], 0);
    wchar_t fullAgain[3] = {L'x', L'y', L'z'};
    EXPECT_TRUE(Core::Text::AppendWideString(fullAgain, 3, L""));
    EXPECT_EQ(fullAgain[2], 0);
}

}  // namespace
