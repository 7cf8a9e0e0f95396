#include "Text/Utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::wstring expected;
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, ReplacesMalformedSequencesAndGoesOn)
{
    EXPECT_EQ(Text::Unicode::DecodeUtf8(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    ::testing::Values(DecodeCase{"Ascii", "abc", L"abc"},
                      DecodeCase{"AllWidths", "\x41\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"A\u00E9\u20AC\U0001F600"},
                      DecodeCase{"EmbeddedZero", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
                      DecodeCase{"StrayContinuation", "a\x80" "b", L"a\uFFFDb"},
                      DecodeCase{"InvalidLead", "\xF8\x88", L"\uFFFD\uFFFD"},
                      DecodeCase{"CutShortAtTheEnd", "a\xE2\x82", L"a\uFFFD\uFFFD"},
                      DecodeCase{"BadContinuationResumesThere", "\xE2" "A", L"\uFFFDA"},
                      DecodeCase{"OverlongIsOneReplacement", "\xC0\x80" "x", L"\uFFFDx"},
                      DecodeCase{"SurrogateIsOneReplacement", "\xED\xA0\x80" "x", L"\uFFFDx"},
                      DecodeCase{"AboveMaximumIsOneReplacement", "\xF4\x90\x80\x80" "x", L"\uFFFDx"}),
    [](const ::testing::TestParamInfo<DecodeCase>& test) { return test.param.name; });

TEST(Utf8Test, TwoEncodersTreatBadValuesDifferently)
{
    const wchar_t text[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
    std::string strict = "left over";
    vaar_wchar_to_utf8(text, strict);
    EXPECT_EQ(strict, "");
    EXPECT_EQ(StringUtils::WideToNarrow(text), "");
    EXPECT_EQ(Core::Text::ToUtf8(text), "a\xEF\xBF\xBD" "b");
    const wchar_t high[] = {L'a', static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(Core::Text::ToUtf8(high), "a\xEF\xBF\xBD");
    EXPECT_EQ(Core::Text::ToUtf8(nullptr), "");
    vaar_wchar_to_utf8(nullptr, strict);
    EXPECT_EQ(strict, "");
    vaar_wchar_to_utf8(L"\u00E9\U0001F600", strict);
    EXPECT_EQ(strict, "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(Utf8Test, FromUtf8StopsAtTheFirstZeroByte)
{
    EXPECT_EQ(Core::Text::FromUtf8(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(Core::Text::FromUtf8(""), L"");
    EXPECT_EQ(Core::Text::FromUtf8("\xC3\xA9\xFF"), L"\u00E9\uFFFD");
}

TEST(Utf8Test, WideToChar16)
{
    EXPECT_EQ(vaar_wchar_to_char16(nullptr), u"");
    EXPECT_EQ(vaar_wchar_to_char16(L"\U0001F600"), (std::u16string{0xD83D, 0xDE00}));
    const wchar_t lone[] = {static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0x110000), L'x', 0};
    EXPECT_EQ(vaar_wchar_to_char16(lone), (std::u16string{0xDC00, u'x'}));
    const std::wstring longText(5000, L'k');
    EXPECT_EQ(vaar_wchar_to_char16(longText.c_str()), std::u16string(4096, u'k'));
}

struct CutCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string expected;
    bool cut;
};

class CutToUtf16LengthTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToUtf16LengthTest, CutsBeforeTheUnitThatPassesTheLimit)
{
    std::string text = GetParam().text;
    EXPECT_EQ(Core::Text::CutToUtf16Length(text, GetParam().limit), GetParam().cut);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CutToUtf16LengthTest,
    ::testing::Values(CutCase{"FourByteCharacterOverLimitOne", "\xF0\x9F\x98\x80", 1, "", true},
                      CutCase{"FourByteCharacterFitsTwo", "\xF0\x9F\x98\x80", 2, "\xF0\x9F\x98\x80", false},
                      CutCase{"ThreeByteCountsOne", "\xE2\x82\xAC\xE2\x82\xAC" "a", 2, "\xE2\x82\xAC\xE2\x82\xAC", true},
                      CutCase{"Empty", "", 0, "", false}, CutCase{"ExactFit", "abc", 3, "abc", false}),
    [](const ::testing::TestParamInfo<CutCase>& test) { return test.param.name; });

TEST(Utf8Test, IsValidUtf8)
{
    for (const char* good : {"", "abc", "\xC3\xA9", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(Core::Text::IsValidUtf8(good)) << good;
    for (const char* bad : {"\x80", "\xC3", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8",
                            "\xC3\x41"})
        EXPECT_FALSE(Core::Text::IsValidUtf8(bad)) << bad;
}

}  // namespace
