#include "UI/Siege/BossDamageRanking.h"

#include <string>

#include <gtest/gtest.h>

#include "Network/Packets/BossDamageRanking.h"

namespace {

namespace R = UI::Combat::BossDamageRanking;

struct AbbreviateCase {
    const char* name;
    std::uint32_t damage;
    char separator;
    const char* text;
};

class AbbreviateDamageTest : public ::testing::TestWithParam<AbbreviateCase> {};

TEST_P(AbbreviateDamageTest, ShortensLargeNumbers)
{
    EXPECT_EQ(R::AbbreviateDamage(GetParam().damage, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbbreviateDamageTest,
    ::testing::Values(AbbreviateCase{"Plain", 999, '.', "999"}, AbbreviateCase{"Zero", 0, '.', "0"},
                      AbbreviateCase{"OneDecimal", 1234, '.', "1.2K"}, AbbreviateCase{"DigitZeroDropped", 1050, '.', "1K"},
                      AbbreviateCase{"TwoDigitsWhole", 12345, '.', "12K"}, AbbreviateCase{"Million", 1000000, '.', "1M"},
                      AbbreviateCase{"Billion", 2500000000u, '.', "2.5B"},
                      AbbreviateCase{"CommaLocale", 1234, ',', "1,2K"},
                      AbbreviateCase{"Largest", 4294967295u, '.', "4.2B"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct OrdinalCase {
    const char* name;
    int place;
    const char* locale;
    const char* text;
};

class OrdinalTest : public ::testing::TestWithParam<OrdinalCase> {};

TEST_P(OrdinalTest, FollowsTheLocale)
{
    EXPECT_EQ(R::Ordinal(GetParam().place, GetParam().locale), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdinalTest,
                         ::testing::Values(OrdinalCase{"First", 1, "en", "1st"}, OrdinalCase{"Seventh", 7, "en", "7th"},
                                           OrdinalCase{"Eleventh", 11, "en", "11th"},
                                           OrdinalCase{"Twelfth", 12, "en", "12th"},
                                           OrdinalCase{"Thirteenth", 13, "en", "13th"},
                                           OrdinalCase{"TwentySecond", 22, "en", "22nd"},
                                           OrdinalCase{"TwentyThird", 23, "en", "23rd"},
                                           OrdinalCase{"HundredEleventh", 111, "en", "111th"},
                                           OrdinalCase{"Spanish", 7, "es", "7\xC2\xBA"},
                                           OrdinalCase{"Portuguese", 7, "pt", "7\xC2\xBA"},
                                           OrdinalCase{"German", 7, "de", "7."}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SharePercent, RoundsPermilleHalfUp)
{
    EXPECT_EQ(R::SharePercent(1, 3, '.'), "33.3%");
    EXPECT_EQ(R::SharePercent(1, 3, ','), "33,3%");
    EXPECT_EQ(R::SharePercent(1, 2, '.'), "50%");
    EXPECT_EQ(R::SharePercent(2, 3, '.'), "66.7%");
    EXPECT_EQ(R::SharePercent(5, 0, '.'), "0%");
    EXPECT_EQ(R::SharePercent(4294967295u, 4294967295u, '.'), "100%");
}

TEST(DecimalSeparatorFor, PointOrCommaByLocale)
{
    for (const char* locale : {"en", "ja", "zh-CN", "zh-TW", "tl"})
        EXPECT_EQ(R::DecimalSeparatorFor(locale), '.') << locale;
    for (const char* locale : {"de", "es", "id", "pl", "pt", "ru", "uk"})
        EXPECT_EQ(R::DecimalSeparatorFor(locale), ',') << locale;
}

Network::BossDamageRanking::Ranking Sample(std::uint8_t ownPlace, std::uint64_t count)
{
    Network::BossDamageRanking::Ranking r;
    r.bossIndex = 12;
    r.count = count;
    r.entries = {{{"Lena", 3000}, {"Zud", 1500}, {"Vovevo", 0}}};
    r.totalDamage = 9000;
    r.ownPlace = ownPlace;
    r.ownDamage = 3000;
    return r;
}

TEST(BuildView, MarksTheViewerRowOrAddsTheOwnPlaceLine)
{
    const R::View inRows = R::BuildView(Sample(2, 3), "en");
    ASSERT_EQ(inRows.rowCount, 3);
    EXPECT_TRUE(inRows.rows[1].viewer);
    EXPECT_FALSE(inRows.viewerLine);
    EXPECT_EQ(inRows.viewerOrdinal, "");
    EXPECT_FLOAT_EQ(inRows.rows[1].width, 0.5f);
    EXPECT_EQ(inRows.rows[0].damage, "3K");

    const R::View outside = R::BuildView(Sample(7, 2), "de");
    EXPECT_EQ(outside.rowCount, 2);
    EXPECT_TRUE(outside.viewerLine);
    EXPECT_EQ(outside.viewerOrdinal, "7.");
    EXPECT_EQ(outside.viewerShare, "33,3%");

    const R::View none = R::BuildView(Sample(0, 2), "en");
    EXPECT_FALSE(none.viewerLine);
}

TEST(BuildView, ZeroLeaderAndZeroTotalGiveZeroWidthAndShare)
{
    auto r = Sample(5, 2);
    r.entries[0].damage = 0;
    r.totalDamage = 0;
    const R::View view = R::BuildView(r, "en");
    EXPECT_FLOAT_EQ(view.rows[0].width, 0.0f);
    EXPECT_FLOAT_EQ(view.rows[1].width, 0.0f);
    EXPECT_EQ(view.viewerShare, "0%");
}

TEST(ShouldShow, NeedsAFittingRankingAndNoFlag)
{
    const auto r = Sample(1, 1);
    EXPECT_TRUE(R::ShouldShow(12, &r, false, false));
    EXPECT_FALSE(R::ShouldShow(12, nullptr, false, false));
    EXPECT_FALSE(R::ShouldShow(-1, &r, false, false));
    EXPECT_FALSE(R::ShouldShow(13, &r, false, false));
    EXPECT_FALSE(R::ShouldShow(12, &r, true, false));
    EXPECT_FALSE(R::ShouldShow(12, &r, false, true));
    const auto empty = Sample(1, 0);
    EXPECT_FALSE(R::ShouldShow(12, &empty, false, false));
    EXPECT_TRUE(R::HoldButtonShows(12, &r, true));
    EXPECT_FALSE(R::HoldButtonShows(12, &r, false));
}

TEST(PhoneToggle, EachTapFlipsAndSourcesDoNotDoubleFlip)
{
    R::PhoneToggle t;
    t.Press(0, false);
    EXPECT_FALSE(t.on);  // not shown: ignored
    t.Press(0, true);
    EXPECT_TRUE(t.on);
    t.Press(1, true);  // the other source while the finger is down
    EXPECT_TRUE(t.on);
    t.Release(0);
    t.Release(1);
    t.Press(1, true);
    EXPECT_FALSE(t.on);
    t.Frame(true, false);  // a lost mouse release
    EXPECT_FALSE(t.pointerDown);
    t.Press(0, true);
    t.Frame(false, true);
    EXPECT_FALSE(t.on);
    EXPECT_FALSE(t.fingerDown);
}

}  // namespace
