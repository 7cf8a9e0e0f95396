#include "Network/IncomingPacketQueue.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace {

using Network::ConnectionEvent;
using Network::HoldVerdict;
using Network::IncomingPacketQueue;

// The callbacks are plain functions: they report through these.
struct Seen {
    std::int32_t handle;
    ConnectionEvent event;
    std::vector<std::uint8_t> bytes;
    bool backlogged;
};
std::vector<Seen> g_seen;
std::int64_t g_now = 0;
bool g_stop = false;
int g_holdAt = -1;
HoldVerdict g_verdict = HoldVerdict::Deliver;
std::vector<std::size_t> g_behind;
int g_asked = 0;

std::int64_t FakeClock() { return g_now; }

// The diagnostics switch is read once per process: this executable runs
// with it on, set before any drain can read it.
const bool kDiagnosticsOn = [] { return setenv("VAAR_NETWORK_DIAGNOSTICS", "1", 1) == 0; }();
void Record(const PacketInfo& record)
{
    g_seen.push_back({record.handle, record.event,
                      std::vector<std::uint8_t>(record.data.get(), record.data.get() + record.size),
                      record.backlogged});
}
bool Stop() { return g_stop; }
HoldVerdict Hold(const PacketInfo&, std::size_t behind)
{
    g_behind.push_back(behind);
    return g_asked++ == g_holdAt ? g_verdict : HoldVerdict::Deliver;
}

std::unique_ptr<PacketInfo> FrameRecord(std::vector<std::uint8_t> bytes, std::int32_t handle = 1)
{
    auto record = std::make_unique<PacketInfo>();
    record->handle = handle;
    record->size = static_cast<std::int32_t>(bytes.size());
    record->data = std::make_unique<std::uint8_t[]>(bytes.size());
    std::memcpy(record->data.get(), bytes.data(), bytes.size());
    return record;
}

std::unique_ptr<PacketInfo> EventRecord(ConnectionEvent event, std::int32_t handle = 1)
{
    auto record = std::make_unique<PacketInfo>();
    record->handle = handle;
    record->event = event;
    return record;
}

// A movement-type action frame for `key` (bytes 3-4), told apart by `tag`.
std::vector<std::uint8_t> Action(std::uint8_t type, std::uint16_t key, std::uint8_t tag, std::size_t size = 9)
{
    std::vector<std::uint8_t> frame(size, 0);
    frame[0] = type;
    frame[1] = static_cast<std::uint8_t>(size);
    frame[2] = 0x18;
    frame[3] = static_cast<std::uint8_t>(key >> 8);
    frame[4] = static_cast<std::uint8_t>(key);
    frame[5] = tag;
    if (size > 6)
        frame[6] = 0x78;
    return frame;
}

class IncomingPacketQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen.clear();
        g_now = 1000000000;
        g_stop = false;
        g_holdAt = -1;
        g_verdict = HoldVerdict::Deliver;
        g_behind.clear();
        g_asked = 0;
    }

    std::vector<std::uint8_t> Tags() const
    {
        std::vector<std::uint8_t> tags;
        for (const Seen& seen : g_seen)
            tags.push_back(seen.bytes.size() > 5 ? seen.bytes[5] : 0xEE);
        return tags;
    }

    IncomingPacketQueue m_queue{FakeClock};
};

TEST_F(IncomingPacketQueueTest, EmptyDrainDeliversNothing)
{
    m_queue.Push(FrameRecord(Action(0xC1, 1, 1)));
    m_queue.DrainTo(Record, nullptr, nullptr);
    m_queue.DrainTo(Record, nullptr, nullptr);
    const auto stats = m_queue.GetStats();
    EXPECT_EQ(stats.drained, 0u);
    EXPECT_EQ(stats.totalDrained, 1u);
    EXPECT_EQ(stats.oldestMs, 0.0);
    EXPECT_EQ(stats.depth, 0u);
}

TEST_F(IncomingPacketQueueTest, OnlyTheNewestActionPerKeyInABatchIsDelivered)
{
    m_queue.Push(FrameRecord(Action(0xC1, 0x0102, 1)));
    m_queue.Push(FrameRecord(Action(0xC3, 0x0102, 2)));
    m_queue.Push(FrameRecord(Action(0xC1, 0x0999, 3)));
    m_queue.Push(FrameRecord(Action(0xC1, 0x0102, 4)));
    m_queue.DrainTo(Record, nullptr, nullptr);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{3, 4}));
    EXPECT_EQ(m_queue.GetStats().coalesced, 2u);
    EXPECT_EQ(m_queue.GetStats().drained, 2u);

    // Spread over drains, every one is delivered.
    g_seen.clear();
    for (std::uint8_t tag = 5; tag < 8; ++tag) {
        m_queue.Push(FrameRecord(Action(0xC1, 0x0102, tag)));
        m_queue.DrainTo(Record, nullptr, nullptr);
    }
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{5, 6, 7}));
    EXPECT_EQ(m_queue.GetStats().coalesced, 2u);
}

struct NeverMarkedCase {
    const char* name;
    std::vector<std::uint8_t> frame;
};

class IncomingPacketQueueNeverMarkedTest : public IncomingPacketQueueTest,
                                           public ::testing::WithParamInterface<NeverMarkedCase> {};

TEST_P(IncomingPacketQueueNeverMarkedTest, DeliversEveryCopy)
{
    for (int i = 0; i < 3; ++i)
        m_queue.Push(FrameRecord(GetParam().frame));
    m_queue.DrainTo(Record, nullptr, nullptr);
    EXPECT_EQ(g_seen.size(), 3u);
    EXPECT_EQ(m_queue.GetStats().coalesced, 0u);
}

INSTANTIATE_TEST_SUITE_P(Frames, IncomingPacketQueueNeverMarkedTest,
                         ::testing::Values(NeverMarkedCase{"EightBytesOnly", Action(0xC1, 7, 1, 8)},
                                           NeverMarkedCase{"EvenTypeC2", Action(0xC2, 7, 1)},
                                           NeverMarkedCase{"EvenTypeC4", Action(0xC4, 7, 1)},
                                           NeverMarkedCase{"OtherCode", {0xC1, 9, 0x19, 0, 7, 1, 0x78, 0, 0}},
                                           NeverMarkedCase{"NoMarkerAtSix", {0xC1, 9, 0x18, 0, 7, 1, 0x77, 0, 0}},
                                           NeverMarkedCase{"Tiny", {0xC1}}),
                         [](const ::testing::TestParamInfo<NeverMarkedCase>& test) { return test.param.name; });

struct BacklogCase {
    const char* name;
    std::size_t records;
    std::int64_t waitedNs;
    bool backlogged;
};

class IncomingPacketQueueBacklogTest : public IncomingPacketQueueTest,
                                       public ::testing::WithParamInterface<BacklogCase> {};

TEST_P(IncomingPacketQueueBacklogTest, MarksEveryRecordOfALateOrLongBatch)
{
    const BacklogCase& c = GetParam();
    for (std::size_t i = 0; i < c.records; ++i)
        m_queue.Push(FrameRecord({0xC1, 0x04, 0x10, static_cast<std::uint8_t>(i)}));
    g_now += c.waitedNs;
    m_queue.DrainTo(Record, nullptr, nullptr);
    ASSERT_EQ(g_seen.size(), c.records);
    for (const Seen& seen : g_seen)
        ASSERT_EQ(seen.backlogged, c.backlogged);
    EXPECT_DOUBLE_EQ(m_queue.GetStats().oldestMs, static_cast<double>(c.waitedNs) / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Batches, IncomingPacketQueueBacklogTest,
                         ::testing::Values(BacklogCase{"Exactly512Within250ms", 512, 250000000, false},
                                           BacklogCase{"Records513", 513, 0, true},
                                           BacklogCase{"Waited251ms", 1, 251000000, true},
                                           BacklogCase{"JustOver250ms", 2, 250000001, true}),
                         [](const ::testing::TestParamInfo<BacklogCase>& test) { return test.param.name; });

TEST_F(IncomingPacketQueueTest, MapLoadHoldsFramesButLetsEventsPass)
{
    m_queue.Push(FrameRecord(Action(0xC1, 1, 1)));
    m_queue.Push(EventRecord(ConnectionEvent::Opened, 4));
    m_queue.Push(FrameRecord(Action(0xC1, 1, 2)));  // supersedes tag 1 in this batch
    m_queue.Push(FrameRecord(Action(0xC1, 2, 3)));
    m_queue.Push(EventRecord(ConnectionEvent::Disconnected, 4));
    g_stop = true;
    m_queue.DrainTo(Record, Stop, nullptr);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].event, ConnectionEvent::Opened);
    EXPECT_EQ(g_seen[1].event, ConnectionEvent::Disconnected);
    EXPECT_EQ(m_queue.GetStats().depth, 3u) << "held frames keep their superseded mark and their place";

    g_seen.clear();
    g_stop = false;
    m_queue.Push(FrameRecord(Action(0xC1, 3, 4)));
    m_queue.DrainTo(Record, Stop, nullptr);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{2, 3, 4}));
}

TEST_F(IncomingPacketQueueTest, HoldRestKeepsTheRecordAndEverythingBehindIt)
{
    for (std::uint8_t tag = 1; tag <= 5; ++tag)
        m_queue.Push(FrameRecord(Action(0xC1, tag, tag)));
    g_holdAt = 2;
    g_verdict = HoldVerdict::HoldRest;
    m_queue.DrainTo(Record, Hold);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(g_behind, (std::vector<std::size_t>{4, 3, 2}));
    EXPECT_EQ(m_queue.GetStats().depth, 3u);
    g_seen.clear();
    m_queue.DrainTo(Record, nullptr, nullptr);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{3, 4, 5}));
}

TEST_F(IncomingPacketQueueTest, DropRestDiscardsTheRecordAndEverythingBehindIt)
{
    for (std::uint8_t tag = 1; tag <= 5; ++tag)
        m_queue.Push(FrameRecord(Action(0xC1, tag, tag)));
    g_holdAt = 1;
    g_verdict = HoldVerdict::DropRest;
    m_queue.DrainTo(Record, Hold);
    EXPECT_EQ(Tags(), (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(m_queue.GetStats().depth, 0u);
}

TEST_F(IncomingPacketQueueTest, ClearKeepsOnlyEventRecords)
{
    m_queue.Push(FrameRecord(Action(0xC1, 1, 1)));
    m_queue.Push(EventRecord(ConnectionEvent::Disconnected, 3));
    m_queue.Push(FrameRecord(Action(0xC1, 2, 2)));
    m_queue.Clear();
    EXPECT_EQ(m_queue.GetStats().depth, 1u);
    m_queue.DrainTo(Record, nullptr, nullptr);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].event, ConnectionEvent::Disconnected);
    EXPECT_EQ(g_seen[0].handle, 3);
}

TEST_F(IncomingPacketQueueTest, NullPushAndNullProcessChangeNothing)
{
    m_queue.Push(nullptr);
    EXPECT_EQ(m_queue.GetStats().high, 0u);
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    m_queue.DrainTo(nullptr, nullptr, nullptr);
    const auto stats = m_queue.GetStats();
    EXPECT_EQ(stats.depth, 2u);
    EXPECT_EQ(stats.high, 2u);
}

TEST_F(IncomingPacketQueueTest, StatsTrackDepthAgeAndTotals)
{
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    g_now += 5000000;
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    g_now += 5000000;
    auto stats = m_queue.GetStats();
    EXPECT_EQ(stats.depth, 2u);
    EXPECT_EQ(stats.high, 2u);
    EXPECT_DOUBLE_EQ(stats.oldestMs, 10.0);
    m_queue.DrainTo(Record, nullptr, nullptr);
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    m_queue.DrainTo(Record, nullptr, nullptr);
    stats = m_queue.GetStats();
    EXPECT_EQ(stats.depth, 0u);
    EXPECT_EQ(stats.high, 2u);
    EXPECT_EQ(stats.drained, 1u);
    EXPECT_EQ(stats.totalDrained, 3u);
}

TEST(IncomingPacketQueueInstanceTest, IsOneQueue)
{
    EXPECT_EQ(&IncomingPacketQueue::Instance(), &IncomingPacketQueue::Instance());
}

TEST_F(IncomingPacketQueueTest, DiagnosticsLineAtMostOncePerSecond)
{
    auto network = vaar::log::Get("network");
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    sink->set_pattern("%v");
    network->sinks().push_back(sink);
    const auto level = network->level();
    network->set_level(spdlog::level::debug);

    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    g_now += 5000000;
    m_queue.DrainTo(Record, nullptr, nullptr);
    g_now += 999999999;
    m_queue.DrainTo(Record, nullptr, nullptr);  // within the second: quiet
    g_now += 1;
    m_queue.Push(FrameRecord({0xC1, 3, 0}));
    m_queue.DrainTo(Record, nullptr, nullptr);

    network->set_level(level);
    network->sinks().pop_back();
    std::vector<std::string> lines = sink->last_formatted();
    for (std::string& line : lines)
        line.erase(line.find_last_not_of("\r\n") + 1);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[PacketQueue] depth=0 high=2 drained=2 coalesced=0 oldest=5.0ms drain=0.0ms",
                         "[PacketQueue] depth=0 high=2 drained=1 coalesced=0 oldest=0.0ms drain=0.0ms"}));
}

}  // namespace
