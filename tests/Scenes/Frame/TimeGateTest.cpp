#include "Scenes/Frame/TimeGate.h"

#include <gtest/gtest.h>

namespace {

class TimeGateTest : public ::testing::Test {
protected:
    void SetUp() override { Scenes::ResetTimeGateForTests(); }
    void TearDown() override { Scenes::ResetTimeGateForTests(); }
};

TEST_F(TimeGateTest, AnswersTrueOncePerIntervalWhenPolledEveryFrame)
{
    std::vector<std::int64_t> trueAt;
    for (std::int64_t now = 5000; now < 8500; now += 16) {
        if (Scenes::GetTimeCheckAt(1000, now))
            trueAt.push_back(now);
    }
    ASSERT_GE(trueAt.size(), 3u);
    for (std::size_t i = 1; i < trueAt.size(); ++i) {
        EXPECT_GE(trueAt[i] - trueAt[i - 1], 1000) << "two answers within one interval";
        EXPECT_LE(trueAt[i] - trueAt[i - 1], 1000 + 2 * 16) << "the interval starts one frame after an answer";
    }
}

TEST_F(TimeGateTest, TheCallAfterATrueAnswerStartsTheNextInterval)
{
    EXPECT_TRUE(Scenes::GetTimeCheckAt(1000, 1500)) << "the first interval counts from the epoch";
    EXPECT_FALSE(Scenes::GetTimeCheckAt(1000, 4000)) << "this call only starts the interval";
    EXPECT_FALSE(Scenes::GetTimeCheckAt(1000, 4999));
    EXPECT_TRUE(Scenes::GetTimeCheckAt(1000, 5000));
}

TEST_F(TimeGateTest, EnterFlagHoldsWhatWasSet)
{
    EXPECT_FALSE(IsEnterPressed());
    SetEnterPressed(true);
    EXPECT_TRUE(IsEnterPressed());
    SetEnterPressed(false);
    EXPECT_FALSE(IsEnterPressed());
}

}  // namespace
