#include "Core/Platform/WideFormat.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using Core::Platform::FormatWide;

TEST(WideFormatTest, TextConversionsFollowTheLegacyMeaning)
{
    EXPECT_EQ(FormatWide(100, L"> Try to Login \"%ls\"\r\n", L"hero"), L"> Try to Login \"hero\"\r\n");
    EXPECT_EQ(FormatWide(100, L"%s|%hs|%S|%ws", L"wide", "narrow", "upper", L"w"), L"wide|narrow|upper|w");
    EXPECT_EQ(FormatWide(100, L"[%hs]", "\xc3\xa9t\xc3\xa9"), L"[\u00e9t\u00e9]");
    EXPECT_EQ(FormatWide(100, L"%c%hc%C", L'\u00e9', 'a', 'b'), L"\u00e9ab");
    EXPECT_EQ(FormatWide(100, L"%-6ls|%6hs|%.2ls", L"ab", "cd", L"xyz"), L"ab    |    cd|xy");
    EXPECT_EQ(FormatWide(100, L"%ls %hs", static_cast<const wchar_t*>(nullptr), static_cast<const char*>(nullptr)),
              L"(null) (null)");
}

TEST(WideFormatTest, NumbersFollowTheUsualConversions)
{
    EXPECT_EQ(FormatWide(100, L"%d %i %u", -5, 7, 4000000000u), L"-5 7 4000000000");
    EXPECT_EQ(FormatWide(100, L"%llu %I64d %lld", 18446744073709551615ull, -9000000000ll, 1ll),
              L"18446744073709551615 -9000000000 1");
    EXPECT_EQ(FormatWide(100, L"%4d/%02d/%02d %02d:%02d", 2026, 1, 2, 3, 4), L"2026/01/02 03:04");
    EXPECT_EQ(FormatWide(100, L"%x %X %#o %5.1f %e", 255, 255, 8, 3.14159, 1.5), L"ff FF 010   3.1 1.500000e+00");
    EXPECT_EQ(FormatWide(100, L"%*d|%-*d|%.*f", 4, 7, 3, 8, 2, 1.0), L"   7|8  |1.00");
    EXPECT_EQ(FormatWide(100, L"%hd %hhu %zu", 70000, 300, static_cast<size_t>(12)), L"4464 44 12");
    EXPECT_EQ(FormatWide(100, L"100%% done"), L"100% done");
}

TEST(WideFormatTest, CutsAtTheLimit)
{
    EXPECT_EQ(FormatWide(5, L"%ls", L"abcdefgh"), L"abcde");
    EXPECT_EQ(FormatWide(5, L"abc%d", 123456), L"abc12");
    EXPECT_EQ(FormatWide(0, L"abc"), L"");
}

TEST(WideFormatTest, PercentNWritesNothingAndUnknownConversionsStay)
{
    int written = 42;
    EXPECT_EQ(FormatWide(100, L"ab%ncd", &written), L"abcd");
    EXPECT_EQ(written, 42);
    EXPECT_EQ(FormatWide(100, L"50%q"), L"50%q");
    EXPECT_EQ(FormatWide(100, L"end%"), L"end%");
}

TEST(WideFormatTest, NullFormatGivesNothing)
{
    EXPECT_EQ(FormatWide(100, nullptr), L"");
}

}  // namespace
