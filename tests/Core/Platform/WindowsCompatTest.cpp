#include "Core/Platform/WindowsCompat.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Time/Ticks.h"

namespace {

std::wstring Codes(const std::wstring& text)
{
    std::wstring out;
    for (wchar_t c : text)
        out += std::to_wstring(static_cast<unsigned>(c)) + L" ";
    return out;
}

struct DecodeCase {
    const char* name;
    std::string input;
    std::wstring expected;
};

class Utf8ToWideTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8ToWideTest, ReplacesMalformedInputAsTheLegacyCallersExpect)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Codes(Core::Platform::Utf8ToWide(c.input)), Codes(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8ToWideTest,
    ::testing::Values(
        DecodeCase{"Ascii", "Zodoraze", L"Zodoraze"},
        DecodeCase{"TwoThreeFourBytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", L"\u00e9\u20ac\U0001F600"},
        DecodeCase{"StrayContinuation", "a\x80" "b", L"a\uFFFDb"},
        DecodeCase{"InvalidLead", "\xff\xfe", L"\uFFFD\uFFFD"},
        DecodeCase{"TruncatedAtEnd", "a\xe2\x82", L"a\uFFFD\uFFFD"},
        DecodeCase{"BadContinuationResumesAtNextByte", "\xe2" "A\x82", L"\uFFFDA\uFFFD"},
        DecodeCase{"OverlongIsOneReplacement", "\xc0\xaf" "x", L"\uFFFDx"},
        DecodeCase{"OverlongThreeBytes", "\xe0\x80\xaf", L"\uFFFD"},
        DecodeCase{"SurrogateIsOneReplacement", "\xed\xa0\x80", L"\uFFFD"},
        DecodeCase{"AboveUnicodeIsOneReplacement", "\xf4\x90\x80\x80", L"\uFFFD"},
        DecodeCase{"EmbeddedZeroKept", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WideToUtf8Test, ReplacesSurrogatesAndOutOfRange)
{
    const std::wstring text = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'\u00e9'};
    EXPECT_EQ(Core::Platform::WideToUtf8(text), "a\xef\xbf\xbd\xef\xbf\xbd\xc3\xa9");
}

TEST(MultiByteToWideCharTest, LengthRules)
{
    wchar_t buffer[8];
    // -1 converts through the terminator and counts it.
    EXPECT_EQ(MultiByteToWideChar(65001, 0, "ab", -1, nullptr, 0), 3);
    EXPECT_EQ(MultiByteToWideChar(65001, 0, "ab", -1, buffer, 8), 3);
    EXPECT_EQ(std::wstring(buffer), L"ab");
    // An explicit length converts embedded zeros and adds no terminator.
    EXPECT_EQ(MultiByteToWideChar(0, 0, "a\0b", 3, buffer, 8), 3);
    EXPECT_EQ(buffer[1], L'\0');
    EXPECT_EQ(buffer[2], L'b');
    EXPECT_EQ(MultiByteToWideChar(0, 0, "ab", 0, buffer, 8), 0);
    EXPECT_EQ(MultiByteToWideChar(0, 0, nullptr, -1, buffer, 8), 0);
    EXPECT_EQ(MultiByteToWideChar(0, 0, "ab", -1, nullptr, 8), 0);
    // Too small: nothing counted as written.
    EXPECT_EQ(MultiByteToWideChar(0, 0, "abcdef", -1, buffer, 3), 0);
    // A malformed byte still counts as one character.
    EXPECT_EQ(MultiByteToWideChar(0, 0, "\xff", 1, buffer, 8), 1);
    EXPECT_EQ(buffer[0], static_cast<wchar_t>(0xFFFD));
}

TEST(WideCharToMultiByteTest, LengthRules)
{
    char buffer[16];
    EXPECT_EQ(WideCharToMultiByte(65001, 0, L"\u00e9a", -1, nullptr, 0, nullptr, nullptr), 4);
    EXPECT_EQ(WideCharToMultiByte(65001, 0, L"\u00e9a", -1, buffer, 16, nullptr, nullptr), 4);
    EXPECT_STREQ(buffer, "\xc3\xa9" "a");
    EXPECT_EQ(WideCharToMultiByte(0, 0, L"ab", 0, buffer, 16, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(0, 0, nullptr, -1, buffer, 16, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(0, 0, L"ab", -1, nullptr, 4, nullptr, nullptr), 0);
    // The next character does not fit: 0, the bytes before it stay.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(WideCharToMultiByte(0, 0, L"a\u20ac", 2, buffer, 3, nullptr, nullptr), 0);
    EXPECT_EQ(buffer[0], 'a');
    const wchar_t surrogate[] = {static_cast<wchar_t>(0xDC00), 0};
    EXPECT_EQ(WideCharToMultiByte(0, 0, surrogate, 1, buffer, 16, nullptr, nullptr), 3);
    EXPECT_EQ(std::string(buffer, 3), "\xef\xbf\xbd");
}

TEST(GetTickCountTest, SharesTheProcessEpoch)
{
    const auto before = static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
    const std::uint32_t tick = GetTickCount();
    const auto after = static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
    EXPECT_LE(before, tick);
    EXPECT_LE(tick, after);
}

TEST(WindowHandleTest, NoWindowNoHandle)
{
    EXPECT_EQ(g_hWnd, nullptr);
    EXPECT_TRUE(SetCursorPos(10, 10));
}

}  // namespace

namespace {

TEST(SwprintfSTest, FormatsWhatFitsAndEmptiesOnOverflow)
{
    wchar_t buffer[32];
    EXPECT_EQ(swprintf_s(buffer, L"%d", -2147483647 - 1), 11);
    EXPECT_EQ(std::wstring(buffer), L"-2147483648");

    // 31 characters fit beside the terminator; 32 do not.
    const std::wstring thirtyOne(31, L'x');
    EXPECT_EQ(swprintf_s(buffer, L"%ls", thirtyOne.c_str()), 31);
    const std::wstring thirtyTwo(32, L'y');
    EXPECT_EQ(swprintf_s(buffer, L"%ls", thirtyTwo.c_str()), -1);
    EXPECT_EQ(buffer[0], L'\0');

    buffer[0] = L'k';
    EXPECT_EQ(swprintf_s(buffer, nullptr), -1);
    EXPECT_EQ(buffer[0], L'k');
}

}  // namespace
