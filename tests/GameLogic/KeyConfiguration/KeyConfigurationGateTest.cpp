#include "GameLogic/KeyConfiguration/KeyConfigurationGate.h"

#include <gtest/gtest.h>

namespace {

using GameLogic::KeyConfiguration::KeyConfigurationGate;
using std::chrono::nanoseconds;

const KeyConfigurationGate::TimePoint kJoin{nanoseconds(5'000'000'000)};

TEST(KeyConfigurationGateTest, ASaveBeforeTheFallbackWaitsAndIsTakenOnce)
{
    KeyConfigurationGate gate;
    gate.Joined(kJoin);
    EXPECT_FALSE(gate.RequestSave(kJoin + nanoseconds(1'500'000'000)));
    EXPECT_TRUE(gate.IsSavePending());
    EXPECT_FALSE(gate.TakeDueSave(kJoin + nanoseconds(1'900'000'000)));
    EXPECT_TRUE(gate.TakeDueSave(kJoin + nanoseconds(2'000'000'001)));
    EXPECT_FALSE(gate.TakeDueSave(kJoin + nanoseconds(2'000'000'002)));
}

TEST(KeyConfigurationGateTest, TheFallbackOpensAtExactlyTwoSeconds)
{
    struct Case {
        long long after;
        bool allowed;
    };
    for (const Case c : {Case{1'999'999'999, false}, Case{2'000'000'000, true}, Case{9'000'000'000, true}}) {
        KeyConfigurationGate gate;
        gate.Joined(kJoin);
        EXPECT_EQ(gate.RequestSave(kJoin + nanoseconds(c.after)), c.allowed) << c.after;
        EXPECT_EQ(gate.IsSavePending(), !c.allowed) << c.after;
    }
}

TEST(KeyConfigurationGateTest, OnlyACompleteConfigurationDropsAPendingSave)
{
    for (const bool complete : {true, false}) {
        KeyConfigurationGate gate;
        gate.Joined(kJoin);
        ASSERT_FALSE(gate.RequestSave(kJoin));
        gate.Received(complete);
        EXPECT_EQ(gate.TakeDueSave(kJoin), !complete) << complete;
        EXPECT_TRUE(gate.MaySaveNow(kJoin));
    }
}

TEST(KeyConfigurationGateTest, WithoutAJoinOrTheServersCopyNothingIsEverAllowed)
{
    KeyConfigurationGate gate;
    const KeyConfigurationGate::TimePoint late{nanoseconds(1'000'000'000'000)};
    EXPECT_FALSE(gate.RequestSave(late));
    EXPECT_FALSE(gate.MaySaveNow(late));
    EXPECT_FALSE(gate.TakeDueSave(late));
    gate.Joined(kJoin);
    gate.Reset();
    EXPECT_FALSE(gate.MaySaveNow(late));
    EXPECT_FALSE(gate.IsSavePending());
}

}  // namespace
