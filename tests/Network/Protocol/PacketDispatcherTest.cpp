#include "Network/Protocol/PacketDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Time/Ticks.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Dotnet/PacketIntake.h"
#include "Network/IncomingPacketQueue.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Protocol/ProtocolTestSupport.h"

namespace {

using Network::Protocol::PacketDispatcher;
using Network::Protocol::ReceivedFrame;
using vaar::test::MakeFrame;

class PacketDispatcherTest : public testing::Test {
protected:
    void SetUp() override { vaar::test::ResetProtocolState(); }
    void TearDown() override { vaar::test::ResetProtocolState(); }

    static void Dispatch(const std::vector<std::uint8_t>& frame)
    {
        ProcessPacket(frame.data(), static_cast<std::int32_t>(frame.size()));
    }

    vaar::test::ProtocolLogCapture m_log;
};

struct DiagnosticCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    std::vector<std::string> lines;
};

class DispatcherDiagnosticsTest : public PacketDispatcherTest, public testing::WithParamInterface<DiagnosticCase> {};

TEST_P(DispatcherDiagnosticsTest, WritesExactlyItsLines)
{
    Dispatch(GetParam().frame);
    EXPECT_EQ(m_log.Lines(), GetParam().lines);
}

const DiagnosticCase kDiagnosticCases[] = {
    {"UnknownCodeWritesNothing", MakeFrame(0xC1, 0x04, {1, 2}), {}},
    {"UnknownSubCodeWritesNothing", MakeFrame(0xC1, 0x3F, {0x04}), {}},
    {"F3LineBeforeLookUp", MakeFrame(0xC1, 0xF3, {0x09}), {"[core] [info] Recv [0xF3][0x09]"}},
    {"F3LineInC2ReadsByteFour", MakeFrame(0xC2, 0xF3, {0x54}), {"[core] [info] Recv [0xF3][0x54]"}},
    {"F3WithoutSubCodeWritesNothing", MakeFrame(0xC1, 0xF3), {}},
    {"F5Unknown", MakeFrame(0xC1, 0xF5, {0x02}), {"[core] [info] Recv [0xF5][0x02] (unknown)"}},
    {"EBWithoutSubCode", MakeFrame(0xC1, 0xEB), {"[network] [warning] NET: EB packet without a subcode dropped"}},
    {"EBOtherSubCodeSilent", MakeFrame(0xC1, 0xEB, {0x02}), {}},
    {"JewelShopUnknown", MakeFrame(0xC1, 0xCC, {0x07}), {"[core] [info] Recv [0xCC] (unknown sub code 7)"}},
    {"RouletteNone", MakeFrame(0xC1, 0xED), {"[core] [info] Recv [0xED] (unknown sub code -1)"}},
    {"JewelUpgradeInC2", MakeFrame(0xC2, 0xEA, {0x00}),
     {"[core] [info] Recv [0xEA] (not a jewel upgrade message: 5 bytes)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DispatcherDiagnosticsTest, testing::ValuesIn(kDiagnosticCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PacketDispatcherTest, HandlerReceivesTheWholeFrameItsLengthAndTheFlag)
{
    std::vector<ReceivedFrame> calls;
    std::vector<std::vector<std::uint8_t>> bytes;
    ASSERT_TRUE(PacketDispatcher::Instance().Bind("ReceiveMagic", [&](const ReceivedFrame& frame) {
        calls.push_back(frame);
        bytes.emplace_back(frame.bytes.begin(), frame.bytes.end());
        return 1;
    }));
    const auto c3 = MakeFrame(0xC3, 0x19, {7, 8, 9});
    const auto c1 = MakeFrame(0xC1, 0x19, {7});
    Dispatch(c3);
    Dispatch(c1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(bytes[0], c3);
    EXPECT_EQ(calls[0].length, 6);
    EXPECT_EQ(calls[0].c3c4Flag, 1);
    EXPECT_EQ(calls[1].c3c4Flag, 0);
}

TEST_F(PacketDispatcherTest, UnboundRouteDropsAndCountsItsFrames)
{
    auto& dispatcher = PacketDispatcher::Instance();
    const auto before = dispatcher.UnboundFrames();
    Dispatch(MakeFrame(0xC1, 0x00, {1}));
    EXPECT_EQ(dispatcher.UnboundFrames(), before + 1);
    EXPECT_FALSE(dispatcher.Bind("NoSuchHandler", [](const ReceivedFrame&) { return 1; }));
}

TEST_F(PacketDispatcherTest, JoinMapServerDroppedFrameIsReported)
{
    int result = 0;
    PacketDispatcher::Instance().Bind("ReceiveJoinMapServer", [&](const ReceivedFrame&) { return result; });
    Dispatch(MakeFrame(0xC3, 0xF3, {0x03}));
    result = 1;
    Dispatch(MakeFrame(0xC3, 0xF3, {0x03}));
    EXPECT_EQ(m_log.Count("[core] [error] [ReceiveJoinMapServer] dropped -- protocol state stays "
                          "REQUEST_JOIN_MAP_SERVER, main render will not be enabled (loading screen will appear "
                          "frozud)."),
              1u);
}

TEST_F(PacketDispatcherTest, TracedCodesEnterTheDebugRingBeforeTheirHandler)
{
    int ringAtCall = -1;
    PacketDispatcher::Instance().Bind("ReceiveEvent", [&](const ReceivedFrame&) {
        ringAtCall = DebugTextCount;
        return 1;
    });
    Dispatch(MakeFrame(0xC1, 0x0B, {1, 2}));
    EXPECT_EQ(ringAtCall, 1);
    Dispatch(MakeFrame(0xC1, 0x00, {1}));  // not a traced code
    EXPECT_EQ(DebugTextCount, 1);
    EXPECT_EQ(DebugTextLength[0], 5);
}

TEST_F(PacketDispatcherTest, DebugRingKeepsTheLastTenAndSkipsLongFrames)
{
    const std::vector<std::uint8_t> tooLong(300, 0xAB);
    AddDebugText(tooLong.data(), 300);
    EXPECT_EQ(DebugTextCount, 0);
    for (std::uint8_t i = 0; i < 11; ++i) {
        const std::vector<std::uint8_t> frame(static_cast<std::size_t>(i) + 1, i);
        AddDebugText(frame.data(), static_cast<std::int32_t>(frame.size()));
    }
    EXPECT_EQ(DebugTextCount, 10);
    EXPECT_EQ(DebugTextLength[0], 2);  // the first frame was evicted
    EXPECT_EQ(DebugText[0][0], 1);
    EXPECT_EQ(DebugTextLength[9], 11);
    AddDebugText(tooLong.data(), 300);
    EXPECT_EQ(DebugTextCount, 9);
    EXPECT_EQ(DebugTextLength[0], 3);
}

TEST_F(PacketDispatcherTest, SizeMismatchLineNamesTheRecord)
{
    LogSafeCastSizeMismatch("PRECEIVE_JOIN_MAP_SERVER_EXTENDED", 10, 20);
    LogSafeCastSizeMismatch(nullptr, 1, 2);
    const std::string longName(80, 'x');
    LogSafeCastSizeMismatch(longName.c_str(), 3, 4);
    EXPECT_EQ(m_log.Lines(),
              (std::vector<std::string>{
                  "[core] [error] safe_cast<PRECEIVE_JOIN_MAP_SERVER_EXTENDED>: received 10 bytes, expected at least "
                  "20 -- packet dropped",
                  "[core] [error] safe_cast<?>: received 1 bytes, expected at least 2 -- packet dropped",
                  "[core] [error] safe_cast<" + std::string(64, 'x') +
                      ">: received 3 bytes, expected at least 4 -- packet dropped"}));
}

struct TakeoverCase {
    const char* name;
    std::vector<std::uint8_t> frame;
    bool arms;
};

class TakeoverNoticeTest : public PacketDispatcherTest, public testing::WithParamInterface<TakeoverCase> {};

TEST_P(TakeoverNoticeTest, ArmsOnlyForTheNoticeAndQueuesTheFrameAnyway)
{
    const auto& c = GetParam();
    const auto depth = Network::IncomingPacketQueue::Instance().GetStats().depth;
    const std::uint64_t before = Core::Time::TickMilliseconds();
    HandleIncomingPacket(7, c.frame.data(), static_cast<std::int32_t>(c.frame.size()));
    const std::uint64_t after = Core::Time::TickMilliseconds();
    auto& record = vaar::net::GlobalExpectedDisconnect();
    EXPECT_EQ(Network::IncomingPacketQueue::Instance().GetStats().depth, depth + 1);
    if (!c.arms) {
        EXPECT_EQ(record.GetState(), vaar::net::ExpectedDisconnect::None);
        return;
    }
    EXPECT_EQ(record.GetState(), vaar::net::ExpectedDisconnect::TakenOver);
    EXPECT_GE(record.GetDeadline(), before + 10000);
    EXPECT_LE(record.GetDeadline(), after + 10000);
    // Open through the deadline, closed one millisecond after it.
    EXPECT_TRUE(record.IsOpen(before + 10000));
    EXPECT_FALSE(record.IsOpen(after + 10001));
}

const TakeoverCase kTakeoverCases[] = {
    {"NoticeWithOne", {0xC1, 0x04, 0xEC, 0x01}, true},
    {"NoticeWithZero", {0xC1, 0x04, 0xEC, 0x00}, false},
    {"FiveByteFrame", {0xC1, 0x05, 0xEC, 0x01, 0x00}, false},
    {"C2Form", {0xC2, 0x00, 0x04, 0xEC, 0x01}, false},
    {"CutBeforeValue", {0xC1, 0x04, 0xEC}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TakeoverNoticeTest, testing::ValuesIn(kTakeoverCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
