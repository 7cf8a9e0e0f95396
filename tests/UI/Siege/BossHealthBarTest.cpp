#include "UI/Siege/BossHealthBar.h"

#include <string>

#include <gtest/gtest.h>

namespace {

namespace B = UI::Combat::BossHealthBar;

TEST(BossHealthBar, InvasionBossTypes)
{
    int count = 0;
    for (int type = -5; type < 1000; ++type)
        count += B::IsInvasionBoss(type) ? 1 : 0;
    EXPECT_EQ(count, 44);
    for (int type : {18, 78, 83, 459, 493, 502, 504, 509, 561})
        EXPECT_TRUE(B::IsInvasionBoss(type)) << type;
    for (int type : {0, 77, 84, 503, 510, 560})
        EXPECT_FALSE(B::IsInvasionBoss(type)) << type;
}

TEST(BossHealthBar, PercentTextAndLowFlag)
{
    wchar_t buffer[8] = L"keep";
    EXPECT_FALSE(B::FormatPercentText(-1.0f, buffer, 8));
    EXPECT_EQ(std::wstring(buffer), L"keep");
    EXPECT_TRUE(B::FormatPercentText(0.375f, buffer, 8));
    EXPECT_EQ(std::wstring(buffer), L"38%");
    EXPECT_TRUE(B::FormatPercentText(0.249f, buffer, 8));
    EXPECT_EQ(std::wstring(buffer), L"25%");
    EXPECT_TRUE(B::IsLowHealth(0.249f));
    EXPECT_FALSE(B::IsLowHealth(0.25f));
    EXPECT_TRUE(B::IsLowHealth(0.0f));
    EXPECT_FALSE(B::IsLowHealth(-1.0f));
    EXPECT_EQ(B::BarTopY(16), 62);
}

}  // namespace
