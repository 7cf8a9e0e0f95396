#include "Scenes/Login/LoginOverlaySync.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Scenes::LoginOverlay {
namespace {

struct Utf8Case {
    const char* name;
    std::wstring text;
    std::string want;
};

class WideToUtf8OrEmptyTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(WideToUtf8OrEmptyTest, Converts)
{
    EXPECT_EQ(WideToUtf8OrEmpty(GetParam().text), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideToUtf8OrEmptyTest,
    ::testing::Values(Utf8Case{"Ascii", L"Ver 1.2", "Ver 1.2"},
                      Utf8Case{"TwoBytes", std::wstring(1, static_cast<wchar_t>(0xE9)), "\xC3\xA9"},
                      Utf8Case{"ThreeBytes", std::wstring(1, static_cast<wchar_t>(0x20AC)), "\xE2\x82\xAC"},
                      Utf8Case{"FourBytes", std::wstring(1, static_cast<wchar_t>(0x1F600)), "\xF0\x9F\x98\x80"},
                      Utf8Case{"SurrogateEmptiesAll", std::wstring(L"ab") + static_cast<wchar_t>(0xD800), ""},
                      Utf8Case{"AboveUnicodeEmptiesAll", std::wstring(1, static_cast<wchar_t>(0x110000)), ""}),
    [](const ::testing::TestParamInfo<Utf8Case>& testCase) { return std::string(testCase.param.name); });

TEST(LoginOverlaySyncTest, SameTextTwiceChangesNothing)
{
    std::string field;
    std::wstring cache;
    EXPECT_TRUE(SyncTextField(field, cache, L"Ver 1.0"));
    EXPECT_EQ(field, "Ver 1.0");
    EXPECT_FALSE(SyncTextField(field, cache, L"Ver 1.0"));
    EXPECT_TRUE(SyncTextField(field, cache, L"Ver 1.1"));
    EXPECT_EQ(field, "Ver 1.1");
}

TEST(LoginOverlaySyncTest, SurrogateEmptiesTheFieldAndIsRetried)
{
    std::string field;
    std::wstring cache;
    ASSERT_TRUE(SyncTextField(field, cache, L"Ver 1.0"));
    const std::wstring bad = std::wstring(L"Ver ") + static_cast<wchar_t>(0xD800);
    EXPECT_TRUE(SyncTextField(field, cache, bad));
    EXPECT_TRUE(field.empty());
    // Still empty: converted again, but nothing changed to mark.
    EXPECT_FALSE(SyncTextField(field, cache, bad));
    EXPECT_EQ(cache, bad);
}

TEST(LoginOverlaySyncTest, FloatsChangeOnlyWhenDifferent)
{
    float field = 1.0f;
    EXPECT_FALSE(SyncFloatField(field, 1.0f));
    EXPECT_TRUE(SyncFloatField(field, 2.0f));
    EXPECT_FLOAT_EQ(field, 2.0f);
    EXPECT_TRUE(SyncFloatField(field, NAN));
    EXPECT_TRUE(SyncFloatField(field, NAN));  // NaN never equals
}

}  // namespace
}  // namespace Scenes::LoginOverlay
