#include "Network/AsyncSocketState.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vaar::net::AsyncSocketState;
using vaar::net::SendDisposition;
using vaar::net::SocketOutcome;
using vaar::net::SocketState;
using Bytes = std::vector<std::uint8_t>;

TEST(AsyncSocketStateTest, SendAnswersByState)
{
    AsyncSocketState state(1000, 8);
    const Bytes four(4, 1);
    EXPECT_EQ(state.Send(four), SendDisposition::Dropped);  // idle
    state.Start(0);
    EXPECT_EQ(state.Send(four), SendDisposition::Queued);
    EXPECT_EQ(state.Send({}), SendDisposition::Queued);
    EXPECT_EQ(state.Send(Bytes(5, 2)), SendDisposition::Dropped);  // 4 + 5 > 8: dropped whole
    EXPECT_EQ(state.Send(four), SendDisposition::Queued);           // exactly 8 still fits
    EXPECT_EQ(state.OnOpen(), Bytes(8, 1));
    EXPECT_EQ(state.QueuedBytes(), 0u);
    EXPECT_EQ(state.Send(Bytes(100, 3)), SendDisposition::TransmitNow);
    EXPECT_TRUE(state.OnOpen().empty()) << "only a connecting socket opens";
    state.Close();
    EXPECT_EQ(state.Send(four), SendDisposition::Dropped);
}

struct EndCase {
    const char* name;
    bool open;
    bool ownerClose;
    SocketState state;
    std::optional<SocketOutcome> outcome;
};

class AsyncSocketStateEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(AsyncSocketStateEndTest, EndsWithTheRightStateAndReportsOnce)
{
    const EndCase& c = GetParam();
    AsyncSocketState state(1000, 64);
    state.Start(5);
    if (c.open)
        (void)state.OnOpen();
    if (c.ownerClose)
        state.Close();
    else
        state.OnError();
    EXPECT_EQ(state.State(), c.state);
    EXPECT_FALSE(state.IsAlive());
    EXPECT_EQ(state.TakeOutcome(), c.outcome);
    EXPECT_EQ(state.TakeOutcome(), std::nullopt);
    state.OnClose();  // a second end changes nothing
    EXPECT_EQ(state.State(), c.state);
    EXPECT_EQ(state.TakeOutcome(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AsyncSocketStateEndTest,
    ::testing::Values(EndCase{"FailureWhileConnecting", false, false, SocketState::Failed, SocketOutcome::OpenFailed},
                      EndCase{"FailureWhileOpen", true, false, SocketState::Closed, SocketOutcome::Closed},
                      EndCase{"OwnerCloseWhileConnecting", false, true, SocketState::Closed, std::nullopt},
                      EndCase{"OwnerCloseWhileOpen", true, true, SocketState::Closed, std::nullopt}),
    [](const ::testing::TestParamInfo<EndCase>& test) { return test.param.name; });

TEST(AsyncSocketStateTest, TimesOutOnlyWhileConnectingAndWithUnsignedClock)
{
    AsyncSocketState state(10000, 64);
    EXPECT_FALSE(state.Poll(50000)) << "idle never times out";
    state.Start(UINT64_MAX - 100);  // the clock may wrap
    EXPECT_FALSE(state.Poll(UINT64_MAX));
    EXPECT_FALSE(state.Poll(10000 - 102));
    EXPECT_TRUE(state.Poll(10000 - 101));
    EXPECT_EQ(state.State(), SocketState::Failed);
    EXPECT_EQ(state.TakeOutcome(), SocketOutcome::OpenFailed);
    EXPECT_FALSE(state.Poll(1000000));
}

TEST(AsyncSocketStateTest, StartEmptiesTheQueueAndClearsTheOutcome)
{
    AsyncSocketState state(1000, 64);
    state.Start(0);
    (void)state.Send(Bytes(3, 1));
    state.End(SocketState::Failed, SocketOutcome::OpenFailed);
    EXPECT_EQ(state.QueuedBytes(), 0u);
    state.Start(10);
    EXPECT_EQ(state.State(), SocketState::Connecting);
    EXPECT_EQ(state.TakeOutcome(), std::nullopt);
}

}  // namespace
