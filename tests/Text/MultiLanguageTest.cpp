#include "Text/MultiLanguage.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(MultiLanguageTest, LanguageFromCode)
{
    EXPECT_EQ(CMultiLanguage(L"eng").GetLanguage(), 0);
    EXPECT_EQ(CMultiLanguage(L"Por").GetLanguage(), 1);
    EXPECT_EQ(CMultiLanguage(L"SPN").GetLanguage(), 2);
    EXPECT_EQ(CMultiLanguage(L"KOR").GetLanguage(), 0);
    CMultiLanguage kept(L"POR");
    EXPECT_EQ(CMultiLanguage::ms_Singleton, &kept);
}

TEST(MultiLanguageTest, ConvertFromUtf8OfAFixedField)
{
    // A 10-byte name field: zero bytes inside are converted too.
    const char field[10] = {'H', 'e', 'r', 'o', 0, 0, 0, 0, 0, 0};
    wchar_t out[11] = {};
    EXPECT_EQ(CMultiLanguage::ConvertFromUtf8(out, field, 10), 10);
    EXPECT_STREQ(out, L"Hero");
    wchar_t terminated[8];
    EXPECT_EQ(CMultiLanguage::ConvertFromUtf8(terminated, "\xC3\xA9t\xC3\xA9", -1), 4);  // terminator counted
    EXPECT_STREQ(terminated, L"\u00E9t\u00E9");
    wchar_t shorter[8] = {L'#', L'#', L'#', L'#', L'#', L'#', L'#', L'#'};
    EXPECT_EQ(CMultiLanguage::ConvertFromUtf8(shorter, "\xC3\xA9\xC3\xA9", 4), 2);
    EXPECT_EQ(shorter[2], 0) << "terminated when fewer characters than bytes";
    EXPECT_EQ(CMultiLanguage::ConvertFromUtf8(nullptr, "a", -1), 0);
    EXPECT_EQ(CMultiLanguage::ConvertFromUtf8(shorter, "a", 0), 0);
    EXPECT_EQ(shorter[0], 0);
}

TEST(MultiLanguageTest, ConvertToUtf8CutsToTheGivenSize)
{
    char out[4];
    EXPECT_EQ(CMultiLanguage::ConvertToUtf8(out, L"ab", 4), 2);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(CMultiLanguage::ConvertToUtf8(out, L"\u00E9\u00E9", 4), 3);  // cut inside a character
    EXPECT_EQ(std::strlen(out), 3u);
    char roomy[16];
    EXPECT_EQ(CMultiLanguage::ConvertToUtf8(roomy, L"\u20AC", 0), 3);
    EXPECT_STREQ(roomy, "\xE2\x82\xAC");
    EXPECT_EQ(CMultiLanguage::ConvertToUtf8(roomy, nullptr, 4), 0);
}

TEST(MultiLanguageTest, FullToHalfWidth)
{
    EXPECT_EQ(CMultiLanguage::ConvertFulltoHalfWidthChar(0xFF21), L'A');
    EXPECT_EQ(CMultiLanguage::ConvertFulltoHalfWidthChar(0xFF01), L'!');
    EXPECT_EQ(CMultiLanguage::ConvertFulltoHalfWidthChar(0x3000), L' ');
    EXPECT_EQ(CMultiLanguage::ConvertFulltoHalfWidthChar(0xFF5B), static_cast<wchar_t>(0xFF5B));
    EXPECT_EQ(CMultiLanguage::ConvertFulltoHalfWidthChar(L'a'), L'a');
}

}  // namespace
