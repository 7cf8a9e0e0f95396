#include "Gameplay/Hero/BuffTimeControl.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Time/FrameTimerScheduler.h"
#include "Core/Time/Ticks.h"
#include "Data/Buffs/BuffDatabase.h"
#include "Gameplay/Hero/BuffInfo.h"

namespace {

using Data::Buffs::BuffDatabase;

double g_nowMs = 0.0;
double Now() { return g_nowMs; }

class BuffTimeControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_nowMs = 10'000.0;
        Core::Time::SetTickSourceForTests(&Now);
        BuffDatabase::GetInstance().Clear();
        SetItemOptionLookup(nullptr);
        Define(30, 7, false);
        Define(31, 7, false);  // same type as 30: shares its countdown
        Define(32, 9, true);
    }
    void TearDown() override
    {
        timers.Clear();
        Core::Time::SetTickSourceForTests(nullptr);
        BuffDatabase::GetInstance().Clear();
        SetItemOptionLookup(nullptr);
    }

    static void Define(std::uint8_t number, std::uint8_t type, bool byItem)
    {
        Data::Buffs::BuffDefinition definition;
        definition.number = number;
        definition.kind = 1;
        definition.buffType = type;
        definition.grantedByItem = byItem;
        definition.itemGroup = 14;
        definition.itemIndex = 3;
        BuffDatabase::GetInstance().Define(definition);
        BuffDatabase::GetInstance().DefineTexts(number, {L"Timed", {}});
    }

    static void Advance(double ms)
    {
        g_nowMs += ms;
        Core::Time::FrameTimerScheduler::Instance().Tick();
    }

    BuffTimeControl timers;
};

TEST_F(BuffTimeControlTest, KeyIsTypePlus1005AndZeroForUnknownStates)
{
    EXPECT_EQ(BuffTimeControl::CheckBuffTimeType(30), 1012u);
    EXPECT_EQ(BuffTimeControl::CheckBuffTimeType(100), 0u);
    EXPECT_EQ(BuffTimeControl::CheckBuffTimeType(206), 0u);
    EXPECT_EQ(BuffTimeControl::GetBuffEventTime(3), 1000u);
}

TEST_F(BuffTimeControlTest, TwoSecondCountdownRunsOutOnTheThirdCheckAndStaysUntilUnregistered)
{
    timers.RegisterBuffTime(30, 2);
    const eBuffTimeType key = 1012;
    ASSERT_TRUE(timers.IsBuffTime(key));
    EXPECT_EQ(timers.GetBuffTime(key), 2000u);
    auto& scheduler = Core::Time::FrameTimerScheduler::Instance();
    EXPECT_TRUE(scheduler.Has(key));

    Advance(900);
    EXPECT_EQ(timers.GetBuffTime(key), 1100u);
    Advance(900);
    EXPECT_EQ(timers.GetBuffTime(key), 200u);
    Advance(900);
    EXPECT_EQ(timers.GetBuffTime(key), 0u);
    EXPECT_FALSE(scheduler.Has(key));
    EXPECT_TRUE(timers.IsBuffTime(key));
    EXPECT_FALSE(timers.CheckBuffTime(key));

    // A second buff of the same type cannot start while the record stays.
    timers.RegisterBuffTime(31, 50);
    EXPECT_EQ(timers.GetBuffTime(key), 0u);
    EXPECT_TRUE(timers.UnRegisterBuffTime(31));
    EXPECT_FALSE(timers.IsBuffTime(key));
    EXPECT_FALSE(timers.UnRegisterBuffTime(31));
}

TEST_F(BuffTimeControlTest, LateTicksUseTheRealElapsedTime)
{
    timers.RegisterBuffTime(30, 10);
    Advance(4000);  // one late tick
    EXPECT_EQ(timers.GetBuffTime(1012), 6000u);
}

TEST_F(BuffTimeControlTest, RegisteringTheSameTypeTwiceKeepsTheFirstCountdown)
{
    timers.RegisterBuffTime(30, 100);
    timers.RegisterBuffTime(31, 5);
    EXPECT_EQ(timers.GetBuffTime(1012), 100'000u);
    std::wstring text = L"unchanged";
    timers.GetBuffStringTime(eBuffState{31}, text);
    EXPECT_EQ(text, L"unchanged");
    timers.GetBuffStringTime(eBuffState{30}, text);
    EXPECT_EQ(text, L"1 Minute 40 Second");
}

TEST_F(BuffTimeControlTest, ZeroSecondsTakesTheItemsOptionTimeOrStartsNothing)
{
    timers.RegisterBuffTime(30, 0);  // no granting item
    EXPECT_FALSE(timers.IsBuffTime(1012));
    timers.RegisterBuffTime(32, 0);  // item without an option record
    EXPECT_FALSE(timers.IsBuffTime(1014));
    SetItemOptionLookup([](int) { return std::optional<ItemOptionRecord>(ItemOptionRecord{0, 0}); });
    timers.RegisterBuffTime(32, 0);  // option time 0
    EXPECT_FALSE(timers.IsBuffTime(1014));
    SetItemOptionLookup([](int itemType) {
        return itemType == 14 * 512 + 3 ? std::optional<ItemOptionRecord>(ItemOptionRecord{5, 90}) : std::nullopt;
    });
    EXPECT_EQ(BuffTimeControl::GetBuffMaxTime(32, 0), 90u);
    EXPECT_EQ(BuffTimeControl::GetBuffMaxTime(32, 7), 7u);
    EXPECT_EQ(BuffTimeControl::GetBuffMaxTime(30, 0), BuffTimeControl::kNoTime);
    timers.RegisterBuffTime(32, 0);
    EXPECT_EQ(timers.GetBuffTime(1014), 90'000u);
    timers.RegisterBuffTime(100, 30);  // unknown state
    EXPECT_FALSE(timers.IsBuffTime(1005));
}

TEST_F(BuffTimeControlTest, DestroyingTheControlKillsItsTimers)
{
    {
        BuffTimeControl local;
        local.RegisterBuffTime(30, 5);
        EXPECT_TRUE(Core::Time::FrameTimerScheduler::Instance().Has(1012));
    }
    EXPECT_FALSE(Core::Time::FrameTimerScheduler::Instance().Has(1012));
}

struct TimeTextCase {
    const char* name;
    std::uint32_t n;
    bool seconds;
    const wchar_t* expected;
};

class BuffTimeTextTest : public testing::TestWithParam<TimeTextCase> {};

TEST_P(BuffTimeTextTest, FormatsTheDuration)
{
    const TimeTextCase& c = GetParam();
    std::wstring text = L"previous";
    BuffTimeControl::GetStringTime(c.n, text, c.seconds);
    EXPECT_EQ(text, c.expected) << "n " << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BuffTimeTextTest,
    testing::Values(TimeTextCase{"Seconds59", 59, true, L"Less than 1 minutes"},
                    TimeTextCase{"Seconds61", 61, true, L"1 Minute 1 Second"},
                    TimeTextCase{"SecondsHour", 3661, true, L"1 Hour 1 Minute 1 Second"},
                    TimeTextCase{"SecondsExactlyOneDay", 86400, true, L"1 Day 0 Hour 0 Minute 0 Second"},
                    TimeTextCase{"SecondsZero", 0, true, L"Less than 1 minutes"},
                    TimeTextCase{"MinutesZeroLeavesText", 0, false, L"previous"},
                    TimeTextCase{"Minutes1441", 1441, false, L"1 Day 0 Hour 1 Minute"},
                    TimeTextCase{"Minutes61", 61, false, L"1 Hour 1 Minute"},
                    TimeTextCase{"Minutes5", 5, false, L"5 Minute"}),
    [](const testing::TestParamInfo<TimeTextCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
